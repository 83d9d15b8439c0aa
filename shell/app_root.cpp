/*
 * Lays the whole game out on one 37-frame timeline and drives the way into it. Frame 1 waits,
 * frame 6 waits again and starts the outside services, and frame 7 holds the opening; from there
 * on the root stops on each frame and is moved by label. Both waits keep their start time under
 * the same key in the save store, and a check on the tick moves on when the time is over. The
 * frame 1 script also drains the session's queue, so service reports arrive inside a tick.
 */
#include "shell/app_root.h"

#include "engine/world.h"
#include "services/services.h"
#include "services/work_queue.h"
#include "services/settings.h"
#include "shell/bgm_controller.h"
#include "shell/home.h"
#include "shell/screens.h"
#include "shell/session.h"
#include "shell/select.h"
#include "shell/startup.h"

namespace bc {

namespace {

// A label without a screen shows a placeholder carrying that label instead of a null clip.
ClipPtr orMissing(ClipPtr c, const std::string& label) {
    if (c) return c;
    return make<MissingScreen>(label);
}

// Makes the factory for one part of a stage: 0 is the game, 1 the menu, any other value the hint.
// The screen tables are read when the factory runs, not while the root is being built.
ClipFactory stagePart(const std::string& label, int part) {
    return [label, part]() -> ClipPtr {
        const StageScreen* s = Screens::stage(label);
        if (part == 0) return orMissing(s && s->container ? s->container() : nullptr, label);
        if (part == 1) {
            ClipFactory m = Screens::menu();
            return m ? m() : nullptr;
        }
        if (s && s->hint) return s->hint();
        return make<SpareHint>();  // the menu may still show `hint` at frame 2
    };
}

ClipFactory screenOf(const std::string& label) {
    return [label]() -> ClipPtr {
        ClipFactory f = Screens::screen(label);
        return orMissing(f ? f() : nullptr, label);
    };
}

const Settings& settingsOf(const Services& sv) {
    // Static because the function returns a reference, which must outlive the call.
    static const Settings empty;
    return sv.settings ? *sv.settings : empty;
}

} // namespace

AppRoot::AppRoot() : Clip("AppRoot", 37) {
    name = "root";
    field("count", &count);
    field("go", &go);
    field("go1", &go1);

    label("init", kInitFrame);
    label("home", 8);
    label("select", 9);
    label("album", 10);
    label("t1", 11);
    for (int n = 1; n <= 25; ++n) label("st" + std::to_string(n), stageFrame(n));
    label("end", 37);

    // Touches that land on nothing still reach the scene (the ripple listens here).
    hitArea({0, 0, kSceneW, kSceneH});

    place<StartupScreen>(1, 6, "boot");
    place<OpeningClip>(kInitFrame, kInitFrame, "openMc");
    place<HomeScreen>(8, 8, "homeMc");
    place<SelectScreen>(9, 9, "selectMc");
    place(10, 10, screenOf("album"), "albumMc");
    for (int f = 11; f <= 36; ++f) {
        // Frame 11 is t1 and the stages count on from it: frame 12 gives st1 and frame 36 gives
        // st25, in step with stageFrame.
        std::string l = f == 11 ? "t1" : "st" + std::to_string(f - 11);
        place(f, f, stagePart(l, 0), "game");
    }
    for (int f = 11; f <= 36; ++f) {
        std::string l = f == 11 ? "t1" : "st" + std::to_string(f - 11);
        place(f, f, stagePart(l, 1), "me");
    }
    for (int f = 11; f <= 36; ++f) {
        std::string l = f == 11 ? "t1" : "st" + std::to_string(f - 11);
        place(f, f, stagePart(l, 2), "hint");
    }
    place(37, 37, screenOf("end"), "endMc");
    place<CmWindow>(8, 37, "cm");
    // Above the screens so the ripple shows on top; it takes no touches.
    place<BgmController>(8, 37, "bgmc");

    script(1, [this] {
        stop();
        World* w = world();
        // Outside services report through the game-thread queue; drain it once a tick.
        onTick("pump", [this](Event&) {
            if (Session* s = Session::of(*this)) s->queue().pump();
        }, [this] {
            Session* s = Session::of(*this);
            return s && !s->queue().empty();
        });
        so = storeOf(*this);
        double now = w ? double(w->nowMs()) : 0;
        so->setNumber("startTime", now);
        so->flush();
        go = true;
        onTick("timeOver", [this](Event&) { timeOver(); }, [this] { return go; });
        // These two are written only while they are 0, so they keep their first value, unlike
        // startTime, which is replaced on each start.
        if (so->getNumber("startTime1") == 0) so->setNumber("startTime1", now);
        if (so->getNumber("startTime2") == 0) so->setNumber("startTime2", now);
        so->flush();
    });
    script(6, [this] {
        so1 = storeOf(*this);
        World* w = world();
        // Restarts the wait: the same key now measures from the arrival at frame 6.
        so1->setNumber("startTime", w ? double(w->nowMs()) : 0);
        so1->flush();
        go1 = true;
        onTick("timeOver1", [this](Event&) { timeOver1(); }, [this] { return go1; });
        stop();
        startServices();
    });
    for (int f = kInitFrame; f <= 37; ++f) stopOn(f);
}

bool AppRoot::waited(std::shared_ptr<SaveStore>& store) {
    World* w = world();
    if (!w) return false;
    double now = double(w->nowMs());
    double start = store->getNumber("startTime");
    if (now < start) {
        store->setNumber("startTime", now);
        store->flush();
        return false;
    }
    // Strictly more than the wait: with a start of 10000, a clock at 12000 still waits and 12001
    // passes.
    return now - start > double(kWaitMs);
}

void AppRoot::timeOver() {
    if (!go || !waited(so)) return;
    // Cleared before the jump so the tick check cannot move the root a second time.
    go = false;
    gotoAndPlay(6);
}

void AppRoot::timeOver1() {
    if (!go1 || !waited(so1)) return;
    go1 = false;
    gotoAndPlay("init");
}

void AppRoot::startServices() {
    Services* svp = servicesOf(*this);
    if (!svp) return;
    Services& sv = *svp;
    const Settings& st = settingsOf(sv);
    if (sv.games) sv.games->startListening();
    if (sv.analytics) sv.analytics->startTracking();
    if (sv.ads) {
        sv.ads->initialise(st.adAppId);
        sv.ads->showSplashAd(st.adAppId, st.splashAdId);
        sv.ads->preloadRewardedVideo(st.adAppId, st.rewardedVideoId);
        // Weak, so a report that comes after the root is gone does nothing, and the handler does
        // not keep the root alive.
        std::weak_ptr<Clip> self = weak_from_this();
        sv.ads->onAdReady = [self] {
            auto r = self.lock();
            Services* s = r ? servicesOf(*r) : nullptr;
            if (!s) return;
            const Settings& set = settingsOf(*s);
            // The banner and the game services' initialise wait for this report; the splash and
            // the video preload are requested without it.
            if (s->ads) s->ads->showBannerAd(set.adAppId, set.bannerAdId);
            if (s->games) s->games->initialise(set.gameServicesGameId, set.gameServicesKey);
        };
    }
    if (World* w = world()) w->on(Ev::KeyDown, "onExit", this, [this](Event& e) { onExit(e); });
    if (sv.games)
        sv.games->onExitConfirmed = [self = weak_from_this()] {
            if (auto r = self.lock())
                if (World* w = r->world()) w->requestQuit();
        };
}

void AppRoot::onExit(Event& e) {
    if (e.key != Key::Back) return;
    // Back does not quit by itself: it asks the game services, and their onExitConfirmed requests
    // the quit.
    e.preventDefault();
    e.stopPropagation();
    if (Services* sv = servicesOf(*this); sv && sv->games) sv->games->requestExit();
}

} // namespace bc
