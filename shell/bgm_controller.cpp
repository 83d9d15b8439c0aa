/*
 * Keeps the background music going and draws the touch ripple. The controller's frame 1 script
 * reads the sound setting, hooks the world's activate, deactivate and touch-end events, and starts
 * the music; sflag then decides whether a finished playback is followed by another. TouchRipple is
 * a child clip that each touch end moves and replays.
 */
#include "shell/bgm_controller.h"

#include <sys/stat.h>

#include "engine/world.h"
#include "platform/paths.h"

namespace bc {

void playSE(const std::string& cls) {
    if (auto w = World::current()) w->playSound(cls);
}

TouchRipple::TouchRipple() : Clip("TouchRipple", 14) {
    auto ring = [](float size, float op) {
        return [size, op] {
            auto c = make<Clip>("RippleRing", 1);
            // Centred on the origin so the ring grows around the touch point: size 170 spans -85
            // to 85.
            auto& d = c->picture("assets/shell/ripple.svg", {-size / 2, -size / 2, size, size});
            d.hit = false;
            d.opacity = op;
            c->inputEnabled = false;
            return std::static_pointer_cast<Clip>(c);
        };
    };
    inputEnabled = false;
    stopOn(1);
    place(2, 13, ring(170, 1), "ring").key(2, 0, 0, 0.2f, 0, 0.95f).key(13, 0, 0, 1.0f, 0, 0, true);
    place(2, 9, ring(60, 1), "dot").key(2, 0, 0, 0.3f, 0, 0.8f).key(9, 0, 0, 0.8f, 0, 0);
    stopOn(14);
}

BgmController::BgmController() : Clip("BgmController", 2) {
    field("sound", &sound);
    field("sflag", &sflag);
    field("bgm_channel", &bgm_channel);
    inputEnabled = false;  // the ripple never takes a touch
    place<TouchRipple>(1, 2, "pointMc");
    script(1, [this] {
        stop();
        so = SaveStore::open(appid);
        std::string path = resolveAsset("bgm.ogg");
        struct stat st;
        bgm = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? path : std::string();
        SoundSwich();
        World* w = World::current();
        if (w) {
            w->on(Ev::Deactivate, "onDeactivate", this, [this](Event&) { Pause(); });
            w->on(Ev::Activate, "onActivate", this, [this](Event&) { unPause(); });
        }
        // sflag is still false on the first run of this script, so this call starts the first
        // playback.
        unPause();
        if (w) {
            w->inputMode = InputMode::TouchPoint;
            // every touch end on the scene, also those an item stops for its own holders
            w->on(Ev::TouchEnd, "onTouchBegin", this, [this](Event& e) { onTouchBegin(e); });
        }
    });
}

void BgmController::SoundSwich() {
    if (!so) so = SaveStore::open(appid);
    sound = so->getBool("soundd");
    // Sound off sets the volume to 0 and leaves the music playing, so turning it on again needs no
    // restart.
    if (auto w = World::current()) w->setVolume(sound ? 0.f : kVolumeOn);
}

void BgmController::startMusic() {
    ++bgm_channel;
    World* w = World::current();
    if (!w || bgm.empty()) return;  // no music file: the game runs without music
    // When the loops run out the handler starts a new playback, so the music goes on for as long
    // as sflag is set.
    w->playMusic(bgm, 0, kLoops, this, [this] { rePlayBGM(); });
}

void BgmController::Pause() {
    if (!sflag) return;
    sflag = false;
    if (auto w = World::current()) w->stopMusic();  // also drops the completion handler
}

void BgmController::unPause() {
    // An Activate with no Deactivate before it must not start the music a second time.
    if (sflag) return;
    sflag = true;
    startMusic();
}

void BgmController::rePlayBGM() {
    if (!sflag) return;
    startMusic();
}

void BgmController::onTouchBegin(Event& e) {
    auto* r = childAs<Clip>("pointMc");
    if (!r) return;
    r->x = e.stagePos.x;
    r->y = e.stagePos.y;
    r->gotoAndPlay(1);  // from rest, so the next tick shows frame 2
    r->gotoAndPlay(2);
}

} // namespace bc
