/*
 * Drives a World by hand, with a manual clock and a silent audio device, and checks the clip tree,
 * timelines, events, touch input and drawing list that a game scene relies on. A test builds
 * clips, hangs them under the root, then moves things on with tick() or raw touch calls and reads
 * back frames, positions, logs or counters. Nothing advances by itself, so the number and order of
 * those calls is part of what is tested. Clips are shared pointers and listeners capture locals by
 * reference, so a listener must not fire once its test's locals are gone. Tests that need more
 * than one world, or a different audio device, build their own instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/world.h"

using namespace bc;

namespace {

// Member order matters: members are built top to bottom and destroyed in reverse, and the world is
// constructed from the clock and the audio device, so both must be declared before it.
struct Fixture : ::testing::Test {
    ManualClock clock;
    NullAudio audio;
    World world{clock, audio};
    std::shared_ptr<Clip> root = make<Clip>("Root", 10);
    void SetUp() override {
        // The root has ten frames and would play on with each tick. Holding it on frame 1 leaves
        // the clips under test as the moving parts, and lets tests about an unchanged picture tick
        // freely.
        root->stopOn(1);
        world.setRoot(root);
    }
};

// A one-frame clip with a picture, so it has a box that touches and overlap tests can find; the
// plain clips here get none unless they hold a box or are given a hit area. The rectangle starts
// at the clip's own origin, so a Box at x = 300 with width 50 covers scene x 300 to 350. The hits
// member is also registered as a named field, which the field test reads and writes.
struct Box : Clip {
    int hits = 0;
    explicit Box(float w = 100, float h = 100) : Clip("Box", 1) { picture("x.svg", {0, 0, w, h}); field("hits", &hits); }
};

} // namespace

// The first jump to 3 enters the frame and runs the script; the second finds the clip already
// there and runs nothing, so the count stays at 1. gotoAndPlay(3) also skips the script but does
// start the timeline, which the tick to frame 4 shows.
TEST_F(Fixture, FrameScriptsRunOnEntryAndNotForTheCurrentFrame) {
    int runs = 0;
    auto c = make<Clip>("C", 5);
    c->script(3, [&] { ++runs; });
    c->stopOn(1);
    root->addChild(c);
    EXPECT_EQ(c->currentFrame(), 1);
    c->gotoAndStop(3);
    c->gotoAndStop(3);
    EXPECT_EQ(runs, 1);
    c->gotoAndPlay(3);  // already there: nothing runs, but it plays on
    EXPECT_EQ(runs, 1);
    world.tick();
    EXPECT_EQ(c->currentFrame(), 4);
}

// A clip with N frames starts on frame 1, so it needs N - 1 ticks to show the last one: here 1, 2,
// 3, 4 after three ticks. The fourth tick wraps round to 1.
TEST_F(Fixture, UnstoppedClipReachesLastFrameAfterFramesMinusOneTicksThenLoops) {
    auto c = make<Clip>("C", 4);
    root->addChild(c);
    world.tick();  // born this tick? no: born before, so it advances
    world.tick();
    world.tick();
    EXPECT_EQ(c->currentFrame(), 4);
    world.tick();
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(Fixture, ClipBornDuringTickWaitsForNextTick) {
    auto holder = make<Clip>("H", 3);
    // The kid is placed on frame 2 alone. The tick that brings the holder there creates it, and
    // that same tick must not advance it too, or it would show frame 2 and its first frame would
    // never be seen.
    holder->place<Clip>(2, 2, "kid", "Kid", 5);
    root->addChild(holder);
    world.tick();  // holder to 2, kid born at frame 1
    ASSERT_NE(holder->child("kid"), nullptr);
    EXPECT_EQ(holder->child("kid")->currentFrame(), 1);
}

// A placement covers a range of holder frames. Moving within the range keeps the same object with
// its state, leaving it discards the object, and coming back builds a fresh one on frame 1.
TEST_F(Fixture, PlacementSpansKeepDiscardAndRecreate) {
    auto h = make<Clip>("H", 6);
    h->stopOn(1);
    h->place<Clip>(2, 4, "span", "Span", 3);
    h->place<Clip>(5, 5, "single", "Single", 3);
    root->addChild(h);
    EXPECT_EQ(h->child("span"), nullptr);
    h->gotoAndStop(2);
    Clip* first = h->child("span");
    ASSERT_NE(first, nullptr);
    first->gotoAndStop(3);
    h->gotoAndStop(4);
    EXPECT_EQ(h->child("span"), first);
    EXPECT_EQ(first->currentFrame(), 3);  // keeps its state inside the span
    // Takes a share in the clip, so that discarded() can still be read after the holder has
    // dropped it; the plain pointer in first would not keep it alive.
    auto held = h->childPtr("span");
    h->gotoAndStop(5);
    EXPECT_EQ(h->child("span"), nullptr);
    EXPECT_TRUE(held->discarded());
    Clip* s1 = h->child("single");
    ASSERT_NE(s1, nullptr);
    // Going back from 5 to 3 enters the span in its middle, not on its first frame, and the child
    // must appear there as well.
    h->gotoAndStop(3);
    ASSERT_NE(h->child("span"), nullptr);
    EXPECT_EQ(h->child("span")->currentFrame(), 1);  // made anew when the span is entered again
    h->gotoAndStop(5);
    EXPECT_NE(h->child("single"), nullptr);
}

TEST_F(Fixture, ChildrenExistBeforeHolderScriptAndSeeTheirHolder) {
    auto h = make<Clip>("H", 2);
    Clip* seenHolder = nullptr;
    bool kidExisted = false;
    // This form of place takes a factory instead of a class, so the child can get its scripts
    // before it joins the holder.
    h->place(1, 2, [&] {
        auto k = make<Clip>("K", 1);
        // The script holds a plain pointer to its own clip. A shared pointer stored inside the
        // clip's own script would form a cycle and keep the clip alive for ever.
        k->script(1, [&, raw = k.get()] { seenHolder = raw->parent(); });
        return k;
    }, "k");
    h->script(1, [&, raw = h.get()] { kidExisted = raw->child("k") != nullptr; raw->stop(); });
    // No tick follows: by the time addChild returns, the frame 1 scripts of both clips must have
    // run, the child knowing its holder and the holder finding its child.
    root->addChild(h);
    EXPECT_EQ(seenHolder, h.get());
    EXPECT_TRUE(kidExisted);
}

// The child is placed on holder frame 2 only, so when its script sends the holder to 3 it is
// thrown out of the tree while that script is still running. The lines after the jump still write
// x and call play() on it, so the object has to outlive its own script.
TEST_F(Fixture, ScriptThatDiscardsItsOwnClipIsSafe) {
    auto h = make<Clip>("H", 3);
    h->stopOn(1);
    h->place(2, 2, [&] {
        auto k = make<Clip>("K", 3);
        k->script(2, [raw = k.get()] { raw->parent()->gotoAndStop(3); raw->x = 5; raw->play(); });
        return k;
    }, "k");
    root->addChild(h);
    h->gotoAndStop(2);
    // Held so that the clip can be inspected after it is discarded.
    auto k = h->childPtr("k");
    world.tick();  // k goes to 2, sends holder on, is discarded inside its own script
    EXPECT_TRUE(k->discarded());
    EXPECT_EQ(h->child("k"), nullptr);
    world.tick();
    // The script called play() after the discard, yet that must not bring the clip back to life:
    // it stays on frame 2 where the script left it.
    EXPECT_EQ(k->currentFrame(), 2);  // no further advance
}

TEST_F(Fixture, HandlerRemovingItsClipDuringDispatch) {
    auto b = make<Box>();
    root->addChild(b);
    int calls = 0;
    Clip* raw = b.get();
    // The handler removes and discards its clip, then writes to it. With the test's own pointer
    // given up below, the dispatch itself has to keep the clip alive until the handler returns.
    // The second listener must then be skipped, so calls ends at 1, not 2.
    b->on(Ev::TouchEnd, "a", [&calls, raw](Event&) { ++calls; raw->removeFromParent(); raw->discard(); raw->x = 1; });
    b->on(Ev::TouchEnd, "b", [&](Event&) { ++calls; });
    b.reset();  // only the tree holds it now
    world.touchDown(0, {50, 50});
    world.touchUp(0, {50, 50});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(root->children().size(), 0u);
}

// A listener added while an event is being delivered first hears the next one. The second tap runs
// "first" again, which adds "late" under a key already in use; that adds nothing, so late ends at
// 1.
TEST_F(Fixture, ListenerAddedDuringDispatchMissesThatEvent) {
    auto b = make<Box>();
    root->addChild(b);
    int late = 0;
    b->on(Ev::TouchEnd, "first", [&](Event&) { b->on(Ev::TouchEnd, "late", [&](Event&) { ++late; }); });
    world.touchDown(0, {10, 10});
    world.touchUp(0, {10, 10});
    EXPECT_EQ(late, 0);
    world.touchDown(0, {10, 10});
    world.touchUp(0, {10, 10});
    EXPECT_EQ(late, 1);
}

// A listener is known by its event and key together. The second add under "k" is dropped, so one
// click counts once, and removing a key that was never added does nothing.
TEST_F(Fixture, DuplicateListenerAddsNothingAndMissingRemoveIsHarmless) {
    auto b = make<Box>();
    root->addChild(b);
    int n = 0;
    b->on(Ev::Click, "k", [&](Event&) { ++n; });
    b->on(Ev::Click, "k", [&](Event&) { ++n; });
    b->off(Ev::Click, "nope");
    world.touchDown(0, {10, 10});
    world.touchUp(0, {10, 10});
    EXPECT_EQ(n, 1);
}

TEST_F(Fixture, EventsBubbleToHoldersAndInvisibleTakesNoInput) {
    auto outer = make<Clip>("Outer");
    auto inner = make<Box>();
    root->addChild(outer);
    outer->addChild(inner);
    std::vector<std::string> got;
    // The event climbs from the clip that was hit to its holders, and target keeps naming the clip
    // that was hit.
    inner->on(Ev::TouchBegin, "t", [&](Event& e) { got.push_back("inner"); EXPECT_EQ(e.target, inner.get()); });
    outer->on(Ev::TouchBegin, "t", [&](Event&) { got.push_back("outer"); });
    world.touchDown(1, {20, 20});
    world.touchUp(1, {20, 20});
    EXPECT_EQ(got, (std::vector<std::string>{"inner", "outer"}));
    // Hiding a holder takes its children out of the hit test too. The result is null, not the
    // root, because the root has no area of its own.
    outer->visible = false;
    EXPECT_EQ(world.hitTest({20, 20}), nullptr);
    outer->visible = true;
    auto ghost = make<Clip>("Ghost");
    // A hit area gives a clip without a picture something to touch. The ghost is added last and so
    // lies in front of the box; alpha 0 does not let touches through to what is behind, whereas
    // visible = false does.
    ghost->hitArea({0, 0, 50, 50});
    ghost->alpha = 0;
    root->addChild(ghost);
    EXPECT_EQ(world.hitTest({20, 20}), ghost.get());  // transparent hit areas still take touches
}

// The box covers the whole 720 by 1280 scene, so both gestures begin and end on it and both count
// as clicks. The second runs from x = 600 to x = 100, a move to the left, and also gives one swipe
// with direction -1. Back in TouchPoint mode a similar long move gives a touch end and no swipe.
TEST_F(Fixture, GestureModeDeliversClicksAndSwipesButNoTouches) {
    auto b = make<Box>(720, 1280);
    root->addChild(b);
    int touches = 0, clicks = 0;
    std::vector<int> swipes;
    b->on(Ev::TouchEnd, "t", [&](Event&) { ++touches; });
    b->on(Ev::Click, "c", [&](Event&) { ++clicks; });
    world.on(Ev::Swipe, "s", b.get(), [&](Event& e) { swipes.push_back(e.direction); });
    world.inputMode = InputMode::Gesture;
    world.touchDown(0, {100, 600});
    world.touchUp(0, {100, 600});
    world.touchDown(0, {600, 600});
    world.touchMove(0, {100, 610});
    world.touchUp(0, {100, 610});
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(swipes, std::vector<int>{-1});
    world.inputMode = InputMode::TouchPoint;
    world.touchDown(0, {100, 600});
    world.touchUp(0, {600, 600});
    EXPECT_EQ(swipes.size(), 1u);
    EXPECT_EQ(touches, 1);
}

// A drag belongs to one finger and keeps the distance between finger and clip from the moment of
// the grab. Finger 1 takes b, at x = 300, at 310: the offset is 10, so moving to 410 puts b at
// 400. Lifting finger 0 must not end the drag of finger 1.
TEST_F(Fixture, TwoFingersDragTwoClipsKeepingTheirOffsets) {
    auto a = make<Box>(50, 50);
    auto b = make<Box>(50, 50);
    b->x = 300;
    root->addChild(a);
    root->addChild(b);
    a->on(Ev::TouchBegin, "d", [&](Event& e) { world.startTouchDrag(a.get(), e.touchId); });
    b->on(Ev::TouchBegin, "d", [&](Event& e) { world.startTouchDrag(b.get(), e.touchId); });
    world.touchDown(0, {10, 10});
    world.touchDown(1, {310, 20});
    world.touchMove(0, {110, 210});
    world.touchMove(1, {410, 520});
    EXPECT_FLOAT_EQ(a->x, 100);
    EXPECT_FLOAT_EQ(a->y, 200);
    EXPECT_FLOAT_EQ(b->x, 400);
    EXPECT_FLOAT_EQ(b->y, 500);
    world.touchUp(0, {110, 210});
    world.touchMove(1, {420, 520});
    EXPECT_FLOAT_EQ(b->x, 410);
    b->removeFromParent();  // a removed clip loses its drag
    world.touchMove(1, {0, 0});
    EXPECT_FALSE(world.isDragged(b.get()));
}

// The two clips have different holders, so their own coordinates can't be compared directly. With
// the holder at 100, b at -60 covers scene x 40 to 50 and meets a, which covers 0 to 50; at -40 it
// covers 60 to 70 and misses.
TEST_F(Fixture, OverlapUsesSceneBoxesOfClipAndChildren) {
    auto a = make<Box>(50, 50);
    auto holder = make<Clip>("H");
    holder->x = 100;
    auto b = make<Box>(10, 10);
    b->x = -60;
    root->addChild(a);
    root->addChild(holder);
    holder->addChild(b);
    EXPECT_TRUE(a->hitTestObject(*b));  // b is at scene x 40..50
    b->x = -40;
    EXPECT_FALSE(a->hitTestObject(*b));
    // Scale applies to the child's offset as well as to its size: 100 - 40 * 0.5 = 80, and the
    // width of 10 becomes 5.
    holder->setScale(0.5f);  // b at 80..85
    EXPECT_FALSE(a->hitTestObject(*b));
}

// A tick works in two passes. First the timelines advance through the whole tree, holder before
// child, running frame scripts; then the tick listeners are called in the same tree order. A
// listener therefore sees every clip here already on its new frame. The listener on c is added
// first but still runs last, since add order counts only within one clip.
TEST_F(Fixture, TickOrderIsDisplayOrderHolderFirstListenersInAddOrder) {
    std::vector<std::string> log;
    auto p = make<Clip>("P", 3);
    auto c = make<Clip>("C", 3);
    p->script(2, [&] { log.push_back("P2"); });
    c->script(2, [&] { log.push_back("C2"); });
    root->addChild(p);
    p->addChild(c);
    c->on(Ev::Tick, "1", [&](Event&) { log.push_back("c-tick"); });
    p->on(Ev::Tick, "1", [&](Event&) { log.push_back("p-tick1"); });
    p->on(Ev::Tick, "2", [&](Event&) { log.push_back("p-tick2"); });
    world.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"P2", "C2", "p-tick1", "p-tick2", "c-tick"}));
}

// The finger goes down on a and lifts on b, so there is no click on a. Crossing over gives one
// RollOut on a and one RollOver on b, and the second move, still inside b, repeats neither.
TEST_F(Fixture, ClickNeedsPressAndReleaseOnSameObjectAndRollOutFires) {
    auto a = make<Box>(50, 50);
    auto b = make<Box>(50, 50);
    b->x = 100;
    root->addChild(a);
    root->addChild(b);
    int aClicks = 0, aOut = 0, aOver = 0, bOver = 0;
    a->on(Ev::Click, "c", [&](Event&) { ++aClicks; });
    a->on(Ev::RollOut, "r", [&](Event&) { ++aOut; });
    a->on(Ev::RollOver, "o", [&](Event&) { ++aOver; });
    b->on(Ev::RollOver, "o", [&](Event&) { ++bOver; });
    world.touchDown(0, {10, 10});  // a press is no roll-over
    world.touchMove(0, {110, 10});
    world.touchMove(0, {120, 10});
    world.touchUp(0, {120, 10});
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(aOut, 1);
    EXPECT_EQ(aOver, 0);
    EXPECT_EQ(bOver, 1);
}

// A control hears a touch end only from the finger that went down on it and lifts over it; other
// touch ends pass it by to its holders. Clicks keep to the same rule, for every finger.
TEST_F(Fixture, ControlsActOnlyOnTheLiftOfTheFingerThatPressedThem) {
    auto panel = make<Clip>("Panel");
    // The item is added before the button and so lies behind it. A drag that ends at (50, 50) puts
    // the item under the finger, yet the lift lands on the button in front.
    auto item = make<Box>(50, 50);  // under the button, so a drag of it lifts over the button
    item->setPos(0, 300);
    auto btn = make<Box>(100, 100);
    // Marks the button as a control, which is what gives it the stricter rule for touch ends.
    btn->pressLook();
    auto other = make<Box>(50, 50);
    other->x = 200;
    root->addChild(panel);
    panel->addChild(item);
    panel->addChild(btn);
    panel->addChild(other);
    item->on(Ev::TouchBegin, "drag", [&](Event& e) { world.startTouchDrag(item.get(), e.touchId); });
    int ends = 0, clicks = 0, panelEnds = 0, lastId = -1;
    btn->on(Ev::TouchEnd, "e", [&](Event& e) { ++ends; lastId = e.touchId; }, panel.get());
    btn->on(Ev::Click, "c", [&](Event&) { ++clicks; }, panel.get());
    panel->on(Ev::TouchEnd, "e", [&](Event&) { ++panelEnds; });
    // The first point of a path is the press, the last is the lift and those between are moves. A
    // path of two points has no move at all, so the world can't rely on a move to notice that the
    // finger changed place.
    struct Case {
        const char* what;
        int id;
        std::vector<Vec2> path;  // down, moves..., up
        bool greyed;
        int ends, clicks;
    } cases[] = {
        {"pressed and lifted on it", 0, {{10, 10}, {50, 50}}, false, 1, 1},
        {"a second finger", 1, {{10, 10}, {60, 60}}, false, 1, 1},
        {"down elsewhere, lifted on it", 0, {{210, 10}, {50, 50}}, false, 0, 0},
        {"an item dragged onto it", 0, {{10, 310}, {50, 50}, {50, 50}}, false, 0, 0},
        {"slid off, lifted elsewhere", 0, {{10, 10}, {210, 10}, {210, 10}}, false, 0, 0},
        {"slid off and back on", 0, {{10, 10}, {210, 10}, {50, 50}, {50, 50}}, false, 1, 1},
        {"greyed, down elsewhere", 0, {{210, 10}, {50, 50}}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The drag case leaves the item moved and a greyed case leaves the look off, so both are
        // set again for each case along with the counters.
        item->setPos(0, 300);
        btn->setPressLookOn(!c.greyed);
        ends = clicks = panelEnds = 0;
        world.touchDown(c.id, c.path.front());
        // Written as i + 1 < size, since subtracting from an unsigned size could wrap round for a
        // short path.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) world.touchMove(c.id, c.path[i]);
        world.touchUp(c.id, c.path.back());
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(clicks, c.clicks);
        // lastId isn't reset between cases, so it means something only when this case delivered a
        // touch end.
        if (c.ends) {
            EXPECT_EQ(lastId, c.id);
        }
        // Every path ends over the button or the other box, both inside the panel, so the panel is
        // expected to hear one touch end even where the button hears none.
        bool overPanel = panel->contains(world.hitTest(c.path.back()));
        EXPECT_EQ(panelEnds, overPanel ? 1 : 0);  // the holder hears it either way
    }
}

// The system took the touch: no touch end, release, click or swipe; what it dragged stops where it
// is, its pressed look lets go, and what it went down on (with its holders) hears TouchCancel.
TEST_F(Fixture, ACancelledTouchIsNoLift) {
    auto panel = make<Clip>("Panel");
    auto btn = make<Box>(100, 100);
    btn->pressLook();
    auto item = make<Box>(50, 50);
    item->x = 200;
    root->addChild(panel);
    panel->addChild(btn);
    panel->addChild(item);
    item->on(Ev::TouchBegin, "drag", [&](Event& e) { world.startTouchDrag(item.get(), e.touchId); });
    std::vector<std::string> log;
    auto rec = [&](const char* what) {
        // The inner function outlives the call to rec, so it copies the parameter what; a
        // reference to it would dangle. The log is a local of the test and can be taken by
        // reference.
        return [&log, what](Event& e) {
            log.push_back(std::string(what) + " " + std::to_string(e.touchId) + " " + (e.target ? e.target->className() : "-"));
        };
    };
    // Listens on both clips for everything a real lift would bring. Any of these firing would add
    // an entry to the log and break the exact comparison at the end.
    for (Clip* c : {static_cast<Clip*>(btn.get()), static_cast<Clip*>(item.get())}) {
        c->on(Ev::TouchEnd, "e", rec("end"), panel.get());
        c->on(Ev::MouseUp, "u", rec("up"), panel.get());
        c->on(Ev::Click, "c", rec("click"), panel.get());
    }
    panel->on(Ev::TouchCancel, "x", rec("cancel"));
    world.on(Ev::TouchEnd, "watch", panel.get(), rec("observed"));
    world.on(Ev::Swipe, "swipe", panel.get(), rec("swipe"));

    world.touchDown(0, {210, 10});
    world.touchMove(0, {50, 50});
    // Grabbed 10 to the right of the item's left edge, so a finger at 50 puts the item at 40. The
    // cancel must leave it there, neither moving it back nor letting later moves carry it on.
    EXPECT_FLOAT_EQ(item->x, 40);
    world.touchCancel(0);
    EXPECT_FALSE(world.touchActive(0));
    EXPECT_FALSE(world.isDragged(item.get()));
    world.touchMove(0, {400, 400});
    world.touchUp(0, {50, 50});  // SDL's lift after the cancel: nothing any more
    EXPECT_FLOAT_EQ(item->x, 40);

    world.touchDown(3, {10, 10});
    EXPECT_TRUE(btn->pressed());
    world.touchCancel(3);
    EXPECT_FALSE(btn->pressed());
    // Cancelling an unknown finger must be silent, so it leaves no entry in the log.
    world.touchCancel(7);  // no such touch

    // This long move would count as a swipe if it ended in a lift. The cancel suppresses it, and
    // TouchCancel itself is still delivered in this mode although other touch events are not.
    world.inputMode = InputMode::Gesture;
    world.touchDown(0, {10, 10});
    world.touchMove(0, {400, 10});
    world.touchCancel(0);
    // Three cancels, one for each touch that was really down. The name is Box each time because
    // the item and the button are the same class.
    EXPECT_EQ(log, (std::vector<std::string>{"cancel 0 Box", "cancel 3 Box", "cancel 0 Box"}));
}

// The pressed look follows each finger that went down on the clip: on while over it, off when it
// slides off or lifts; it changes only the drawing, never the hit box or the events.
TEST_F(Fixture, PressedLookFollowsTheFingerThatWentDownOnIt) {
    auto btn = make<Box>(100, 100);
    btn->pressLook();
    // The part covers the corner where the finger goes down, so the hit clip is the part and not
    // the button. The look has to be found by going up through the holders.
    auto part = make<Box>(20, 20);  // a part of the button takes the touch for it
    btn->addChild(part);
    auto other = make<Box>(50, 50);
    other->x = 200;
    root->addChild(btn);
    root->addChild(other);
    int clicks = 0;
    btn->on(Ev::Click, "c", [&](Event&) { ++clicks; });

    world.touchDown(0, {10, 10});
    EXPECT_TRUE(btn->pressed());
    EXPECT_EQ(fieldToString(*btn->getField("pressed")), "true");
    // While the button is drawn smaller, a point near its far corner must still hit it. If the hit
    // box shrank along, a finger near the edge would slide off by the act of pressing.
    EXPECT_EQ(world.hitTest({99, 99}), btn.get());  // the hit box keeps its size
    world.buildDisplayList();
    EXPECT_LT(world.displayList().front().m.a, 1.f);  // drawn smaller
    world.touchMove(0, {210, 10});
    EXPECT_FALSE(btn->pressed());
    world.touchMove(0, {50, 50});
    EXPECT_TRUE(btn->pressed());
    world.touchUp(0, {50, 50});
    EXPECT_FALSE(btn->pressed());
    EXPECT_EQ(clicks, 1);
    world.buildDisplayList();
    EXPECT_FLOAT_EQ(world.displayList().front().m.a, 1.f);

    // two fingers hold it until both have gone; a finger that went down elsewhere never presses it
    world.touchDown(1, {10, 10});
    // With two fingers down the look can't be a plain on/off switch: the lift of finger 1 must
    // leave it on because finger 2 still holds the button.
    world.touchDown(2, {20, 20});
    world.touchUp(1, {10, 10});
    EXPECT_TRUE(btn->pressed());
    world.touchUp(2, {20, 20});
    EXPECT_FALSE(btn->pressed());
    world.touchDown(3, {210, 10});
    world.touchMove(3, {50, 50});
    EXPECT_FALSE(btn->pressed());
    world.touchUp(3, {50, 50});

    // turned off (a greyed button): no look, and turning it off under a finger lets go
    world.touchDown(4, {10, 10});
    // Turned off with finger 4 still down, the look must go at once and not wait for the lift.
    btn->setPressLookOn(false);
    EXPECT_FALSE(btn->pressed());
    world.touchUp(4, {10, 10});
    world.touchDown(5, {10, 10});
    EXPECT_FALSE(btn->pressed());
    world.touchUp(5, {10, 10});
    EXPECT_FALSE(other->hasPressLook());

    // a button with a pressed picture: it takes the place of the picture, the rest sinks
    auto face = make<Box>(100, 40);
    face->y = 300;
    face->text("label", "Go", {0, 0, 100, 40});
    // Under a press the picture x.svg is replaced by x_on.svg in the same place, and the other
    // drawings move down by 6, so the label goes from 300 to 306.
    face->pressLookPicture("x.svg", 6);
    root->addChild(face);
    // Rebuilds the list and writes down only what the face itself draws: kind or path, then the
    // vertical position cut to a whole number. The other boxes use the same picture, so filtering
    // by owner is needed.
    auto drawn = [&] {
        std::string out;
        world.buildDisplayList();
        for (auto& c : world.displayList())
            if (c.owner == face.get()) out += (c.d->kind == Drawable::Text ? "text@" : c.d->path + "@") + std::to_string(int(c.m.ty)) + " ";
        return out;
    };
    EXPECT_EQ(drawn(), "x.svg@300 text@300 ");
    world.touchDown(6, {50, 320});
    EXPECT_EQ(drawn(), "x_on.svg@300 text@306 ");
    EXPECT_EQ(world.hitTest({50, 320}), face.get());
    world.touchUp(6, {50, 320});
    EXPECT_EQ(drawn(), "x.svg@300 text@300 ");
}

TEST_F(Fixture, NamedFieldsReadAndWrite) {
    auto b = make<Box>();
    EXPECT_EQ(fieldToString(*b->getField("hits")), "0");
    // Writing by name reaches the member itself. A value of another type is refused with false,
    // and an unknown name reads as an empty optional, not as an error.
    EXPECT_TRUE(b->setField("hits", 4));
    EXPECT_EQ(b->hits, 4);
    EXPECT_FALSE(b->setField("hits", true));
    EXPECT_FALSE(b->getField("nope").has_value());
}

TEST_F(Fixture, TweenKeysInterpolatePlacedChild) {
    auto h = make<Clip>("H", 11);
    // Five ticks bring the holder from frame 1 to 6, which is (6 - 1) / (11 - 1) = 0.5 of the way
    // between the keys. So x is 50, y is 25 and scaleX, going from 1 to 2, is 1.5.
    h->place<Clip>(1, 11, "k").key(1, 0, 0).key(11, 100, 50, 2, 0, 0);
    root->addChild(h);
    for (int i = 0; i < 5; ++i) world.tick();
    Clip* k = h->child("k");
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->x, 50);
    EXPECT_FLOAT_EQ(k->y, 25);
    EXPECT_FLOAT_EQ(k->scaleX, 1.5f);
}

TEST_F(Fixture, UnchangedPictureIsNotRedrawn) {
    auto b = make<Box>();
    root->addChild(b);
    // The return value tells whether the list differs from the one built before. The first build
    // is a change, a tick that moves nothing is not, and a new x is again.
    EXPECT_TRUE(world.buildDisplayList());
    world.tick();
    EXPECT_FALSE(world.buildDisplayList());
    b->x = 3;
    EXPECT_TRUE(world.buildDisplayList());
}

// A world rests only when a tick would change nothing the player sees or hears; a resting world's
// picture stays the same however many ticks run.
TEST(Worlds, RestOnlyWhenATickWouldChangeNothingSeen) {
    // Stands for a device that tells by itself when the music has ended, so the world needn't keep
    // ticking to find out.
    struct Reporting : NullAudio {
        bool reportsMusicEnd() const override { return true; }
    };
    // a picture-less playing loop, 4 frames, moving a box within {-50, -50, 100, 100} of its place
    auto ornamentAt = [](float x) {
        auto o = make<Clip>("Orn", 4);
        // The box is 100 wide and travels from -50 to 0, so over the loop it sweeps -50 to 100,
        // which is the 150 by 150 area declared below. Placed at x = -200 the area ends at -100
        // and is off the scene; at -99 it ends at 1 and just reaches in.
        o->place<Box>(1, 4, "pic").key(1, -50, -50).key(4, 0, 0);
        o->ornament({-50, -50, 150, 150});
        o->x = x;
        return o;
    };
    // Each case prepares a fresh world and its root through set, and rests is the answer expected
    // straight afterwards.
    struct Case {
        const char* what;
        bool rests;
        std::function<void(World&, Clip&)> set;
    } cases[] = {
        {"a still tree", true, [](World&, Clip& r) { r.addChild(make<Box>()); }},
        {"a timeline playing", false, [](World&, Clip& r) { r.addChild(make<Clip>("C", 4)); }},
        {"a timeline stopped", true, [](World&, Clip& r) { r.addChild(make<Clip>("C", 4))->stop(); }},
        {"a one-frame clip playing", true, [](World&, Clip& r) { r.addChild(make<Box>())->play(); }},
        {"a tick listener", false, [](World&, Clip& r) { r.on(Ev::Tick, "t", [](Event&) {}); }},
        {"a tick listener not busy", true,
         [](World&, Clip& r) { r.onTick("t", [](Event&) {}, [] { return false; }); }},
        {"a tick listener busy", false, [](World&, Clip& r) { r.onTick("t", [](Event&) {}, [] { return true; }); }},
        {"a tick listener removed", true, [](World&, Clip& r) {
             r.on(Ev::Tick, "t", [](Event&) {});
             r.off(Ev::Tick, "t");
         }},
        {"a finger down", false, [](World& w, Clip& r) {
             r.addChild(make<Box>());
             w.touchDown(0, {50, 50});
         }},
        {"a finger lifted", true, [](World& w, Clip& r) {
             r.addChild(make<Box>());
             w.touchDown(0, {50, 50});
             w.touchUp(0, {50, 50});
         }},
        {"a finger cancelled", true, [](World& w, Clip& r) {
             r.addChild(make<Box>());
             w.touchDown(3, {50, 50});
             w.touchCancel(3);
         }},
        {"an ornament on the scene", false, [&](World&, Clip& r) { r.addChild(ornamentAt(300)); }},
        {"an ornament off the scene", true, [&](World&, Clip& r) { r.addChild(ornamentAt(-200)); }},
        {"an ornament whose reach touches the scene", false, [&](World&, Clip& r) { r.addChild(ornamentAt(-99)); }},
        {"an ornament hidden", true, [&](World&, Clip& r) { r.addChild(ornamentAt(300))->visible = false; }},
        {"an ornament with a frame script", false, [&](World&, Clip& r) {
             auto o = ornamentAt(-200);
             // Even an empty script counts. The world can't know what a script would do, so an
             // ornament that has one is ticked even when it is out of sight.
             o->script(3, [] {});
             r.addChild(o);
         }},
        {"an ornament's holder playing", false, [&](World&, Clip& r) {
             auto h = make<Clip>("H", 3);
             // The ornament is off the scene and could rest, but its holder's own three-frame
             // timeline plays and is no ornament.
             h->addChild(ornamentAt(-200));
             r.addChild(h);
         }},
        {"music whose end is awaited", false, [](World& w, Clip& r) { w.playMusic("m.ogg", 0, 1, &r, [] {}); }},
        {"music played without an end handler", true, [](World& w, Clip&) { w.playMusic("m.ogg", 0, 1, nullptr, nullptr); }},
    };
    for (auto& c : cases) {
        ManualClock clock;
        NullAudio audio;
        World w(clock, audio);
        auto r = make<Clip>("Root", 1);
        w.setRoot(r);
        c.set(w, *r);
        EXPECT_EQ(w.resting(), c.rests) << c.what;
        // Only a resting world promises a steady picture. For those the first build sets the point
        // of comparison, and after five ticks the second build must report no change.
        if (!c.rests) continue;
        w.buildDisplayList();
        for (int i = 0; i < 5; ++i) w.tick();
        EXPECT_FALSE(w.buildDisplayList()) << c.what << ": the picture changed at rest";
        EXPECT_TRUE(w.resting()) << c.what;
    }
    // a device that reports the end itself lets the world rest while it plays
    ManualClock clock;
    Reporting audio;
    World w(clock, audio);
    auto r = make<Clip>("Root", 1);
    w.setRoot(r);
    w.playMusic("m.ogg", 0, 1, r.get(), [] {});
    EXPECT_TRUE(w.resting());
    World none(clock, audio);
    EXPECT_TRUE(none.resting());  // no tree: nothing to tick
}

TEST_F(Fixture, GlobalListenersGoWithTheirOwner) {
    auto b = make<Box>();
    root->addChild(b);
    int n = 0;
    // The third argument is the owner, whose life bounds the listener's. keyDown returns true when
    // a handler called preventDefault, so after the discard the same key gives false and n stays
    // at 1.
    world.on(Ev::KeyDown, "k", b.get(), [&](Event& e) { ++n; e.preventDefault(); });
    EXPECT_TRUE(world.keyDown(Key::Back));
    b->discard();
    EXPECT_FALSE(world.keyDown(Key::Back));
    EXPECT_EQ(n, 1);
}

TEST_F(Fixture, TouchEndObserversSeeWhatAClipStopsButItsHoldersDoNot) {
    auto outer = make<Clip>("Outer");
    auto inner = make<Box>();
    root->addChild(outer);
    outer->addChild(inner);
    std::vector<std::string> got;
    inner->on(Ev::TouchEnd, "t", [&](Event& e) { got.push_back("inner"); e.stopPropagation(); });
    outer->on(Ev::TouchEnd, "t", [&](Event&) { got.push_back("outer"); });
    root->on(Ev::TouchEnd, "t", [&](Event&) { got.push_back("root"); });
    Vec2 seen;
    // World listeners for a touch end run before the clips', so the log starts with "world".
    // Stopping the event in one of the two routes has no effect on the other.
    world.on(Ev::TouchEnd, "watch", outer.get(), [&](Event& e) {
        got.push_back("world");
        seen = e.stagePos;
        e.stopPropagation();  // an observer cannot keep it from the scene either
    });
    world.touchDown(2, {20, 30});
    world.touchUp(2, {20, 30});
    EXPECT_EQ(got, (std::vector<std::string>{"world", "inner"}));
    EXPECT_EQ(seen.y, 30);
    got.clear();
    // No clip lies under this point, so the root's own listener isn't called either; the observer
    // still hears the lift and gets the position where the finger left, not where it went down.
    world.touchDown(2, {500, 500});  // over nothing at all
    world.touchUp(2, {510, 505});
    EXPECT_EQ(got, std::vector<std::string>{"world"});
    EXPECT_EQ(seen.x, 510);
    got.clear();
    // In Gesture mode touch ends aren't delivered at all, and observers are no exception.
    world.inputMode = InputMode::Gesture;
    world.touchDown(0, {20, 30});
    world.touchUp(0, {20, 30});
    EXPECT_TRUE(got.empty());
}

// A clip knows its world only through its root: two worlds in one process keep their clips, sounds
// and drags apart, and a clip taken out of a tree has none.
TEST(Worlds, ClipsReachTheirOwnWorldThroughTheRoot) {
    ManualClock clock;
    NullAudio audio;
    // Both worlds share one clock and one audio device, so what keeps their sounds apart is the
    // world's own count of plays and not the device.
    World a(clock, audio), b(clock, audio);
    auto ra = make<Clip>("RootA", 1), rb = make<Clip>("RootB", 1);
    a.setRoot(ra);
    b.setRoot(rb);
    auto inA = make<Box>();
    auto deep = make<Box>();
    ra->addChild(inA);
    inA->addChild(deep);
    auto inB = make<Box>();
    rb->addChild(inB);
    EXPECT_EQ(deep->world(), &a);
    EXPECT_EQ(inB->world(), &b);
    deep->world()->playSound("ClickSE");
    EXPECT_EQ(a.plays("ClickSE"), 1);
    EXPECT_EQ(b.plays("ClickSE"), 0);

    a.touchDown(0, {10, 10});
    a.startTouchDrag(inA.get(), 0);
    EXPECT_TRUE(a.isDragged(inA.get()));
    EXPECT_FALSE(b.isDragged(inA.get()));

    // Out of the tree: no world, and a discarded clip lets go of its drag in the world it left.
    inA->removeFromParent();
    // Taking a clip out cuts off everything below it: deep is still a child of inA but no longer
    // reaches a root with a world. Putting inA back restores the link without touching deep.
    EXPECT_EQ(deep->world(), nullptr);
    EXPECT_FALSE(deep->inTree());
    ra->addChild(inA);
    EXPECT_EQ(deep->world(), &a);
    inA->discard();
    EXPECT_FALSE(a.isDragged(inA.get()));
    EXPECT_EQ(inA->world(), nullptr);

    // A root that is replaced keeps no world.
    a.setRoot(make<Clip>("Other", 1));
    EXPECT_EQ(ra->world(), nullptr);
}
