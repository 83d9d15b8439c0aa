/*
 * Drives the game's shell from launch to stage select with scripted time and touches, and checks
 * what shows outside: frame labels, sounds, music, stored values and service calls. ShellTest
 * builds a Session on a null host whose clock moves only when a test sets it, and each tick of the
 * World carries the screens on. The ad, game and store services are recording doubles whose call
 * lists the tests read back. Screen tests put the values the screens read into the store, go
 * through toHome and may then jump with gotoAndStop. ButtonTest replaces the root with a bare
 * holder to try single buttons.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/world.h"
#include "platform/null_host.h"
#include "platform/sdl/paths.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/app_root.h"
#include "shell/bgm_controller.h"
#include "shell/buttons.h"
#include "shell/home.h"
#include "shell/save_store.h"
#include "shell/select.h"
#include "shell/session.h"

using namespace bc;

namespace {

// Each value differs from the others, so one found in a recorded call shows which setting it came
// from.
Settings testSettings() {
    Settings s;
    s.appId = "boxcats";
    s.adAppId = "1111111111";
    s.splashAdId = "2222222222222";
    s.bannerAdId = "3333333333333";
    s.rewardedVideoId = "4444444444444";
    s.gameServicesGameId = "5555555";
    s.gameServicesKey = "0123456789abcdef0123456789abcdef";
    s.tosivanStoreAddress = "https://play.example/tosivan";
    s.tosivanStoreAddressIos = "https://ios.example/tosivan";
    s.lumasetStoreAddress = "https://play.example/lumaset";
    s.lumasetStoreAddressIos = "https://ios.example/lumaset";
    s.ownStoreAddress = "https://play.example/boxcats";
    s.developerPageAddressIos = "https://ios.example/developer";
    return s;
}

// Members are built from top to bottom and destroyed in reverse. The host comes first because
// clock and audio are references obtained from it and the session is built on it.
struct ShellTest : ::testing::Test {
    NullHost host;
    ManualClock& clock = host.manualClock();
    NullAudio& audio = host.nullAudio();
    std::unique_ptr<Session> session;
    // Borrowed from session, so it is valid only until open() replaces the session.
    World* world = nullptr;
    std::shared_ptr<RecordingAdService> ads;
    std::shared_ptr<RecordingGameServices> games;
    std::shared_ptr<RecordingStorePages> stores;
    std::shared_ptr<AppRoot> root;

    void SetUp() override { open(); }
    // A new session on what the last one saved, with fresh recording services.
    void open() {
        // The old session is destroyed before the new one is built, so the two never use the host
        // at the same time. The host itself stays, which is how a relaunch can find what was
        // stored earlier.
        session.reset();
        session = std::make_unique<Session>(host, std::make_shared<const Settings>(testSettings()), makeTestServices);
        Services& s = session->services();
        // The casts are unchecked and rely on makeTestServices building the recording types. They
        // are redone for each session, or the tests would read the call lists of the previous one.
        ads = std::static_pointer_cast<RecordingAdService>(s.ads);
        games = std::static_pointer_cast<RecordingGameServices>(s.games);
        stores = std::static_pointer_cast<RecordingStorePages>(s.stores);
        world = &session->world();
    }
    std::shared_ptr<SaveStore> store() { return session->storePtr(); }
    void launch() {
        root = make<AppRoot>();
        session->start(root);
    }
    void relaunch() {
        open();
        launch();
    }
    // Takes an absolute time, which may be earlier than the current one, and runs a single tick.
    // The time jumped over gets no ticks of its own.
    void tickAt(int64_t now) {
        clock.now = now;
        world->tick();
    }
    // Steps of 33 ms: ticks(12) moves the clock by 396 ms in twelve updates.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tickAt(clock.now + 33);
    }
    // Through both waits and the opening, to the first screen.
    void toHome() {
        launch();
        // Each wait needs more than 2000 ms from its own start, so two jumps of 2001 ms clear
        // both. Nine ticks are enough for the opening; twelve leave a margin.
        tickAt(clock.now + 2001);
        tickAt(clock.now + 2001);
        ticks(12);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_EQ(root->currentLabel(), "home");
    }
    // Touches the middle of the clip's bounds through the world, so a clip lying on top can get
    // the touch instead. A null clip, as at() gives for a wrong path, fails here before it is
    // used.
    void tap(Clip* c) {
        ASSERT_NE(c, nullptr);
        Vec2 p = c->bounds().centre();
        world->touchDown(0, p);
        world->touchUp(0, p);
    }
    // Finds a clip by a dotted path from root. For "homeMc.introMc" the first pass finds the dot
    // at 6, takes "homeMc" and sets the next start to 7; the second finds no dot and takes
    // "introMc". A missing child ends the walk and a clip of another type fails the cast; both
    // give null.
    template <class T = Clip>
    T* at(const std::string& path) {
        Clip* c = root.get();
        size_t i = 0;
        while (c && i <= path.size()) {
            size_t j = path.find('.', i);
            c = c->child(path.substr(i, j == std::string::npos ? std::string::npos : j - i));
            if (j == std::string::npos) break;
            i = j + 1;
        }
        return dynamic_cast<T*>(c);
    }
};

// Keeps the order of the calls and drops their arguments, for checks on sequence alone.
std::vector<std::string> ops(const std::vector<CallRecord>& calls) {
    std::vector<std::string> r;
    for (auto& c : calls) r.push_back(c.op);
    return r;
}

} // namespace

TEST_F(ShellTest, StartUpWaitsMoreThan2000msTwiceThenStartsServicesInOrder) {
    const int64_t t0 = clock.now;
    launch();
    EXPECT_EQ(root->currentFrame(), 1);
    tickAt(t0 + 2000);  // exactly 2000 ms is not enough
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_TRUE(world->callLog().empty());
    tickAt(t0 + 2001);
    EXPECT_EQ(root->currentFrame(), 6);
    // Compares the whole log, so an extra call or a changed order fails as well as a missing one.
    EXPECT_EQ(world->callLog(), (std::vector<std::string>{"GameServices.startListening", "AnalyticsService.startTracking",
                                                           "AdService.initialise", "AdService.showSplashAd",
                                                           "AdService.preloadRewardedVideo"}));
    EXPECT_EQ(ads->calls[0].args, (std::vector<std::string>{"1111111111"}));
    EXPECT_EQ(ads->calls[1].args, (std::vector<std::string>{"1111111111", "2222222222222"}));
    EXPECT_EQ(ads->calls[2].args, (std::vector<std::string>{"1111111111", "4444444444444"}));
    // The stored time is that of the tick which ended the first wait, not that of the launch.
    EXPECT_EQ(store()->getNumber("startTime"), double(t0 + 2001));

    // The ready report arrives on a later tick: banner, then the game services.
    tickAt(t0 + 2100);
    EXPECT_EQ(ops(ads->calls).back(), "AdService.showBannerAd");
    EXPECT_EQ(ads->calls.back().args, (std::vector<std::string>{"1111111111", "3333333333333"}));
    EXPECT_EQ(ops(games->calls), (std::vector<std::string>{"GameServices.startListening", "GameServices.initialise"}));
    EXPECT_EQ(games->calls.back().args[0], "5555555");

    tickAt(t0 + 4001);  // 2000 after frame 6
    EXPECT_EQ(root->currentFrame(), 6);
    tickAt(t0 + 4002);
    EXPECT_EQ(root->currentLabel(), "init");
    EXPECT_NE(root->child("openMc"), nullptr);
    ticks(9);
    EXPECT_EQ(root->currentLabel(), "home");
    // 200 ticks are 6600 ms, room for three more waits of just over 2000 ms, so a wait that fired
    // again would raise the count below.
    ticks(200);
    EXPECT_EQ(world->calls("GameServices.startListening"), 1);  // each wait fired once
}

TEST_F(ShellTest, FirstLaunchSeedsStartTimesLaterLaunchesKeepThem) {
    const int64_t t0 = clock.now;
    launch();
    EXPECT_EQ(store()->getNumber("startTime1"), double(t0));
    EXPECT_EQ(store()->getNumber("startTime2"), double(t0));
    // One day later, set without a tick so that the first session does nothing at the new time.
    clock.now = t0 + 86'400'000;
    relaunch();
    EXPECT_EQ(store()->getNumber("startTime1"), double(t0));
    EXPECT_EQ(store()->getNumber("startTime2"), double(t0));
    // Unlike the two seeds, startTime is written afresh by the second launch, before any tick.
    EXPECT_EQ(store()->getNumber("startTime"), double(t0 + 86'400'000));
}

TEST_F(ShellTest, ClockSetBackDuringAWaitRestartsItInsteadOfStalling) {
    const int64_t t0 = clock.now;
    launch();
    // The elapsed time is now negative. With the old start kept, the wait would need an hour and
    // two seconds more; it starts again from the earlier time instead, so 2001 ms after that is
    // enough.
    tickAt(t0 - 3'600'000);  // an hour back
    EXPECT_EQ(root->currentFrame(), 1);
    tickAt(t0 - 3'600'000 + 2001);
    EXPECT_EQ(root->currentFrame(), 6);
}

TEST_F(ShellTest, BackKeyIsTheDefaultsUntilFrame6ThenOnlyAskThenOnlyConfirmationQuits) {
    const int64_t t0 = clock.now;
    launch();
    // False means that the key was not taken, which leaves it to the platform's own handling.
    EXPECT_FALSE(world->keyDown(Key::Back));
    EXPECT_EQ(world->calls("GameServices.requestExit"), 0);
    tickAt(t0 + 2001);
    EXPECT_FALSE(world->keyDown(Key::Other));
    // From frame 6 the key is taken, and each press asks the game service anew. The world quits
    // only once the service confirms.
    EXPECT_TRUE(world->keyDown(Key::Back));
    EXPECT_TRUE(world->keyDown(Key::Back));
    EXPECT_EQ(world->calls("GameServices.requestExit"), 2);
    EXPECT_FALSE(world->quitRequested());
    games->confirmExit();
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(ShellTest, EveryReadyReportShowsTheBannerAndInitialisesAgain) {
    // With the automatic report off, the test decides when and how often readiness comes.
    ads->autoReady = false;
    launch();
    tickAt(clock.now + 2001);
    ads->reportReady();
    ads->reportReady();
    EXPECT_EQ(world->calls("AdService.showBannerAd"), 2);
    EXPECT_EQ(world->calls("GameServices.initialise"), 2);
}

TEST_F(ShellTest, FirstRunIntroPlaysItsSoundAndLeadsToTheTutorialWithNoTap) {
    toHome();
    auto* home = at<HomeScreen>("homeMc");
    ASSERT_NE(home, nullptr);
    // A fresh store has no "ft", so home opens on the frame that holds the intro.
    EXPECT_EQ(home->currentFrame(), 2);
    int pons = world->plays("ponSE");
    tap(home->child("stBtn"));  // under the intro: nothing happens
    EXPECT_EQ(root->currentLabel(), "home");
    while (at("homeMc.introMc")->currentFrame() < 117) ticks(1);
    // The sound is tied to the intro's step past frame 117: none yet here, one after the next
    // tick.
    EXPECT_EQ(world->plays("ponSE"), pons);
    ticks(1);
    EXPECT_EQ(world->plays("ponSE"), pons + 1);
    // The count is tight at both ends: 61 more ticks stay on home and the 62nd leads to the
    // tutorial.
    ticks(61);
    EXPECT_EQ(root->currentLabel(), "home");
    ticks(1);
    EXPECT_EQ(root->currentLabel(), "t1");
    EXPECT_NE(root->child("game"), nullptr);
    EXPECT_NE(root->child("hint"), nullptr);
    EXPECT_NE(root->child("bgmc"), nullptr);

    root->gotoAndStop("home");  // not cleared yet: the intro again
    EXPECT_EQ(at("homeMc")->currentFrame(), 2);
}

TEST_F(ShellTest, WithTheTutorialClearedStartLeadsToSelect) {
    // Stored before home is shown, since home picks its frame, with or without the intro, from
    // this flag.
    store()->setBool("ft", true);
    toHome();
    EXPECT_EQ(at("homeMc")->currentFrame(), 1);
    EXPECT_EQ(at("homeMc.introMc"), nullptr);
    // Kept to compare after the screen change: an equal pointer means that the controller was
    // carried over and not made again.
    auto* bgmc = root->child("bgmc");
    tap(at("homeMc.stBtn"));
    EXPECT_EQ(root->currentLabel(), "select");
    EXPECT_EQ(root->child("bgmc"), bgmc);  // one controller for the run
}

TEST_F(ShellTest, StageButtonsFollowTheStoreAndNeedTwoTapsOnTheSameButton) {
    store()->setBool("ft", true);
    store()->setBool("stc3", true);
    store()->setInt("stc4", 1);  // another kind still reads as true
    toHome();
    root->gotoAndStop("select");
    auto* sel = at<SelectScreen>("selectMc");
    ASSERT_NE(sel, nullptr);
    // Frame numbers mean different things by button. st1 is open from the start, with 1 for idle
    // and 2 for selected; st3 shows 2 when open and 3 when selected. Frame 1 therefore means open
    // on st1 but locked on st2.
    EXPECT_EQ(sel->child("st1")->currentFrame(), 1);
    EXPECT_EQ(sel->child("st2")->currentFrame(), 1);  // locked
    EXPECT_EQ(sel->child("st3")->currentFrame(), 2);
    EXPECT_EQ(sel->child("st4")->currentFrame(), 2);
    for (int n = 5; n <= 25; ++n) EXPECT_EQ(sel->child("st" + std::to_string(n))->currentFrame(), 1);

    int clicks = world->plays("ClickSE");
    tap(sel->child("st2"));
    EXPECT_EQ(world->plays("ClickSE"), clicks);
    EXPECT_EQ(sel->child("st2")->currentFrame(), 1);

    tap(sel->child("st3"));
    EXPECT_EQ(sel->child("st3")->currentFrame(), 3);
    tap(sel->child("st1"));  // another open button: takes the selection
    EXPECT_EQ(sel->child("st1")->currentFrame(), 2);
    EXPECT_EQ(sel->child("st3")->currentFrame(), 2);
    EXPECT_EQ(world->plays("ClickSE"), clicks + 2);
    tap(sel->child("st3"));  // selects again, does not start
    EXPECT_EQ(root->currentLabel(), "select");
    EXPECT_EQ(sel->child("st1")->currentFrame(), 1);
    tap(sel->child("st3"));
    EXPECT_EQ(root->currentLabel(), "st3");
    // Four taps on open buttons give four clicks: selecting and starting each sound once, and the
    // tap on locked st2 adds none.
    EXPECT_EQ(world->plays("ClickSE"), clicks + 4);
}

TEST_F(ShellTest, SelectNavigationAnswersFromFrame2AndInGestureMode) {
    store()->setBool("ft", true);
    toHome();
    root->gotoAndStop("select");
    world->inputMode = InputMode::Gesture;  // as the album leaves it
    // Stage buttons already answer on the screen's frame 1: two taps start the stage with no tick
    // before them.
    tap(at("selectMc.st1"));
    tap(at("selectMc.st1"));
    EXPECT_EQ(root->currentLabel(), "st1");
    root->gotoAndStop("select");
    tap(at("selectMc.album"));  // the screen still shows frame 1
    EXPECT_EQ(root->currentLabel(), "select");
    // One tick brings the screen to frame 2, where the navigation buttons begin to answer.
    ticks(1);
    tap(at("selectMc.album"));
    EXPECT_EQ(root->currentLabel(), "album");
    root->gotoAndStop("select");
    ticks(1);
    tap(at("selectMc.home"));
    EXPECT_EQ(root->currentLabel(), "home");
}

TEST_F(ShellTest, MusicLoopsUnderTheSoundSettingAndRestartsOnActivate) {
    store()->setBool("soundd", true);
    toHome();
    auto* bgmc = at<BgmController>("bgmc");
    ASSERT_NE(bgmc, nullptr);
    // True in "soundd" means muted, not enabled: the volume is 0 while the music goes on playing.
    EXPECT_EQ(world->volume(), 0.f);
    EXPECT_EQ(world->musicState(), MusicState::Playing);
    int plays = world->plays("bgm");

    audio.finishNow = true;  // ten passes ran out: the next playback starts
    ticks(1);
    EXPECT_EQ(world->musicState(), MusicState::Playing);
    EXPECT_EQ(world->plays("bgm"), plays + 1);

    world->deactivate();
    EXPECT_EQ(world->musicState(), MusicState::Stopped);
    bgmc->Pause();
    audio.finishNow = true;
    ticks(1);  // nothing comes back while paused
    EXPECT_EQ(world->plays("bgm"), plays + 1);
    // Activating brings the music back although Pause() was called and unPause() was not. This is
    // the second start after the count was taken; the two calls that follow find music playing and
    // add none, hence plays + 2.
    world->activate();
    EXPECT_EQ(world->musicState(), MusicState::Playing);
    bgmc->unPause();  // already playing: no second start
    world->activate();
    EXPECT_EQ(world->plays("bgm"), plays + 2);

    store()->setBool("soundd", false);
    // Called after the store has changed, because this applies the stored value to the volume.
    bgmc->SoundSwich();
    EXPECT_FLOAT_EQ(world->volume(), 0.4f);
}

TEST_F(ShellTest, RippleFollowsTouchEndsButNotInGestureMode) {
    store()->setBool("ft", true);
    toHome();
    auto* ripple = at("bgmc.pointMc");
    ASSERT_NE(ripple, nullptr);
    EXPECT_EQ(ripple->currentFrame(), 1);
    // Down at 100 and up at 120, so x tells that the ripple is placed where the touch ended. The
    // touch id need not be 0.
    world->touchDown(3, {100, 700});
    world->touchUp(3, {120, 710});
    EXPECT_EQ(ripple->currentFrame(), 2);
    EXPECT_EQ(ripple->x, 120);
    // Twenty ticks are more than the run from frame 2 to 14 needs, so this also shows that the
    // ripple rests there.
    ticks(20);
    EXPECT_EQ(ripple->currentFrame(), 14);
    world->inputMode = InputMode::Gesture;
    world->touchDown(0, {300, 300});
    world->touchUp(0, {300, 300});
    // A restart would have put it back on frame 2.
    EXPECT_EQ(ripple->currentFrame(), 14);
}

// ---- press-state and store-link buttons ----

struct ButtonTest : ShellTest {
    // Takes the place of AppRoot as the world's root, so these tests don't call launch() and have
    // just the button under test on screen.
    std::shared_ptr<Clip> holder = make<Clip>("Holder", 1);
    void SetUp() override {
        // The base must run first, as world is null until it has opened a session.
        ShellTest::SetUp();
        holder->stopOn(1);
        world->setRoot(holder);
    }
    // Puts the button's origin at the point that press() touches. Loops discard a button before
    // adding the next, since each lands on the same spot.
    template <class T, class... A>
    std::shared_ptr<T> add(A... a) {
        auto b = make<T>(a...);
        b->x = 360;
        b->y = 640;
        holder->addChild(b);
        return b;
    }
    static ButtonLook look() {
        ButtonLook l;
        l.off = "off.svg";
        l.on = "on.svg";
        // Surrounds the origin: with the button at 360, 640 the press point is inside, while 10,
        // 10 and 700, 1270 are outside.
        l.rect = {-50, -50, 100, 100};
        return l;
    }
    void press() { world->touchDown(0, {360, 640}); }
    void release(Vec2 p = {360, 640}) { world->touchUp(0, p); }
    void slideOff() { world->touchMove(0, {10, 10}); }
};

TEST_F(ButtonTest, PressStateMembers) {
    struct Case {
        PressKind kind;
        int sounds;
        bool releaseReturns;
    } cases[] = {{PressKind::Plain, 1, true}, {PressKind::Silent, 0, true}, {PressKind::WithArea, 1, true},
                 {PressKind::Latching, 1, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto b = add<PressButton>(c.kind, look());
        int actions = 0;
        b->on(Ev::Click, "action", [&](Event&) { ++actions; }, holder.get());
        int s0 = world->plays("ClickSE");
        press();
        EXPECT_EQ(b->currentLabel(), "on");
        EXPECT_EQ(world->plays("ClickSE"), s0 + c.sounds);
        release();
        EXPECT_EQ(actions, 1);  // the holder's own listener still hears the tap
        EXPECT_EQ(b->currentLabel(), c.releaseReturns ? "off" : "on");
        press();  // pressed again: latched stays silent, others sound again
        // Totals since s0: Plain 2 x 1 = 2, Silent 2 x 0 = 0, Latching 1 x 1 = 1, because a
        // latched button is still "on" when pressed again.
        EXPECT_EQ(world->plays("ClickSE"), s0 + (c.releaseReturns ? 2 : 1) * c.sounds);
        // Sliding off lets even a latched button go, which the release over it did not.
        slideOff();
        EXPECT_EQ(b->currentLabel(), "off");
        release({10, 10});
        EXPECT_EQ(b->currentLabel(), "off");
        EXPECT_EQ(b->hasListener(Ev::MouseDown, "MouseDownFunc"), true);
        b->discard();
    }
}

TEST_F(ButtonTest, AReleaseThatMissesTheButtonStillLetsItGo) {
    auto b = add<PressButton>(PressKind::Plain, look());
    press();
    world->touchUp(0, {700, 1270});  // no move on the way: no roll-out either
    // The label is read after a tick, which gives the button its chance to notice that the touch
    // ended elsewhere.
    ticks(1);
    EXPECT_EQ(b->currentLabel(), "off");
    press();
    EXPECT_EQ(b->currentLabel(), "on");
}

TEST_F(ButtonTest, StoreLinksOpenOnTheLiftOverThemByTheManufacturerText) {
    // The text "iOS" may stand anywhere but must match in case: "Apple iOS 17" picks the iOS
    // address and "ios" does not. Maker leads to the developer page on iOS and to the game's own
    // store page elsewhere.
    struct Case {
        std::string maker;
        StoreLink which;
        std::string url;
    } cases[] = {
        {"iOS", StoreLink::Tosivan, "https://ios.example/tosivan"},
        {"Apple iOS 17", StoreLink::Lumaset, "https://ios.example/lumaset"},
        {"iOS", StoreLink::Maker, "https://ios.example/developer"},
        {"ios", StoreLink::Tosivan, "https://play.example/tosivan"},
        {"Linux", StoreLink::Lumaset, "https://play.example/lumaset"},
        {"Android", StoreLink::Maker, "https://play.example/boxcats"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.maker + " " + c.url);
        stores->manufacturerText = c.maker;
        stores->opened.clear();
        auto b = add<StoreLinkButton>(c.which, look());
        int s0 = world->plays("ClickSE");
        press();
        EXPECT_TRUE(stores->opened.empty());  // not on the press
        EXPECT_EQ(world->plays("ClickSE"), s0 + 1);
        release();
        EXPECT_EQ(stores->opened, std::vector<std::string>{c.url});
        press();  // slid off before the lift: nothing opens
        slideOff();
        release({10, 10});
        EXPECT_EQ(stores->opened.size(), 1u);
        press();
        release();
        EXPECT_EQ(stores->opened.size(), 2u);
        b->discard();
    }
}

TEST(ShellSounds, EverySoundClassAndTheMusicHaveAFile) {
    const char* classes[] = {"ClickSE", "ponSE",  "seicouSE", "sippaiSE", "getSE",  "kusaSE", "pariSE",
                             "katyaSE", "bashiSE", "pakaSE",  "gatyaSE",  "subeSE", "jyabaSE", "dosaSE",
                             "winSE",   "dgSE",   "bikeSE",   "seiSE",    "sunaSE", "basaSE", "toriSE",
                             "moeSE",   "bikaSE", "unlSE",    "wipeSE",   "biriSE"};
    EXPECT_EQ(std::size(classes), 26u);
    for (const char* c : classes) {
        // The class name is also the file name: ClickSE maps to assets/sounds/ClickSE.ogg.
        std::string p = assetPath(std::string("assets/sounds/") + c + ".ogg");
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(p, ec), 1000u) << p;
    }
    std::error_code ec;
    EXPECT_GT(std::filesystem::file_size(resolveAsset("bgm.ogg"), ec), 100000u);
}
