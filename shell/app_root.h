#pragma once
#include <memory>
#include <string>

#include "engine/clip.h"
#include "shell/save_store.h"

namespace bc {

// The outermost clip: every screen is one of its labelled frames. Frame 1 and frame 6 are the two
// start-up waits; then "init" (opening), "home", "select", "album", "t1", "st1".."st25", "end".
// Children: `bgmc` (from "home" on, one instance), `game`, `me`, `hint` (stage labels), `cm`.
class AppRoot : public Clip {
public:
    AppRoot();

    int count = 0;  // failure panels shown this run
    bool go = false, go1 = false;
    std::shared_ptr<SaveStore> so, so1;

    static constexpr int kInitFrame = 7;
    static constexpr int64_t kWaitMs = 2000;
    static int stageFrame(int n) { return 12 + (n - 1); }  // "st1".."st25"

private:
    void timeOver();
    void timeOver1();
    void onExit(Event& e);
    void startServices();
    // The wait measures from startTime; a clock set back restarts it instead of stalling for hours.
    bool waited(std::shared_ptr<SaveStore>& store);
};

} // namespace bc
