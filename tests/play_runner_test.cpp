/*
 * Drives a play-script runner against a small scene built by hand, then checks the return code,
 * the printed report and the state left behind. The fixture owns a manual clock, the world, the
 * root clip and hooks backed by plain members, so a test can preset what a script reads and
 * inspect what it wrote. Scripts reach clips by dotted path; game clips sit on the root's second
 * frame, so most tests jump there first. A run returns 0 when its lines pass, 1 when a line fails
 * while running, and 2 when the script cannot be parsed or read.
 */
#include "driver/play_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

using namespace bc;

namespace {

// Listeners go on in frame 1: a clip under construction has no shared_ptr yet.
struct Button : Clip {
    // Registered by address through field(), so a script line such as `expect game.btn.clicks ==
    // 2` reads the live value.
    int clicks = 0;
    Button() : Clip("Button", 3) {
        fill(0xf6c85f, 1, {0, 0, 200, 100});
        field("clicks", &clicks);
        script(1, [this] {
            // Without the stop the three frames would play on with the ticks, and the frame number
            // would no longer count clicks.
            stop();
            on(Ev::Click, "c", [this](Event&) {
                ++clicks;
                // Two taps take the button from frame 1 to 3, its last. The sound and the recorded
                // call below leave marks that `expect played` and `expect called` can count.
                nextFrame();
                world()->playSound("ClickSE");
                world()->recordCall("AdService.show");
            });
        });
    }
};

// The caller picks the class name, which lets the scene set one clip's class name against
// another's instance name.
struct Box : Clip {
    Box(const std::string& cls, float w, float h) : Clip(cls, 1) { fill(0xd9a066, 1, {0, 0, w, h}); }
};

// A clip that can be dragged and remembers whether it was ever let go over its sibling "slot";
// `dropped` is never set back to false here.
struct Item : Clip {
    bool dropped = false;
    Item() : Clip("Item", 1) {
        fill(0x7cc6a4, 1, {0, 0, 80, 80});
        field("dropped", &dropped);
        script(1, [this] {
            // Binding the drag to the touch id is what lets two items follow two fingers at once.
            on(Ev::TouchBegin, "drag", [this](Event& e) { world()->startTouchDrag(this, e.touchId); });
            on(Ev::TouchEnd, "drop", [this](Event&) {
                world()->stopTouchDrag(this);
                // The slot is looked up at each drop, and an item whose parent has no such child
                // just stays undropped.
                Clip* slot = parent()->child("slot");
                if (slot && hitTestObject(*slot)) dropped = true;
            });
        });
    }
};

// The scene most scripts work on. Its registered fields cover bool, int, double and string, and
// its children are laid out so that each kind of target has an example: plain, hidden, off screen,
// covered, undrawn and throwing.
struct Game : Clip {
    bool paused = false;
    int backs = 0, swipe = 0, ticks = 0;
    double speed = 1.5;
    std::string title = "Box Cats";
    Game() : Clip("GameScreen", 1) {
        field("paused", &paused);
        field("backs", &backs);
        field("swipe", &swipe);
        field("ticks", &ticks);
        field("speed", &speed);
        field("title", &title);
        place<Button>(1, 1, "btn").at(100, 200);
        // Puts two candidates for the name "Pickup" under bg: an unnamed box of that class inside
        // the shelf, and a Decoy with that instance name beside the shelf. The shelf comes first
        // in depth-first order, so a deep search only reaches the Decoy if instance names are
        // tried before class names.
        place(1, 1, [] {
            auto bg = make<Clip>("Background", 1);
            auto shelf = make<Clip>("Shelf", 1);
            shelf->addChild(make<Box>("Pickup", 50, 50));
            bg->addChild(shelf);
            auto decoy = make<Box>("Decoy", 10, 10);
            decoy->name = "Pickup";
            bg->addChild(decoy);
            return bg;
        }, "bg");
        // Covers x 500 to 620 and y 880 to 1000. An 80 by 80 item grabbed at its centre and let go
        // at the slot's centre, 560,940, ends at 520,900 and overlaps it.
        place<Box>(1, 1, "slot", "Target", 120.f, 120.f).at(500, 880);
        place<Item>(1, 1, "item").at(100, 900);  // above the slot, so a drop lands on the item
        place<Item>(1, 1, "item2").at(300, 900);
        place<Box>(1, 1, "Target", "Marker", 10.f, 10.f).at(0, 0);  // instance name beats an earlier class name
        place<Box>(1, 1, "hidden", "Box", 50.f, 50.f).at(10, 10);
        place<Box>(1, 1, "far", "Box", 50.f, 50.f).at(2000, 10);
        place<Box>(1, 1, "under", "Box", 100.f, 100.f).at(300, 400);
        // Same place and size as "under" but placed later, so it lies on top and takes the touch
        // meant for the one below.
        place<Box>(1, 1, "cover", "Box", 100.f, 100.f).at(300, 400);
        // Never stopped, so its frame follows the ticks: frame 4 after three of them. It draws
        // nothing, which also makes it the example of a clip that cannot be tapped.
        place<Clip>(1, 1, "timer", "Timer", 10);
        place<Box>(1, 1, "bomb", "Bomb", 50.f, 50.f).at(600, 1100);
        script(1, [this] {
            stop();
            child("hidden")->visible = false;
            auto w = world();
            w->on(Ev::KeyDown, "back", this, [this](Event& e) { ++backs; e.preventDefault(); });
            w->on(Ev::Deactivate, "d", this, [this](Event&) { paused = true; });
            w->on(Ev::Activate, "a", this, [this](Event&) { paused = false; });
            // The direction is -1 for a left swipe and 1 for a right one, so 0 means that no swipe
            // has arrived.
            w->on(Ev::Swipe, "s", this, [this](Event& e) { swipe = e.direction; });
            on(Ev::Tick, "t", [this](Event&) { ++ticks; });
            // Throws from inside a listener, so a test can check that the exception turns into a
            // failed script line and does not escape the runner.
            child("bomb")->on(Ev::Click, "boom", [](Event&) { throw std::runtime_error("boom"); });
        });
    }
};

// Two labelled frames that both stop. The start button lives only on the first and the game only
// on the second, so a path beginning with "game" resolves only once the root has moved on.
struct Root : Clip {
    Root() : Clip("Root", 2) {
        label("home", 1);
        label("game", 2);
        stopOn(1);
        stopOn(2);
        place<Button>(1, 1, "startBtn").at(260, 600);
        place<Game>(2, 2, "game");
        script(1, [this] {
            child("startBtn")->on(Ev::Click, "go", [this](Event&) { gotoAndStop("game"); });
        });
    }
};

// gtest builds a new fixture for each test, so nothing carries over between tests. Within one
// test, several run() calls share the same world, clock and store.
struct PlayTest : ::testing::Test {
    ManualClock clock;
    NullAudio audio;
    // Declared after the clock and the audio because members are built in order of declaration and
    // the world is built from those two.
    World world{clock, audio};
    std::shared_ptr<Root> root = make<Root>();
    std::map<std::string, FieldValue> store;
    std::vector<std::string> held;
    std::vector<std::string> shots;
    bool shotOk = true;
    // Stays -1 until the hook is called, so a test can tell "never set" from 0 for down and 1 for
    // up.
    int network = -1;
    PlayHooks hooks;
    std::ostringstream out;

    void SetUp() override {
        world.setRoot(root);
        hooks.storeGet = [this](const std::string& k) -> std::optional<FieldValue> {
            auto it = store.find(k);
            // An unknown key gives no value, which scripts see as `missing`.
            if (it == store.end()) return std::nullopt;
            return it->second;
        };
        hooks.storeSet = [this](const std::string& k, const FieldValue& v) {
            store[k] = v;
            return std::string();
        };
        hooks.setNetwork = [this](bool up) { network = up; };
        hooks.screenshot = [this](const std::string& f) {
            // The name is recorded even when shotOk makes the hook report failure.
            shots.push_back(f);
            return shotOk;
        };
        hooks.inventory = [this] { return held; };
    }
    // Empties the stream first, so `out` holds the report of the latest run only. The world is not
    // reset, and reports name the script "t.play".
    int run(const std::string& text) {
        out.str("");
        return runPlayText(world, clock, text, "t.play", hooks, out);
    }
    Game& game() { return *root->childAs<Game>("game"); }
};

} // namespace

TEST_F(PlayTest, PathsByInstanceNameThenClassNameAndDeep) {
    root->gotoAndStop("game");
    Clip* g = root->child("game");
    Clip* bg = g->child("bg");
    EXPECT_EQ(findPath(root.get(), "game"), g);
    EXPECT_EQ(findPath(root.get(), "GameScreen"), g);
    EXPECT_EQ(findPath(root.get(), "game.Target"), g->child("Target"));  // not the earlier Target-class slot
    EXPECT_EQ(findPath(root.get(), "game.Target")->className(), "Marker");
    EXPECT_EQ(findPath(root.get(), "game.Background"), bg);
    // The shelf was added first and has no instance name, so this step can only match on its
    // class.
    EXPECT_EQ(findPath(root.get(), "game.bg.Shelf"), bg->children()[0].get());
    EXPECT_EQ(findPath(root.get(), "game.bg.Shelf.Pickup")->className(), "Pickup");
    // A single dot looks at direct children only: the game has clips of class Box, but bg itself
    // has none.
    EXPECT_EQ(findPath(root.get(), "game.bg.Box"), nullptr);
    // `..` searches below: instance names first, then class names, depth first.
    EXPECT_EQ(findPath(root.get(), "game.bg..Pickup")->className(), "Decoy");
    EXPECT_EQ(findPath(root.get(), "..Shelf"), bg->children()[0].get());
    // The deep search applies to the step right after `..` only. Once the shelf is found, Pickup
    // must be its direct child, so the Decoy is not considered.
    EXPECT_EQ(findPath(root.get(), "game..Shelf.Pickup")->className(), "Pickup");
    EXPECT_EQ(findPath(root.get(), "game.Box"), g->child("hidden"));  // first of its class
    // A malformed or unmatched path gives null, never the nearest clip that did match.
    for (const char* bad : {"", "game.", "game...bg", ".game", "game.nope", "nope"})
        EXPECT_EQ(findPath(root.get(), bad), nullptr) << bad;
    // A clip without an instance name is written by its class, so the path that comes out finds
    // the same clip again.
    EXPECT_EQ(pathOf(findPath(root.get(), "game.bg.Shelf.Pickup")), "game.bg.Shelf.Pickup");
    EXPECT_EQ(pathOf(root.get()), "(root)");
}

TEST_F(PlayTest, TapsDragsAndExpectationsDriveTheScene) {
    // Three clicks happen in all, one on startBtn and two on game.btn, hence the counts of 3 for
    // the sound and the call although btn.clicks is 2. The comparisons also show that a word may
    // be quoted or bare, that 2 equals 2.0 and that false equals 0.
    int rc = run(R"(# from home into the game
expect screen == "home"
expect screen != game
tap startBtn          # the start button's click sends the root on
expect screen == "game"
expect game.btn.frame == 1
tap game.btn
tap GameScreen.Button
expect game.btn.frame == 3
expect game.btn.clicks == 2
expect game.btn.clicks == 2.0
expect game.btn.clicks != 3
expect game.btn.x == 100
expect game.btn.y == 200.0
expect game.btn.alpha == 1
expect game.btn.visible == true
expect game.hidden.visible == false
expect game.btn.label == ""
expect game.timer.playing == true
expect game.title == "Box Cats"
expect game.speed == 1.5
expect game.paused == false
expect game.paused == 0
expect game.item.dropped == false
drag game.item game.slot
expect game.item.dropped == true
expect game.item2.dropped == false
expect exists game.bg..Pickup
expect missing game.nothing
expect played ClickSE == 3
expect called AdService.show == 3
expect called AdService.hide == 0
)");
    EXPECT_EQ(rc, 0) << out.str();
    // The leading comment line is not counted among the 31.
    EXPECT_EQ(out.str(), "play: 31 lines passed\n");
}

TEST_F(PlayTest, TwoFingersPressMoveRelease) {
    root->gotoAndStop("game");
    // A line without a finger number means finger 0. Finger 1 carries item2 to the slot while
    // finger 0 carries item elsewhere, so letting go of one must neither drop nor move the other.
    int rc = run(R"(press game.item
press game.item2 1
move game.slot 1
move game.under
release 1
expect game.item2.dropped == true
expect game.item.dropped == false
release
expect game.item.dropped == false
)");
    EXPECT_EQ(rc, 0) << out.str();
    Clip* item = game().child("item");
    // The centre of "under" is 350,450 and the item is 80 wide and high, so its corner lands at
    // 350 - 40 = 310 and 450 - 40 = 410.
    EXPECT_FLOAT_EQ(item->x, 310);  // grabbed at its centre, let go over under's centre
    EXPECT_FLOAT_EQ(item->y, 410);
}

TEST_F(PlayTest, AppKeysSwipesStoreNetworkInventoryAudio) {
    root->gotoAndStop("game");
    world.playSound("ClickSE");  // before the script: not counted
    world.recordCall("AdService.show");
    // 0.4f widened to double is about 0.400000006, so a strict double comparison with the script's
    // 0.4 would fail.
    world.setVolume(0.4f);
    world.playMusic("bgm.ogg", 0, 1, root.get(), nullptr);
    held = {"item20mc", "item21mc"};
    store["old"] = 7;
    world.inputMode = InputMode::Gesture;
    // Covers the lines that reach past the clips: keys, app state, swipes, audio, store, network
    // and screenshots. An inventory list may have a space after its comma.
    int rc = run(R"(key back
expect game.backs == 1
app deactivate
expect game.paused == true
app activate
expect game.paused == false
swipe left
expect game.swipe == -1
swipe right
expect game.swipe == 1
expect played ClickSE == 0
expect called AdService.show == 0
expect played bgm == 0
expect volume == 0.4
expect volume != 0.5
expect music == playing
expect quit == false
expect inventory == item20mc,item21mc
expect inventory == item20mc, item21mc
expect inventory != none
store best 3
store ratio 0.5
store seen true
store name "Tama"
expect store.best == 3
expect store.ratio == 0.5
expect store.seen == true
expect store.old == 7
expect store.never == missing
expect store.best != missing
network down
screenshot shot.png
)");
    EXPECT_EQ(rc, 0) << out.str();
    // std::get throws when the variant holds another type, so these lines check the type each
    // literal was stored as, not just its value.
    EXPECT_EQ(std::get<int>(store["best"]), 3);
    EXPECT_DOUBLE_EQ(std::get<double>(store["ratio"]), 0.5);
    EXPECT_EQ(std::get<bool>(store["seen"]), true);
    EXPECT_EQ(std::get<std::string>(store["name"]), "Tama");
    EXPECT_EQ(network, 0);
    EXPECT_EQ(shots, std::vector<std::string>{"shot.png"});

    world.stopMusic();
    world.requestQuit();
    held.clear();
    // Shows the other answer for each state: stopped music reads as `paused`, and an empty
    // inventory as `none`.
    EXPECT_EQ(run("expect music == paused\nexpect quit == true\nexpect inventory == none\nnetwork up\n"), 0)
        << out.str();
    EXPECT_EQ(network, 1);
}

// The page's query and where(): one expression alone, and what a tap would aim at.
TEST_F(PlayTest, OneExpressionAloneAndTheOnScreenPartOfAPath) {
    root->gotoAndStop("game");
    store["old"] = 7;
    held = {"item20mc"};
    // Expressions are given without the leading `expect`. A well-formed one that does not hold,
    // even for a field that does not exist, gives "false"; only input that cannot be parsed gives
    // an error.
    struct Case {
        const char* expr;
        const char* want;
    } cases[] = {
        {"screen == game", "true"},
        {"screen == \"home\"", "false"},
        {"game.backs == 0", "true"},
        {"exists game.bg..Pickup", "true"},
        {"missing game.nope", "true"},
        {"store.old == 7", "true"},
        {"store.never == missing", "true"},
        {"inventory == item20mc", "true"},
        {"music == playing", "false"},
        {"game.bg.nofield == 1", "false"},
    };
    for (auto& c : cases) EXPECT_EQ(evalPlayExpr(world, hooks, c.expr), c.want) << c.expr;
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    for (const char* bad : {"", "screen", "screen = game", "expect screen == game", "exists"})
        EXPECT_EQ(evalPlayExpr(world, hooks, bad).rfind("error: ", 0), 0u) << bad;

    auto btn = onScreenPart(world, "game.btn");
    // The lines below dereference the result, so the test has to stop here if there is none.
    ASSERT_TRUE(btn);
    EXPECT_FLOAT_EQ(btn->x, 100);
    EXPECT_FLOAT_EQ(btn->y, 200);
    EXPECT_FLOAT_EQ(btn->w, 200);
    EXPECT_FLOAT_EQ(btn->h, 100);
    EXPECT_FALSE(onScreenPart(world, "game.hidden"));  // not visible
    EXPECT_FALSE(onScreenPart(world, "game.far"));     // wholly off screen
    EXPECT_FALSE(onScreenPart(world, "game.nope"));
    EXPECT_FALSE(onScreenPart(world, "game..."));
}

TEST_F(PlayTest, TicksAndClockTime) {
    root->gotoAndStop("game");
    int64_t t0 = clock.now;
    // The timer starts on frame 1, so three ticks put it on frame 4.
    ASSERT_EQ(run("wait 3\nexpect game.ticks == 3\nexpect game.timer.frame == 4\n"), 0) << out.str();
    EXPECT_EQ(clock.now - t0, 100);  // 33 + 33 + 34: the fraction carries
    t0 = clock.now;
    ASSERT_EQ(run("wait 30\n"), 0);
    // Thirty ticks come to exactly one second; steps of 33 ms alone would give 990.
    EXPECT_EQ(clock.now - t0, 1000);
    game().ticks = 0;
    t0 = clock.now;
    // Milliseconds round up to whole ticks: 100 ms takes three, 1 ms still takes one more, and 0
    // takes none.
    ASSERT_EQ(run("wait-ms 100\nexpect game.ticks == 3\nwait-ms 1\nexpect game.ticks == 4\nwait-ms 0\n"), 0)
        << out.str();
    EXPECT_GE(clock.now - t0, 101);
    game().ticks = 0;
    // The last number is the most ticks to wait. A limit of 0 passes here because the condition
    // already holds.
    ASSERT_EQ(run("wait-until game.ticks == 5 10\nexpect game.ticks == 5\nwait-until game.ticks == 5 0\n"), 0)
        << out.str();
    EXPECT_EQ(game().ticks, 5);  // a wait-until that already holds does not tick
}

TEST_F(PlayTest, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    root->gotoAndStop("game");
    // Any line end counts lines alike, with or without a byte order mark before the first.
    for (const char* start : {"", "\xEF\xBB\xBF"})
        for (const char* end : {"\n", "\r\n", "\r"}) {
            // The failing line is the fourth, after a comment, a blank line and a line that
            // passes. Its surrounding spaces must be gone from the report.
            std::string script = std::string(start) + "# a comment\n\nexpect game.btn.frame == 1\n  expect game.btn.frame == 3  \nwait 1\n";
            // Advancing by the length of the new line end steps over the text just written. With
            // "\r\n" a shorter step would find the same '\n' again and never finish.
            for (size_t p = 0; (p = script.find('\n', p)) != std::string::npos; p += std::strlen(end))
                script.replace(p, 1, end);
            EXPECT_EQ(run(script), 1) << ::testing::PrintToString(script);
            EXPECT_EQ(out.str(), "t.play:4: expect game.btn.frame == 3\nexpected game.btn.frame == 3, found 1\n");
        }

    struct Case {
        const char* script;
        // Only a part of the report, searched for anywhere in it.
        const char* found;
    } cases[] = {
        {"tap game.nope", "cannot find game.nope: no \"nope\" under game"},
        {"tap game.bg..nope", "no \"nope\" anywhere under game.bg"},
        {"tap game.hidden", "game.hidden is not visible"},
        {"tap game.far", "game.far lies wholly off screen"},
        {"tap game.timer", "game.timer has nothing drawn to touch"},
        {"drag game.item game.far", "game.far lies wholly off screen"},
        {"press game.hidden 2", "game.hidden is not visible"},
        {"tap game.bomb", "error: boom"},
        {"expect game.btn.frame != 1", "expected game.btn.frame != 1, found 1"},
        {"expect game.title == Cats", "found \"Box Cats\""},
        {"expect game.speed == 2", "found 1.5"},
        {"expect game.paused == true", "found false"},
        {"expect game.btn.nofield == 1", "game.btn has no child, property or field \"nofield\" (its fields: clicks)"},
        {"expect game.bg == 1", "found game.bg, a clip"},
        {"expect game.nope.frame == 1", "found no \"nope\" under game"},
        {"expect exists game.nope", "expected game.nope to exist, found no \"nope\" under game"},
        {"expect missing game.btn", "expected game.btn to be missing, found game.btn (Button)"},
        {"expect screen == home", "expected screen == home, found \"game\""},
        {"expect store.never == 1", "found missing"},
        {"expect store.never != missing", "found missing"},
        {"expect inventory == item20mc", "expected inventory == item20mc, found none"},
        {"expect played ClickSE == 1", "found 0"},
        {"expect called AdService.show != 0", "found 0"},
        {"expect volume == 0.5", "found 1"},
        {"expect music == playing", "found paused"},
        {"expect quit == true", "found false"},
        {"wait-until game.btn.frame == 2 3", "expected game.btn.frame == 2 within 3 ticks, found 1"},
        {"goto nowhere", "the root has no frame label \"nowhere\""},
        {"release 1", "finger 1 is not down"},
        {"move game.slot", "finger 0 is not down (press first)"},
        {"press game.item\ntap game.btn", "finger 0 is already down (release it first)"},
        {"dump game.nope", "cannot find game.nope"},
        {"tap game.\x1b[2Jx\x07", "cannot find game.?[2Jx?: no \"?[2Jx?\" under game"},  // no control bytes echoed
    };
    // The cases run one after another in the same world, so a new case must not rely on state that
    // an earlier one changes.
    for (auto& c : cases) {
        // The code is 1, not 2: these scripts parse and fail only when the line runs.
        EXPECT_EQ(run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.found), std::string::npos) << c.script << "\n" << out.str();
        world.touchUp(0, {0, 0});  // let go of anything a case left pressed
    }
}

TEST_F(PlayTest, MissingHooksFailCleanly) {
    // With no hook set, a line that needs one must fail and say so, instead of calling an empty
    // function.
    PlayHooks none;
    for (const char* s : {"store a 1", "expect store.a == 1", "network up", "screenshot x.png", "expect inventory == none"}) {
        std::ostringstream o;
        EXPECT_EQ(runPlayText(world, clock, s, "n.play", none, o), 1) << s;
        EXPECT_NE(o.str().find("in this run"), std::string::npos) << o.str();
    }
    shotOk = false;
    EXPECT_EQ(run("screenshot x.png"), 1);
    EXPECT_NE(out.str().find("could not write the screenshot x.png"), std::string::npos);
    // A file the stage needs and lacks fails the line that showed it.
    std::string missing;
    // Captures the text by reference, so the test can change the answer between runs. An empty
    // text means nothing is missing and the line passes.
    hooks.missingFile = [&] { return missing; };
    EXPECT_EQ(run("wait 1\n"), 0);
    missing = "missing picture assets/x.svg (game draws it)";
    EXPECT_EQ(run("wait 1\nwait 1\n"), 1);
    EXPECT_EQ(out.str(), "t.play:1: wait 1\nmissing picture assets/x.svg (game draws it)\n");
}

TEST_F(PlayTest, SyntaxErrorsStopBeforeAnythingRuns) {
    EXPECT_EQ(run("tap startBtn\nbogus 3\n"), 2);
    EXPECT_EQ(out.str(), "t.play:2: bogus 3\nsyntax error: unknown command \"bogus\"\n");
    EXPECT_EQ(root->currentLabel(), "home");  // line 1 never ran
    // The shape of a path is checked while parsing, so `tap game..` gives 2, whereas a well-formed
    // path to an absent clip gives 1 when it runs. Fixed words are checked then too, and `none`
    // cannot be part of an inventory list.
    for (const char* s : {"wait", "wait x", "wait 1 2", "wait -1", "wait-until game.x == 1", "wait-until 5",
                          "goto", "store k", "store k maybe", "tap", "tap game..", "tap game...x", "drag game.a",
                          "press game.a x", "release a", "swipe up", "key home", "app pause", "network sideways",
                          "expect", "expect game.btn.frame = 3", "expect game.btn.frame ==", "expect music == loud",
                          "expect quit == yes", "expect volume == high", "expect played ClickSE == many",
                          "expect played ClickSE", "expect exists", "expect exists a b", "expect store. == 1",
                          "expect screen == \"home", "expect game..btn == 1", "expect inventory == a,none",
                          "expect game.x == a b", "screenshot", "dump a b"}) {
        EXPECT_EQ(run(s), 2) << s;
        EXPECT_NE(out.str().find("syntax error: "), std::string::npos) << s << "\n" << out.str();
    }
    // A bad line is echoed in a short printable part: no control byte reaches the terminal, and a
    // megabyte line prints a few hundred bytes.
    struct Bad {
        // A std::string and not a char pointer, because one case holds a zero byte in its middle.
        std::string line;
        // The last case is a well-formed path, so it fails only when run and gives 1; the others
        // are syntax errors.
        int rc;
        const char* shows;
    } bytes[] = {
        {"bogus \x1b[2J\x1b]0;title\x07", 2, "t.play:1: bogus ?[2J?]0;title?\nsyntax error: unknown command \"bogus\"\n"},
        {std::string("wait 1") + '\0' + "2", 2, "t.play:1: wait 1?2\nsyntax error: expected "},
        {"\x1b[31m 3", 2, "t.play:1: ?[31m 3\nsyntax error: unknown command \"?[31m\"\n"},
        {"expect game.title == \"" + std::string(1 << 20, 'x'), 2, "syntax error: unterminated \""},
        {"bogus" + std::string(1 << 20, 'b'), 2, "syntax error: unknown command \"bogusbbb"},
        {"tap game." + std::string(1 << 20, '\x9b'), 1, "t.play:1: tap game.???"},
    };
    for (auto& b : bytes) {
        // Only the first 40 bytes go into the trace, to keep a megabyte line out of the test log.
        SCOPED_TRACE(::testing::PrintToString(b.line.substr(0, 40)));
        EXPECT_EQ(run(b.line), b.rc);
        std::string o = out.str();
        EXPECT_NE(o.find(b.shows), std::string::npos) << o;
        // The longest inputs exceed 1,048,576 bytes, so a report under 1500 shows that every
        // echoed part was cut.
        EXPECT_LT(o.size(), 1500u);
        // Only newline and the printable range 0x20 to 0x7e may appear, so bytes such as 0x9b have
        // to be replaced as well.
        for (unsigned char c : o) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
    }
}

// `enter LABEL` runs the five steps into a stage as lines of its own, and a failing one says which.
TEST_F(PlayTest, EnterRunsTheWayIntoAStage) {
    // Fails because this Game has a single frame and one of the steps waits for frame 2. The steps
    // before it have taken effect, as the store and the label show.
    EXPECT_EQ(run("enter game\n"), 1);
    EXPECT_EQ(store["ft"], FieldValue(true));
    EXPECT_EQ(root->currentLabel(), "game");
    EXPECT_EQ(out.str(), "t.play:1: enter game: wait-until game.frame == 2 60\n"
                         "expected game.frame == 2 within 60 ticks, found 1\n");
    root->gotoAndStop("home");
    EXPECT_EQ(run("enter nowhere"), 1);
    EXPECT_NE(out.str().find("enter nowhere: goto nowhere\nthe root has no frame label"), std::string::npos) << out.str();
    PlayStepper s(world, clock, hooks, out, "s.play");
    ASSERT_EQ(s.load("wait 1\nenter game\n"), 0);
    s.step();
    // All the steps of an `enter` share the number of the line it was written on, and the source
    // text tells which step is next.
    EXPECT_EQ(s.nextLine(), 2);
    EXPECT_EQ(s.nextSource(), "enter game: store ft true");
    for (const char* bad : {"enter", "enter a b", "enter \"st1\""}) {
        EXPECT_EQ(run(bad), 2) << bad;
        EXPECT_NE(out.str().find("syntax error: usage: enter LABEL"), std::string::npos) << out.str();
    }
}

TEST_F(PlayTest, WarnsWhenAnotherObjectLiesOnTop) {
    root->gotoAndStop("game");
    // The warning does not fail the line, so the run still returns 0.
    EXPECT_EQ(run("tap game.under\n"), 0);
    EXPECT_EQ(out.str(), "t.play:1: warning: another object lies on top: game.cover\nplay: 1 lines passed\n");
    EXPECT_EQ(run("tap game.cover\n"), 0);
    EXPECT_EQ(out.str().find("warning"), std::string::npos);
    game().child("cover")->inputEnabled = false;  // touches pass through it now
    EXPECT_EQ(run("tap game.under\n"), 0);
    EXPECT_EQ(out.str().find("warning"), std::string::npos);
    auto label = make<Clip>("Label", 1);
    label->text("t", "hi", {0, 0, 100, 40});  // text takes no touches
    game().child("btn")->addChild(label);
    // The label only holds text, so the touch goes to the button beneath it and the report names
    // that clip.
    EXPECT_EQ(run("tap game.btn.Label\n"), 0);
    EXPECT_NE(out.str().find("warning: game.btn.Label takes no touches; the touch lands on game.btn"),
              std::string::npos) << out.str();
}

TEST_F(PlayTest, DumpShowsTheTree) {
    root->gotoAndStop("game");
    EXPECT_EQ(run("dump game.btn\n"), 0);
    // The frame is shown as current/total, and the bounds as x,y followed by width x height.
    EXPECT_EQ(out.str(), "btn:Button  frame 1/3 stopped  at 100,200  visible  bounds 100,200 200x100  {clicks=0}\n"
                         "play: 1 lines passed\n");
    std::string all = dumpTree(root.get());
    EXPECT_EQ(all.rfind("Root  frame 2/2 \"game\" stopped  at 0,0", 0), 0u) << all;
    EXPECT_NE(all.find("\n  game:GameScreen"), std::string::npos);
    // Each level indents by two spaces: Root 0, game 2, bg 4, Shelf 6, Pickup 8.
    EXPECT_NE(all.find("\n        Pickup  frame 1/1  at 0,0"), std::string::npos);  // no instance name: class only
    EXPECT_NE(all.find("hidden:Box  frame 1/1  at 10,10  hidden"), std::string::npos);
    EXPECT_NE(all.find("title=\"Box Cats\""), std::string::npos);
}

TEST_F(PlayTest, RunsAScriptFile) {
    std::string dir = BOXCATS_SOURCE_DIR "/tests/fixtures/";
    EXPECT_EQ(runPlayScript(world, clock, dir + "fixture_walk.play", hooks, out), 0) << out.str();
    EXPECT_EQ(game().child("item")->getField("dropped"), FieldValue(true));

    // Only a plain file of a script's size is read: a folder would pass having run nothing, a pipe
    // hang and /dev/zero fill the memory.
    std::string tmp = (std::filesystem::temp_directory_path() / "bc_play_test_XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own writable
    // buffer.
    ASSERT_TRUE(mkdtemp(tmp.data()));
    // Opening a fifo for reading normally blocks until a writer appears, and there is none here.
    ASSERT_EQ(mkfifo((tmp + "/fifo.play").c_str(), 0600), 0);
    // One byte over the limit and made of '#' alone, which would parse as a comment, so only the
    // size can get it refused.
    std::ofstream(tmp + "/huge.play") << std::string(kMaxPlayBytes + 1, '#');
    for (std::string p : {dir + "no_such.play", dir, tmp + "/fifo.play", std::string("/dev/zero"), tmp + "/huge.play"}) {
        out.str("");
        EXPECT_EQ(runPlayScript(world, clock, p, hooks, out), 2) << p;
        EXPECT_EQ(out.str(), "cannot read the play script " + p + "\n");
    }
    std::filesystem::remove_all(tmp);
}

// One line at a time: the world can be looked at between lines, and a failing line stops nothing
// but reports itself as runPlayText would.
TEST_F(PlayTest, StepperRunsOneLineAtATime) {
    PlayStepper s(world, clock, hooks, out, "s.play");
    ASSERT_EQ(s.load("# start\nwait 3\n\ntap startBtn\nexpect screen == \"home\"\nwait 1\n"), 0);
    EXPECT_EQ(s.nextLine(), 2);
    EXPECT_EQ(s.nextSource(), "wait 3");
    int64_t t0 = clock.now;
    EXPECT_EQ(s.step(), 0);
    EXPECT_EQ(clock.now - t0, 100);
    EXPECT_EQ(root->currentLabel(), "home");
    EXPECT_EQ(s.step(), 0);
    EXPECT_EQ(root->currentLabel(), "game");
    EXPECT_EQ(s.nextLine(), 5);
    EXPECT_EQ(s.step(), 1);
    EXPECT_NE(out.str().find("s.play:5: expect screen == \"home\"\nexpected screen == \"home\", found \"game\""),
              std::string::npos)
        << out.str();
    // The failed line has been used up but the last one is still waiting, and it runs as usual.
    EXPECT_FALSE(s.done());
    EXPECT_EQ(s.step(), 0);
    EXPECT_TRUE(s.done());
    // Script lines count from 1, so 0 can stand for "nothing left".
    EXPECT_EQ(s.nextLine(), 0);

    PlayStepper bad(world, clock, hooks, out, "b.play");
    EXPECT_EQ(bad.load("wait 1\nhop game\n"), 2);
    // After a failed load there is nothing to step through, not even the valid first line.
    EXPECT_TRUE(bad.done());
}
