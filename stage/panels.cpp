/*
 * Builds the panels that lie over a stage (failure, clear, hint and in-stage menu) as small
 * timelines whose frame scripts do the work. A constructor lays out pictures and buttons, and the
 * script of the open frame attaches the listeners, which reSet or onClose detach again. The
 * failure panel and the menu run a network probe whose reports set jflag, and hintCheck turns that
 * into the look and the listener of the hint button. Both open the hint panel through the root's
 * "hint" child. Clear marks, hint counters and the sound switch live in the save store.
 */
#include "stage/panels.h"

#include "engine/world.h"
#include "services/settings.h"
#include "shell/app_root.h"
#include "shell/bgm_controller.h"
#include "shell/save_store.h"
#include "shell/session.h"
#include "stage/container.h"
#include "stage/scene_root.h"
#include "stage/stage_cat.h"
#include "stage/ui.h"

namespace bc {

namespace {
constexpr uint32_t kOutline = 0x4a3428;

std::shared_ptr<SaveStore> store(const Clip& c) { return storeOf(c); }

const TextStyle kNoteStyle{28, 0x8a5a34, 0};

// The note under a hint button: says why while the network keeps it greyed.
void showHintNote(Clip& panel, std::string& note, bool greyedByNetwork) {
    std::string want = greyedByNetwork ? kHintNeedsNetwork : "";
    // hintCheck comes here on ticks as well as on reports, so an unchanged note returns before the
    // text is set again.
    if (want == note) return;
    note = want;
    panel.setText("hintNote", note);
}

// Does nothing when there is no root, no "bgmc" child, or a child of another type, so callers can
// pass a failed lookup straight in.
void pauseMusic(Clip* root) {
    if (auto b = root ? dynamic_cast<BgmController*>(root->child("bgmc")) : nullptr) b->Pause();
}
void resumeMusic(Clip* root) {
    if (auto b = root ? dynamic_cast<BgmController*>(root->child("bgmc")) : nullptr) b->unPause();
}

// The member pointer picks which string to read; without settings the result is an empty string.
std::string setting(const Services& sv, std::string Settings::*m) {
    return sv.settings ? (*sv.settings).*m : std::string();
}

// Called when a panel opens, so that loading starts before the hint button can be pressed. The
// completion callback is set to an empty function because the hint opens straight after showVideo,
// without waiting for the video to end.
void preloadVideo(const Clip& by) {
    Services* sv = servicesOf(by);
    if (!sv || !sv->ads) return;
    sv->ads->preloadRewardedVideo(setting(*sv, &Settings::adAppId), setting(*sv, &Settings::rewardedVideoId));
    sv->ads->onVideoCompleted = [] {};
}

void showVideo(const Clip& by) {
    Services* sv = servicesOf(by);
    if (sv && sv->ads)
        sv->ads->showRewardedVideo(setting(*sv, &Settings::adAppId), setting(*sv, &Settings::rewardedVideoId));
}

// Starts a probe whose reports reach `fn` only while `owner` lives.
std::unique_ptr<NetworkProbe> startProbe(Clip* owner, std::function<void(bool)> fn) {
    // Returns null when there are no services, no probe factory or no probe. The panel then gets
    // no reports, so its hint button stays grey and the note stays empty.
    Services* sv = servicesOf(*owner);
    if (!sv || !sv->makeProbe) return nullptr;
    auto& mk = sv->makeProbe;
    auto probe = mk();
    if (!probe) return nullptr;
    // The owner must already be held by a shared_ptr. In a constructor this weak pointer would be
    // empty and the reports would all be dropped, so the probe is started from frame scripts.
    std::weak_ptr<Clip> w = owner->weak_from_this();
    // Callers pass lambdas that capture a raw this; the lock keeps the owner alive during the call
    // and drops reports that come after it is gone or discarded.
    probe->start([w, fn](bool up) {
        auto o = w.lock();
        if (o && !o->discarded()) fn(up);
    });
    return probe;
}

// Frame 2 of the hint panel runs its open(), which picks the text and advances the counter.
void openHint(Clip* root) {
    if (Clip* h = root ? root->child("hint") : nullptr) h->gotoAndStop(2);
}

// Dim over the whole screen that takes every touch.
void cover(Clip& c, int from, int to, float opacity = 0.55f) {
    // The dim and the touch area share one frame range, so a panel resting on its empty frame 1
    // blocks no touches.
    c.fill(kOutline, opacity, {0, 0, kSceneW, kSceneH}, from, to);
    c.hitArea({0, 0, kSceneW, kSceneH}, from, to);
}

template <class... A>
ClipFactory button(A... args) {
    // Captures the arguments by value because the factory can run after the constructor that made
    // it has returned.
    return [=] { return std::static_pointer_cast<Clip>(make<PanelButton>(args...)); };
}
} // namespace

// ---- failure panel ----

PanelCountClip::PanelCountClip() : StageClip("PanelCountClip", 1) {
    script(1, [this] {
        stop();
        Clip* root = holder(4).get();  // panel, board, container, root
        if (auto app = dynamic_cast<AppRoot*>(root)) ++app->count;
        else if (root) {
            // A root that is not an AppRoot is reached through its named field. The count rises
            // only if that field exists and holds an int: 2 becomes 3, while a missing field or
            // another type is left alone.
            auto v = root->getField("count");
            if (v && std::holds_alternative<int>(*v)) root->setField("count", std::get<int>(*v) + 1);
        }
    });
}

// The buttons wait at y 1400 until frames 18, 20 and 22, then reach 850, 965 and 1118 at frames
// 26, 28 and 30. Their listeners are attached on frame 30, so a touch during the slide has no
// effect.
FailurePanel::FailurePanel() : StageClip("FailurePanel", 30) {
    field("jflag", &jflag);
    text("title", "Oh no...", {60, 150, 600, 90}, TextStyle{64, kOutline, 0});
    // the line under the picture is the board's own (failure_lines.cpp)
    place(1, 30, button("FailureRetryButton", ButtonStyle::Coral, 460.f, 110.f, std::string("assets/stage/icon_retry_light.svg"),
                        std::string("Try again")), "reBtn")
        .key(1, 360, 1400, 1, 0, 0).key(18, 360, 1400, 1, 0, 0).key(26, 360, 850, 1, 0, 1, true);
    // The last key ends at 0.3, the same value hintCheck gives a greyed button, so the look does
    // not jump when the checks begin.
    place(1, 30, button("FailureHintButton", ButtonStyle::Sun, 460.f, 100.f, std::string("assets/stage/icon_hint.svg"),
                        std::string("Hint")), "hintBtn")
        .key(1, 360, 1400, 1, 0, 0).key(20, 360, 1400, 1, 0, 0).key(28, 360, 965, 1, 0, 0.3f, true);
    place(1, 30, button("FailureBackButton", ButtonStyle::Cream, 460.f, 100.f, std::string("assets/stage/icon_select.svg"),
                        std::string("Stage select")), "beBtn")
        .key(1, 360, 1400, 1, 0, 0).key(22, 360, 1400, 1, 0, 0).key(30, 360, 1118, 1, 0, 1, true);
    place<PanelCountClip>(1, 30, "instMc");
    field("hintNote", &hintNote);
    text("hintNote", "", {100, 1017, 520, 34}, kNoteStyle, 30, 30);

    // jflag starts false, so the hint button begins deaf and without a press look until a probe
    // reports the network reachable.
    script(1, [this] {
        pauseMusic(holder(3).get());
        jflag = false;
        if (Clip* h = child("hintBtn")) h->setPressLookOn(false);
    });
    soundAt(10, "sippaiSE");
    script(30, [this] {
        stop();
        // Replacing probe_ destroys the probe of an earlier run, if there was one.
        probe_ = startProbe(this, [this](bool up) {
            jflag = up;
            netDown_ = !up;
            hintCheck();  // look and answer follow the report at once
        });
        // Null if the holder two levels up is not a StageContainer; onRetry tests for that.
        parentObject = holder<StageContainer>(2).get();
        // Set after the probe has started: a report delivered during start() changes jflag, but
        // hintCheck returns early and the next tick shows the result.
        checking_ = true;
        // each report shows at once; the tick only keeps the look
        onTick("hintCheck", [this](Event&) { hintCheck(); }, [] { return false; });
        if (Clip* b = child("beBtn")) b->on(Ev::TouchEnd, "back", [this](Event&) { onBack(); }, this);
        if (Clip* b = child("reBtn")) b->on(Ev::TouchEnd, "retry", [this](Event&) { onRetry(); }, this);
        preloadVideo(*this);
    });
}

FailurePanel::~FailurePanel() = default;

// Makes the hint button match jflag: full opacity and a listener when reachable, 0.3 and no
// listener otherwise. The checking_ test matters after reSet, which leaves the probe running: a
// late report may still change jflag but cannot arm the button again.
void FailurePanel::hintCheck() {
    if (!checking_) return;
    Clip* h = child("hintBtn");
    if (!h) return;
    if (jflag) {
        h->alpha = 1;
        h->on(Ev::TouchEnd, "hint", [this](Event&) { onHint(); }, this);
    } else {
        h->alpha = 0.3f;
        h->off(Ev::TouchEnd, "hint", this);
    }
    h->setPressLookOn(jflag);  // a deaf button does not sink
    // The note needs an actual negative report. Before the first one the button is grey with no
    // explanation under it.
    showHintNote(*this, hintNote, !jflag && netDown_);
}

// Undoes frames 1 and 30: music, listeners and tick. It finds the root through its holders, so it
// must run while the panel is still in the tree.
void FailurePanel::reSet() {
    resumeMusic(holder(3).get());
    // Pairs a button name with the listener key used when it was attached, for example "beBtn"
    // with "back". A key that differs from the one given to on() would leave that listener
    // attached.
    for (auto [n, k] : {std::pair{"hintBtn", "hint"}, {"beBtn", "back"}, {"reBtn", "retry"}})
        if (Clip* b = child(n)) b->off(Ev::TouchEnd, k, this);
    if (auto c = childAs<PanelCountClip>("instMc")) c->reSet();
    checking_ = false;
    off(Ev::Tick, "hintCheck");
}

// self keeps the panel alive through its own handler, since moving the root can remove the board
// that holds it. The root is looked up before anything changes.
void FailurePanel::onBack() {
    auto self = shared_from_this();
    auto root = holder(3);
    reSet();
    if (root) root->gotoAndStop("select");
}

// Restarts the stage by sending the container to frame 1, after reSet has resumed the music and
// detached the buttons.
void FailurePanel::onRetry() {
    auto self = shared_from_this();
    reSet();
    if (parentObject) parentObject->gotoAndStop(1);
}

// Does not call reSet: the panel stays armed beneath the hint, so retry and stage select still
// work once the hint is closed.
void FailurePanel::onHint() {
    auto self = shared_from_this();
    showVideo(*this);
    openHint(holder(3).get());
}

// ---- clear panel ----

ClearPanel::ClearPanel(const StageDef& def)
    : StageClip(def.name + "ClearPanel", 2), key_(def.clearKey), next_(def.nextLabel), hidesMenu_(def.clearHidesMenuButton),
      touchEnd_(def.touchEndButtons), onClear_(def.onClear) {
    // Frame 1 has no content and holds here until the panel is sent to frame 2.
    stopOn(1);
    cover(*this, 2, 2, 0.45f);
    picture("assets/stage/clear_card.svg", {40, 150, 640, 1010}, 2, 2);
    text("title", def.clearTitle, {60, 196, 600, 90}, TextStyle{56, kOutline, 0}, 2, 2);
    text("sub", "The cat is full and happy.", {80, 690, 560, 60}, TextStyle{32, kOutline, 0}, 2, 2);
    // The factory captures the cat itself rather than def, so it does not depend on the StageDef
    // outliving the constructor.
    place(2, 2, [cat = stageCat(def.number)] {
        auto c = make<Clip>("ClearCat");
        c->picture(catBoxPicture(cat, "happy"), {-170, -170, 340, 340}).hit = false;
        return std::static_pointer_cast<Clip>(c);
    }, "instMc").at(360, 490);
    place(2, 2, button("ClearNextButton", ButtonStyle::Coral, 460.f, 110.f, std::string("assets/stage/icon_next.svg"), def.nextText),
          "nextBtn")
        .at(360, 820);
    place(2, 2, button("ClearRetryButton", ButtonStyle::Cream, 460.f, 100.f, std::string("assets/stage/icon_retry.svg"),
                       std::string("Play again")), "reBtn").at(360, 950);
    place(2, 2, button("ClearHomeButton", ButtonStyle::Cream, 460.f, 100.f, std::string("assets/stage/icon_home.svg"),
                       std::string("Home")), "home").at(360, 1065);
    script(2, [this] { arrive(); });
}

void ClearPanel::arrive() {
    stop();
    // A stage without a clear key records nothing. Otherwise the mark is set and flushed before
    // the buttons are attached, so the player cannot leave through them with the clear unrecorded.
    if (!key_.empty()) {
        auto so = store(*this);
        so->setBool(key_, true);
        so->flush();
    }
    parentObject = holder<StageContainer>().get();
    sePlay();
    if (hidesMenu_ && parentObject)
        if (Clip* m = parentObject->child("meBtn")) m->visible = false;
    // Runs after the menu button has been hidden and before the panel's buttons are attached;
    // without a container it is skipped.
    if (onClear_ && parentObject) onClear_(*parentObject);
    // Next and retry follow the stage's choice of event, while home listens for Click in both
    // cases. reSet repeats the same choice so that its off() calls match.
    Ev nr = buttonsOnTouchEnd() ? Ev::TouchEnd : Ev::Click;
    if (Clip* b = child("nextBtn")) b->on(nr, "next", [this](Event&) { nextBtnClick(); }, this);
    if (Clip* b = child("reBtn")) b->on(nr, "retry", [this](Event&) { reBtnClick(); }, this);
    if (Clip* b = child("home")) b->on(Ev::Click, "home", [this](Event&) { homeClick(); }, this);
    armed_ = true;
}

void ClearPanel::reSet() {
    Ev nr = buttonsOnTouchEnd() ? Ev::TouchEnd : Ev::Click;
    if (Clip* b = child("nextBtn")) b->off(nr, "next", this);
    if (Clip* b = child("reBtn")) b->off(nr, "retry", this);
    if (Clip* b = child("home")) b->off(Ev::Click, "home", this);
    armed_ = false;
}

void ClearPanel::sePlay() { sound("seicouSE"); }

// Here the root moves first and reSet follows, so self is needed: the panel may already have been
// removed when reSet touches its members.
void ClearPanel::nextBtnClick() {
    auto self = shared_from_this();
    auto root = holder(2);
    if (root) root->gotoAndStop(next_);
    reSet();
}

// The same order as for next: the container restarts, then the listeners come off. Without a
// container only the listeners are removed.
void ClearPanel::reBtnClick() {
    auto self = shared_from_this();
    if (parentObject) parentObject->gotoAndStop(1);
    reSet();
}

// Detaches first and looks up the root afterwards, so reSet must not take the panel out of the
// tree.
void ClearPanel::homeClick() {
    auto self = shared_from_this();
    reSet();
    if (auto root = holder(2)) root->gotoAndStop("home");
}

// Changes visibility alone; listeners are attached in arrive and removed in reSet, whatever these
// two methods do.
void ClearPanel::bon() {
    for (const char* n : {"nextBtn", "reBtn", "home"})
        if (Clip* b = child(n)) b->visible = true;
}

void ClearPanel::boff() {
    for (const char* n : {"nextBtn", "reBtn", "home"})
        if (Clip* b = child(n)) b->visible = false;
}

// ---- hint panel ----

namespace {
class HintText : public StageClip {
public:
    explicit HintText(std::array<std::string, 3> texts) : StageClip("HintText", 3) {
        // Frame numbers start at 1 and the array at 0, so frame 2 shows texts[1] under the badge
        // "2 / 3".
        for (int f = 1; f <= 3; ++f) {
            text("badge", std::to_string(f) + " / 3", {-240, -210, 480, 50}, TextStyle{30, 0xb47b46, 0}, f, f);
            text("hint", texts[size_t(f - 1)], {-220, -150, 440, 330}, TextStyle{36, kOutline, 0}, f, f);
        }
        // Stops on all three frames, so the text picked by HintPanel::open stays up instead of
        // playing on.
        stopsOn(1, 3);
    }
};
} // namespace

HintPanel::HintPanel(const StageDef& def)
    : StageClip(def.name + "HintPanel", 2), key_(def.hintKey), closeOnTouchEnd_(def.hintClosesOnTouchEnd) {
    field("hint", &hint);
    stopOn(1);
    cover(*this, 2, 2, 0.5f);
    picture("assets/stage/hint_card.svg", {70, 250, 580, 760}, 2, 2);
    text("title", "Hint", {120, 300, 480, 80}, TextStyle{58, kOutline, 0}, 2, 2);
    place<HintText>(2, 2, "bun", def.hints).at(360, 640);
    place(2, 2, button("HintCloseButton", ButtonStyle::Leaf, 300.f, 100.f, std::string("assets/stage/icon_check.svg"),
                       std::string("Got it")), "closeBtn").at(360, 910);
    script(2, [this] { open(); });
}

// Shows one more hint per opening and then stays on the last. The count comes from the store when
// the stage has a hint key, otherwise from shown_, which starts at 0 again with a new panel.
void HintPanel::open() {
    stop();
    std::shared_ptr<SaveStore> so;
    if (!key_.empty()) {
        so = store(*this);
        hint = so->getInt(key_);
    } else {
        hint = shown_;
    }
    int frame;
    // The count says how many texts have been revealed, up to 2. From 0 the openings show frames
    // 1, 2, 3, 3, and the count goes 1, 2, 2, 2. A stored value above 2 also gives frame 3 and is
    // left unchanged.
    if (hint < 1) { frame = 1; ++hint; }
    else if (hint == 1) { frame = 2; ++hint; }
    else frame = 3;
    if (Clip* b = child("bun")) b->gotoAndStop(frame);
    // so is set only when there is a key, so it also decides where the new count is written back.
    if (so) {
        so->setInt(key_, hint);
        so->flush();
    } else {
        shown_ = hint;
    }
    if (Clip* c = child("closeBtn")) c->on(closeOn(), "close", [this](Event&) { onClose(); }, this);
}

// The listener comes off before the move to frame 1, because the close button is placed on frame 2
// alone and could not be found afterwards.
void HintPanel::onClose() {
    auto self = shared_from_this();
    if (Clip* c = child("closeBtn")) c->off(closeOn(), "close", this);
    gotoAndStop(1);
}

// ---- in-stage menu ----

namespace {
// Frame 1 shows sound on and frame 2 sound off; StageMenu chooses the frame from the saved switch.
class SoundButton : public Clip {
public:
    SoundButton() : Clip("SoundButton", 2) {
        picture("assets/stage/btn_cream.svg", {-230, -50, 460, 100});
        picture("assets/stage/icon_sound_on.svg", {-202, -34, 64, 64}, 1, 1).hit = false;
        picture("assets/stage/icon_sound_off.svg", {-202, -34, 64, 64}, 2, 2).hit = false;
        text("on", "Sound: on", {-130, -50, 340, 92}, TextStyle{36, kOutline, 0}, 1, 1);
        text("off", "Sound: off", {-130, -50, 340, 92}, TextStyle{36, kOutline, 0}, 2, 2);
        stopOn(1);
        stopOn(2);
        pressLookPicture("assets/stage/btn_cream.svg", kButtonSink * 100 / 104);
    }
};
} // namespace

StageMenu::StageMenu() : StageClip("StageMenu", 2) {
    field("jflag", &jflag);
    field("sound", &sound);
    cover(*this, 2, 2, 0.5f);
    picture("assets/stage/menu_card.svg", {70, 170, 580, 940}, 2, 2);
    text("title", "Menu", {120, 210, 480, 80}, TextStyle{58, kOutline, 0}, 2, 2);
    place(2, 2, [] { return std::static_pointer_cast<Clip>(make<RoundButton>("MenuCloseButton", "assets/stage/icon_close.svg", 88)); },
          "closeBtn").at(598, 222);
    place<SoundButton>(2, 2, "myuBtn").at(360, 370);
    // Starts at 0.3, the greyed value of hintCheck, so the button does not flash at full strength
    // before the first report.
    place(2, 2, button("MenuHintButton", ButtonStyle::Sun, 460.f, 100.f, std::string("assets/stage/icon_hint.svg"),
                       std::string("Hint")), "hintBtn").at(360, 488).alpha(0.3f);
    field("hintNote", &hintNote);
    text("hintNote", "", {100, 540, 520, 36}, kNoteStyle, 2, 2);
    place(2, 2, button("MenuRestartButton", ButtonStyle::Coral, 460.f, 100.f, std::string("assets/stage/icon_retry_light.svg"),
                       std::string("Restart")), "reBtn").at(360, 630);
    place(2, 2, button("MenuHomeButton", ButtonStyle::Cream, 460.f, 100.f, std::string("assets/stage/icon_home.svg"),
                       std::string("Home")), "home").at(360, 760);
    // Reads the stage number when the factory runs, not when the menu is built. If the parent has
    // no StageContainer named "game", the picture falls back to cat 0.
    place(2, 2, [this] {
        // the cat of the stage the menu opens over
        auto* g = parent() ? dynamic_cast<StageContainer*>(parent()->child("game")) : nullptr;
        auto c = make<Clip>("MenuCat");
        c->picture(catBoxPicture(g ? stageCat(g->def().number) : 0, "idle"), {-110, -110, 220, 220}).hit = false;
        return std::static_pointer_cast<Clip>(c);
    }).at(360, 960);
    script(1, [this] {
        stop();
        jflag = false;
    });
    script(2, [this] { open(); });
}

// checking_ is true from open() until reSet(), so this acts only when the menu is removed while
// open. The volume is restored unless the saved switch says sound off; with no session it is
// restored too.
void StageMenu::leaving(World& w) {
    Session* s = Session::of(w);  // the menu is out of the tree by now
    if (checking_ && !(s && s->store().getBool("soundd"))) w.setVolume(BgmController::kVolumeOn);
}

void StageMenu::open() {
    stop();
    auto so = store(*this);
    parentObject = parent();
    // The stored value is inverted: true means the player turned sound off.
    sound = so->getBool("soundd");
    auto w = world();
    // Mutes the game while the menu is open; reSet or leaving restores the volume. With sound
    // already switched off the volume is not touched here.
    if (!sound && w) w->setVolume(0);
    // Numbers the openings so that old reports can be told apart. The first open makes 1, its
    // reSet 2 and the next open 3, so a late report from probe 1 no longer matches.
    int gen = ++probeGen_;
    // Clears what the previous opening's probe said, so its note does not appear before the new
    // probe has reported.
    netDown_ = false;
    showHintNote(*this, hintNote, false);
    probe_ = startProbe(this, [this, gen](bool up) {
        if (gen != probeGen_) return;  // only the latest opening's probe counts
        jflag = up;
        netDown_ = !up;
        hintCheck();  // look and answer follow the report at once
    });
    checking_ = true;
    // each report shows at once; the tick only keeps the look
    onTick("hintCheck", [this](Event&) { hintCheck(); }, [] { return false; });
    if (Clip* h = child("hintBtn")) h->setPressLookOn(false);
    preloadVideo(*this);
    if (Clip* m = child("myuBtn")) {
        m->gotoAndStop(sound ? 2 : 1);
        m->on(Ev::TouchEnd, "sound", [this](Event&) { onSound(); }, this);
    }
    if (Clip* b = child("closeBtn")) b->on(Ev::TouchEnd, "close", [this](Event&) { onClose(); }, this);
    if (Clip* b = child("home")) b->on(Ev::TouchEnd, "home", [this](Event&) { onHome(); }, this);
    if (Clip* b = child("reBtn")) b->on(Ev::TouchEnd, "restart", [this](Event&) { onRestart(); }, this);
}

// Works like the failure panel's check but listens for Click, which is also the event reSet
// removes. The two must change together.
void StageMenu::hintCheck() {
    if (!checking_) return;
    Clip* h = child("hintBtn");
    if (!h) return;
    // A greyed button does nothing but say why: it answers only while the latest report says reachable.
    if (jflag) {
        h->alpha = 1;
        h->on(Ev::Click, "hint", [this](Event&) { onHint(); }, this);
    } else {
        h->alpha = 0.3f;
        h->off(Ev::Click, "hint", this);
    }
    h->setPressLookOn(jflag);
    showHintNote(*this, hintNote, !jflag && netDown_);
}

// Run this before leaving frame 2 or moving the root: the buttons it detaches are placed on that
// frame only, and it needs the store and the world.
void StageMenu::reSet() {
    auto so = store(*this);
    // Read again because onSound may have changed it since opening. If the player switched sound
    // off, the volume stays at the 0 set by open; if they switched it on, it is raised here.
    sound = so->getBool("soundd");
    if (!sound)
        if (auto w = world()) w->setVolume(BgmController::kVolumeOn);
    if (Clip* b = child("home")) b->off(Ev::TouchEnd, "home", this);
    if (Clip* b = child("closeBtn")) b->off(Ev::TouchEnd, "close", this);
    if (Clip* b = child("reBtn")) b->off(Ev::TouchEnd, "restart", this);
    if (Clip* b = child("hintBtn")) b->off(Ev::Click, "hint", this);
    checking_ = false;
    off(Ev::Tick, "hintCheck");
    probe_.reset();  // a closed menu listens to no probe
    ++probeGen_;
}

void StageMenu::onSound() {
    // Qualified because the bool member sound hides the inherited method of that name.
    StageClip::sound("ClickSE");
    auto so = store(*this);
    // off is the state before the press. If it was true, false is saved and the button goes to
    // frame 1, sound on. The volume itself is left for reSet to set.
    bool off = so->getBool("soundd");
    so->setBool("soundd", !off);
    so->flush();
    if (Clip* m = child("myuBtn")) m->gotoAndStop(off ? 1 : 2);
}

// Leaves the music alone: a failure panel beneath the menu is still showing and keeps its pause.
void StageMenu::onClose() {
    auto self = shared_from_this();
    reSet();
    gotoAndStop(1);
}

// reSet comes first because it needs the menu in the tree, and moving the root to "home" can
// remove it.
void StageMenu::onHome() {
    auto self = shared_from_this();
    reSet();
    // a failure panel (or the finale) under the menu paused the music and goes without its own exit
    resumeMusic(parent());
    if (Clip* root = parent()) root->gotoAndStop("home");
}

void StageMenu::onRestart() {
    auto self = shared_from_this();
    reSet();
    Clip* root = parent();
    resumeMusic(root);  // as on home: nothing that paused the music survives the restart
    Clip* game = root ? root->child("game") : nullptr;
    if (game) {
        // Holds the container while its scene is reset and its timeline is rewound, in case either
        // step drops it from the root.
        auto keep = game->shared_from_this();
        // The scene is reset before the container returns to frame 1, while the "bg" child being
        // left can still be found.
        if (auto bg = game->childAs<SceneRoot>("bg")) bg->Reset();
        game->gotoAndStop(1);
    }
    gotoAndStop(1);
}

// Unlike the failure panel, the menu closes itself behind the hint. reSet also ends the menu's
// mute, so the volume is back while the hint is read if sound is on.
void StageMenu::onHint() {
    auto self = shared_from_this();
    Clip* root = parent();
    showVideo(*this);
    openHint(root);
    reSet();
    gotoAndStop(1);
}

} // namespace bc
