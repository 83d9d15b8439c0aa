/*
 * Drives the album screen and the unlock clips on a headless host, with touches sent at fixed
 * stage points and time advanced by explicit ticks. A cat's state is one integer in the save store
 * under its key: a value of 1 or more counts as found, and exactly 1 also shows the badge. Unlock
 * clips raise that value to 1, a tap on the cat in the album raises it to 2, and tests read it
 * back through the store. Page slides move only on ticks, so the tests check positions both before
 * and after them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "album/album.h"
#include "album/cat_unlock.h"
#include "album/cats.h"
#include "engine/world.h"
#include "platform/null_host.h"
#include "shell/save_store.h"
#include "shell/session.h"

using namespace bc;

namespace {

// A stand-in for the app root: "select" on frame 1, the album on frame 2.
struct AlbumFixture : ::testing::Test {
    NullHost host;
    // Holds the current session; the host above outlives it, so saved files survive when reopen
    // replaces the session.
    std::unique_ptr<Session> session;
    std::shared_ptr<Clip> root;

    void SetUp() override { reopen(); }
    // A new session on what was saved (nothing when `forget`): the store is read again.
    void reopen(bool forget = false) {
        // The old session goes first, so that the new one takes its state from the host's files
        // alone.
        session.reset();
        if (forget) host.memory().files.clear();
        session = std::make_unique<Session>(host);
        root = make<Clip>("FixtureRoot", 2);
        root->label("select", 1);
        root->label("album", 2);
        // Both frames stop, so ticks leave the root on the screen the test chose.
        root->stopOn(1);
        root->stopOn(2);
        // The album is placed on frame 2 only. Going to "select" discards it and the next visit
        // gets a new one, so a pointer from open() is good for one visit.
        root->place<AlbumScreen>(2, 2, "albumMc");
        session->start(root);
    }
    World& world() { return session->world(); }
    std::shared_ptr<SaveStore> store() { return session->storePtr(); }
    void put(const std::string& key, int v) {
        store()->setInt(key, v);
        store()->flush();
    }
    AlbumScreen* open() {
        root->gotoAndStop("album");
        return album();
    }
    AlbumScreen* album() { return root->childAs<AlbumScreen>("albumMc"); }
    Clip* ss() { return album()->child("ss"); }
    float room1() { return album()->child("room1")->x; }
    float room2() { return album()->child("room2")->x; }
    // Cats 1 to 12 are children of room1 and 13 to 24 of room2, but names keep the full number:
    // the first cat of page two is "cat13".
    AlbumEntry* entry(int n) {
        return album()->child(n <= 12 ? "room1" : "room2")->childAs<AlbumEntry>("cat" + std::to_string(n));
    }
    Clip* viewer() { return album()->child("plof1Mc"); }
    void tap(Vec2 p) {
        world().touchDown(0, p);
        world().touchUp(0, p);
    }
    // There is no move between down and up, and no tick: direction has to come from the two end
    // points alone.
    void swipe(Vec2 from, Vec2 to) {
        world().touchDown(0, from);
        world().touchUp(0, to);
    }
    void ticks(int n) {
        for (int k = 0; k < n; ++k) world().tick();
    }
    static constexpr Vec2 kRight{618, 1180}, kLeft{102, 1180}, kBack{360, 1180}, kClose{660, 166};
    // Works out the card's place within its page: three columns 232 apart, rows 212 apart. Cat 5
    // gives j = 4, so column 1, row 1 and the point (360, 494). Cats 12 and 24 share a point, so a
    // tap reaches the intended cat only while its page rests at x 0.
    static Vec2 entryCentre(int n) {
        int j = (n - 1) % 12;
        return {128.f + 232 * (j % 3), 192.f + 212 * (j / 3) + 90};
    }
    void swipeLeft() { swipe({600, 700}, {150, 690}); }
    void swipeRight() { swipe({150, 700}, {600, 690}); }
};

} // namespace

TEST_F(AlbumFixture, ArrivalPlacesPageOneSetsGesturesAndMovesNothing) {
    // Starts in another mode, so that the Gesture check below shows the arrival itself sets it.
    world().inputMode = InputMode::TouchPoint;
    auto* a = open();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->p, 1);
    EXPECT_EQ(room1(), 0);
    // Page two waits one page width, 720, to the right.
    EXPECT_EQ(room2(), 720);
    EXPECT_EQ(ss()->currentFrame(), 1);
    EXPECT_TRUE(ss()->child("rightBtn")->visible);
    EXPECT_FALSE(ss()->child("leftBtn")->visible);
    EXPECT_EQ(viewer()->currentFrame(), 1);
    EXPECT_EQ(world().inputMode, InputMode::Gesture);
    EXPECT_FALSE(a->stepAttached());
    ticks(5);
    EXPECT_EQ(room1(), 0);
    EXPECT_EQ(room2(), 720);
}

TEST_F(AlbumFixture, RightArrowSlidesEasedAndArrowsChangeOnFirstTick) {
    auto* a = open();
    tap(kRight);
    EXPECT_EQ(a->p, 2);
    EXPECT_EQ(room1(), 0);  // nothing moves before the tick
    // Each tick covers 5/9 of the distance left: 720 leaves 320, then 142.22, then 63.2.
    world().tick();
    EXPECT_NEAR(room1(), -400, 0.01);
    EXPECT_NEAR(room2(), 320, 0.01);
    EXPECT_EQ(ss()->currentFrame(), 2);
    EXPECT_FALSE(ss()->child("rightBtn")->visible);
    EXPECT_TRUE(ss()->child("leftBtn")->visible);
    world().tick();
    EXPECT_NEAR(room1(), -577.78, 0.01);
    const float left[] = {63.2f, 28.1f, 12.5f, 5.5f};  // distance left after ticks 3 to 6
    for (float d : left) {
        world().tick();
        EXPECT_NEAR(room1() + 720, d, 0.1);
    }
    // Twelve ticks in all leave 720 * (4/9)^12, about 0.043, just inside the tolerance of 0.05.
    // Fewer ticks here would fail.
    ticks(6);
    EXPECT_NEAR(room1(), -720, 0.05);
    EXPECT_FLOAT_EQ(room2(), room1() + 720);
    // Back by the left arrow.
    tap(kLeft);
    EXPECT_EQ(a->p, 1);
    ticks(14);
    EXPECT_NEAR(room1(), 0, 0.05);
    EXPECT_EQ(ss()->currentFrame(), 1);
    EXPECT_EQ(world().plays("ClickSE"), 2);
}

TEST_F(AlbumFixture, SwipesPageByDirectionAndVerticalSwipesDoNothing) {
    auto* a = open();
    // 10 across against 600 up, so the vertical part decides and no slide step may be attached.
    swipe({360, 900}, {370, 300});  // straight up
    EXPECT_EQ(a->p, 1);
    EXPECT_FALSE(a->stepAttached());
    swipeLeft();
    EXPECT_EQ(a->p, 2);
    ticks(14);
    EXPECT_NEAR(room1(), -720, 0.05);
    swipeRight();
    EXPECT_EQ(a->p, 1);
    ticks(14);
    EXPECT_NEAR(room1(), 0, 0.05);
    EXPECT_EQ(viewer()->currentFrame(), 1);
}

// A request past either end changes nothing, above all it does not freeze a slide under way.
TEST_F(AlbumFixture, RequestsAtThePageLimitsChangeNothing) {
    // restX is where room1 must come to rest, and panel is the frame of the arrow panel that goes
    // with page p.
    struct Case {
        const char* name;
        std::function<void(AlbumFixture&)> act;
        int p;
        float restX;
        int panel;
    };
    const Case cases[] = {
        {"rightward swipe on page 1", [](AlbumFixture& f) { f.swipeRight(); }, 1, 0, 1},
        {"left swipe mid-slide to page 2",
         [](AlbumFixture& f) {
             f.tap(kRight);
             // Two ticks put room1 at -577.78. If the refused swipe stopped the slide, it would
             // stay there and miss -720.
             f.ticks(2);
             f.swipeLeft();
         },
         2, -720, 2},
        {"second right click before the first tick",
         [](AlbumFixture& f) {
             f.tap(kRight);
             f.album()->nextPage();  // the arrow is still shown until the tick
         },
         2, -720, 2},
        {"left swipe on page 2 at rest",
         [](AlbumFixture& f) {
             f.tap(kRight);
             f.ticks(20);
             f.swipeLeft();
         },
         2, -720, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaving for "select" discards the album of the case before, so each case starts on page
        // 1 at rest.
        root->gotoAndStop("select");
        open();
        c.act(*this);
        ticks(16);
        EXPECT_EQ(album()->p, c.p);
        EXPECT_NEAR(room1(), c.restX, 0.05);
        EXPECT_FLOAT_EQ(room2(), room1() + 720);
        EXPECT_EQ(ss()->currentFrame(), c.panel);
    }
}

TEST_F(AlbumFixture, BackLeadsToSelectKeepsGesturesAndNextVisitStartsAfresh) {
    auto* a = open();
    tap(kRight);
    // Leaves in mid-slide, so that a slide carried over to the next visit would show.
    ticks(2);
    // The shared pointer keeps the album object alive after it leaves the root, so it can still be
    // asked whether it was discarded.
    auto held = root->childPtr("albumMc");
    tap(kBack);
    EXPECT_EQ(root->currentLabel(), "select");
    EXPECT_TRUE(held->discarded());
    EXPECT_EQ(world().inputMode, InputMode::Gesture);
    swipeLeft();  // the old album's swipe handler went with it
    a = open();
    EXPECT_EQ(a->p, 1);
    EXPECT_EQ(room1(), 0);
    ticks(3);
    EXPECT_EQ(room1(), 0);
    EXPECT_EQ(ss()->currentFrame(), 1);
}

TEST_F(AlbumFixture, BackDisarmsArrowsAndItself) {
    auto* a = open();
    auto* r = ss()->child("rightBtn");
    auto* l = ss()->child("leftBtn");
    auto* b = ss()->child("backBtn");
    // A listener is looked up by event, name and owner: the arrows' belong to the album, the back
    // button's to the panel.
    ASSERT_TRUE(r->hasListener(Ev::Click, "rightBtnClick", a));
    ASSERT_TRUE(b->hasListener(Ev::Click, "backBtnClick", ss()));
    // Called directly rather than by a tap on back, which would also leave the album and take the
    // buttons along.
    static_cast<AlbumPagePanel*>(ss())->off();
    EXPECT_FALSE(r->hasListener(Ev::Click, "rightBtnClick", a));
    EXPECT_FALSE(l->hasListener(Ev::Click, "leftBtnClick", a));
    EXPECT_FALSE(b->hasListener(Ev::Click, "backBtnClick", ss()));
}

// The found look, the badge and what a tap does, by the cat's stored state.
TEST_F(AlbumFixture, EntryFollowsItsOwnStoredState) {
    struct Case {
        // The key is left unwritten for -99, which is a different case from a stored 0.
        int stored;  // -99: key missing
        int frame;
        bool badge;
        int afterTap;
        int viewerFrame;
    };
    const Case cases[] = {
        {-99, 1, false, -99, 1}, {0, 1, false, 0, 1}, {-1, 1, false, -1, 1},
        {1, 2, true, 2, 4},      {2, 2, false, 2, 4}, {3, 2, false, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Forgets the saves, so the value put by the case before cannot leak into the missing-key
        // case.
        reopen(true);
        if (c.stored != -99) put("fcat3", c.stored);
        open();
        auto* e = entry(3);
        EXPECT_EQ(e->currentFrame(), c.frame);
        EXPECT_EQ(entry(4)->currentFrame(), 1);
        if (c.frame == 2) {
            EXPECT_EQ(e->child("newMc")->visible, c.badge);
        }
        tap(entryCentre(3));
        // A profile sits on the frame one past the cat's number, so cat 3 opens frame 4; frame 1
        // is the closed viewer.
        EXPECT_EQ(viewer()->currentFrame(), c.viewerFrame);
        if (c.afterTap == -99) {
            // getInt gives 0 for a missing key, so only get can tell that the tap wrote nothing.
            EXPECT_FALSE(store()->get("fcat3").has_value());
        } else {
            EXPECT_EQ(store()->getInt("fcat3"), c.afterTap);
        }
        EXPECT_FALSE(store()->get("fcat4").has_value());
        if (c.frame == 2) {
            EXPECT_FALSE(e->child("newMc")->visible);
        }
    }
}

TEST_F(AlbumFixture, FirstTapMarksSeenAndTheBadgeStaysGoneOnLaterVisits) {
    put("fcat1", 1);
    open();
    ASSERT_TRUE(entry(1)->child("newMc")->visible);
    tap(entryCentre(1));
    EXPECT_EQ(store()->getInt("fcat1"), 2);
    EXPECT_EQ(viewer()->currentFrame(), 2);
    EXPECT_FALSE(entry(1)->child("newMc")->visible);
    tap(kClose);
    EXPECT_EQ(viewer()->currentFrame(), 1);
    reopen();  // read back from what was saved
    open();
    EXPECT_EQ(entry(1)->currentFrame(), 2);
    EXPECT_FALSE(entry(1)->child("newMc")->visible);
}

TEST_F(AlbumFixture, ProfileCoversThePageAndCloseIsArmedEachTimeItOpens) {
    for (int n : {5, 24}) put(catKey(n), 2);
    open();
    tap(entryCentre(5));
    EXPECT_EQ(viewer()->currentFrame(), 6);
    tap(entryCentre(1));  // behind the profile: no effect
    tap(kBack);
    EXPECT_EQ(root->currentLabel(), "album");
    EXPECT_EQ(viewer()->currentFrame(), 6);
    // Swipes page behind the profile; the viewer keeps its frame.
    swipeLeft();
    ticks(14);
    EXPECT_NEAR(room1(), -720, 0.05);
    EXPECT_EQ(viewer()->currentFrame(), 6);
    // The pages slide but the viewer does not, so the profile stays over the screen.
    EXPECT_EQ(viewer()->x, 0);
    // From one profile straight to another keeps the armed close panel.
    Event click;
    click.type = Ev::Click;
    // Calls the handler directly, because the open profile keeps taps from reaching the entry.
    entry(24)->st1BtnClick(click);
    EXPECT_EQ(viewer()->currentFrame(), 25);
    tap(kClose);
    EXPECT_EQ(viewer()->currentFrame(), 1);
    // Page two has been at rest since the swipe, so cat 24 is really at this point.
    tap(entryCentre(24));
    EXPECT_EQ(viewer()->currentFrame(), 25);
    auto* panel = viewer()->child("closeMc");
    ASSERT_NE(panel, nullptr);
    // Opening again after a close must arm the button anew; the tap below then uses it.
    EXPECT_TRUE(panel->child("closeBtn")->hasListener(Ev::Click, "closeBtnClick", panel));
    tap(kClose);
    EXPECT_EQ(viewer()->currentFrame(), 1);
}

TEST_F(AlbumFixture, ASwipeThatStartsAndEndsOnACatOnlyPages) {
    put("fcat2", 1);
    open();
    Vec2 c = entryCentre(2);
    // From x 400 to 320, both ends on the same card. A tap taken from it would open frame 3 and
    // store 2.
    swipe({c.x + 40, c.y}, {c.x - 40, c.y});  // leftward, inside the card
    EXPECT_EQ(album()->p, 2);
    EXPECT_EQ(viewer()->currentFrame(), 1);
    EXPECT_EQ(store()->getInt("fcat2"), 1);
}

TEST_F(AlbumFixture, FoundCountShowsOnArrival) {
    // The mix covers both found states and both pages: new and seen cats count alike.
    for (int n : {1, 7, 20}) put(catKey(n), n == 7 ? 2 : 1);
    auto* a = open();
    EXPECT_EQ(a->found, 3);
}

// ---- unlock clips ----

TEST_F(AlbumFixture, UnlockClipMarksOnlyItsOwnCatOnItsLastFrame) {
    struct Case {
        int before;  // -99: missing
        int after;
    };
    // Values below 1 become 1, while 1 and 2 stay: replaying the clip must not bring back the
    // badge of a cat already seen.
    const Case cases[] = {{-99, 1}, {0, 1}, {1, 1}, {2, 2}, {-3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        reopen(true);
        if (c.before != -99) put("fcat7", c.before);
        auto clip = make<CatUnlockClip>(7);
        root->addChild(clip);
        // The clip starts on frame 1, so 28 ticks stop one frame short of the last and the store
        // must still be as it was.
        ticks(28);  // frame 29
        EXPECT_EQ(clip->currentFrame(), 29);
        EXPECT_EQ(store()->getInt("fcat7"), c.before == -99 ? 0 : c.before);
        world().tick();
        EXPECT_EQ(clip->currentFrame(), 30);
        EXPECT_FALSE(clip->isPlaying());
        // A second store on the same host reads only what was written out, not values the
        // session's store still holds in memory.
        SaveStore saved(host.saves(), kAppId);  // flushed: what was saved holds it
        EXPECT_EQ(saved.getInt("fcat7"), c.after);
        EXPECT_FALSE(saved.get("fcat8").has_value());
        // The clip holds its last frame instead of looping.
        ticks(3);
        EXPECT_EQ(clip->currentFrame(), 30);
        clip->discard();
    }
}

TEST_F(AlbumFixture, UnlockClipTakenAwayEarlyChangesNothing) {
    auto holder = make<Clip>("Box", 2);
    holder->stopOn(1);
    holder->stopOn(2);
    // The clip lives on frame 2 of the box only, so sending the box to frame 1 takes it away.
    holder->place<CatUnlockClip>(2, 2, "", 7);
    root->addChild(holder);
    holder->gotoAndStop(2);
    // Frame 29, one tick before the mark would be made.
    ticks(28);
    holder->gotoAndStop(1);
    ticks(5);
    EXPECT_FALSE(store()->get("fcat7").has_value());
    // Played through, the album shows the cat as found and new.
    holder->gotoAndStop(2);
    // A full run takes 29 ticks from frame 1 to frame 30.
    ticks(29);
    EXPECT_EQ(store()->getInt("fcat7"), 1);
    open();
    EXPECT_EQ(entry(7)->currentFrame(), 2);
    EXPECT_TRUE(entry(7)->child("newMc")->visible);
}

TEST(AlbumCats, TwentyFourDifferentNamedCatsWithLines) {
    std::set<std::string> names;
    for (int n = 1; n <= kCatCount; ++n) {
        const CatInfo& c = catInfo(n);
        EXPECT_GT(std::strlen(c.line), 10u);
        names.insert(c.name);
        EXPECT_EQ(catKey(n), "fcat" + std::to_string(n));
    }
    // The set drops duplicates, so a full size means no two cats share a name.
    EXPECT_EQ(names.size(), size_t(kCatCount));
}
