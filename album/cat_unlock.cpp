#include "album/cat_unlock.h"

#include "album/cats.h"
#include "shell/save_store.h"
#include "shell/session.h"

namespace bc {

namespace {
// The portrait that the unlock clip tweens; drawn centred on its origin.
class CatUnlockCard : public Clip {
public:
    explicit CatUnlockCard(int n) : Clip("CatUnlockCard", 1) {
        picture("assets/album/unlock_glow.svg", {-110, -110, 220, 220}).hit = false;
        picture(catFacePicture(n), {-70, -70, 140, 140}).hit = false;
        stopOn(1);
    }
};
} // namespace

CatUnlockClip::CatUnlockClip(int n) : Clip("CatUnlockClip", kFrames), n_(n) {
    field("n", &n_);
    // Origin: the bottom centre of the cat's box. The portrait pops out of the box, bobs above it,
    // then rises and fades before the clear panel comes.
    place(1, kFrames, [n] { return std::static_pointer_cast<Clip>(make<CatUnlockCard>(n)); }, "card")
        .key(1, 0, -160, 0.2f, -12, 0)
        .key(7, 0, -370, 1.12f, 4, 1, true)
        .key(10, 0, -355, 1.0f, 0, 1, true)
        .key(22, 0, -375, 1.0f, 0, 1, true)
        .key(30, 0, -470, 0.9f, 0, 0, true);
    script(kFrames, [this] {
        stop();
        markFound();
    });
}

void CatUnlockClip::markFound() {
    auto store = storeOf(*this);
    const std::string key = catKey(n_);
    // 1 over nothing or over 1; a seen cat (2) keeps its seen state.
    if (store->getInt(key) <= 1) {
        store->setInt(key, 1);
        store->flush();
    }
}

} // namespace bc
