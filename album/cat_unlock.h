#pragma once
#include "engine/clip.h"

namespace bc {

// Marks cat `n` as found once it has played to its last frame: a small portrait of the cat pops
// up over its origin and floats away. A seen cat stays seen, so it may play again anywhere.
// Stages put it on their cat box's success frame: place<CatUnlockClip>(2, 2, "", n).
class CatUnlockClip : public Clip {
public:
    static constexpr int kFrames = 30;
    explicit CatUnlockClip(int n);
    int cat() const { return n_; }

private:
    void markFound();
    int n_;
};

} // namespace bc
