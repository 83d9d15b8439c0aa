// The framework's blocks on the fixture stage: row, drops, givers, ends, panels, menu.
#include <gtest/gtest.h>

#include "stage_fixture.h"
#include "stages/register.h"
#include "stages/stage06.h"
#include "stages/stage09.h"
#include "stages/tutorial.h"

#include <filesystem>
#include <set>

#include "platform/sdl/paths.h"
#include "stage/container.h"
#include "stage/item_names.h"

using namespace bc;
using fixture::FixItemA;
using fixture::FixItemB;
using fixture::FixItemD;
using fixture::FixItemE;
using fixture::Game;

namespace {

Vec2 centre(Clip* c) { return c->bounds().centre(); }

void tap(Game& g, Clip* c, int id = 0) {
    Vec2 p = centre(c);
    g.world.touchDown(id, p);
    g.world.touchUp(id, p);
}

// Puts an item over a target and lets one tick test the overlap.
void hover(Game& g, InventoryItem& item, Clip* target) {
    Vec2 p = item.parent()->globalToLocal(centre(target));
    item.x = p.x;
    item.y = p.y;
    g.tick();
}

std::vector<float> rowX(StageContainer* c) {
    std::vector<float> xs;
    for (auto& it : c->itemMcList) xs.push_back(it->x);
    return xs;
}

TEST(StageRow, SlotsShiftAndTheSeventhLiesOffScreen) {
    Game g;
    g.enter();
    auto* c = g.game();
    c->setup();  // empty: nothing to do
    c->itReset();
    std::vector<std::shared_ptr<InventoryItem>> items;
    for (int i = 0; i < 7; ++i) items.push_back(g.give(itemOf<FixItemE>()));
    EXPECT_EQ(rowX(c), (std::vector<float>{80, 200, 320, 440, 560, 680, 800}));
    EXPECT_EQ(items[6]->y, 1080);
    items[1]->Endm2();
    c->setup();
    EXPECT_EQ(rowX(c), (std::vector<float>{80, 200, 320, 440, 560, 680}));
    EXPECT_EQ(c->itemMcList[1], items[2]);
    EXPECT_EQ(items[1]->parent(), nullptr);
    // an item that is not in the list is left alone
    items[1]->Endm2();
    auto stray = make<FixItemE>();
    c->addChild(stray);
    stray->Endm2();
    EXPECT_EQ(stray->parent(), c);
    c->itReset();
    EXPECT_TRUE(c->itemMcList.empty());
    EXPECT_EQ(items[6]->parent(), nullptr);
}

TEST(StageItems, ReleaseOverTwoTargetsUsesTheItemUpOnce) {
    Game g;
    g.enter();
    auto* bg = g.scene();
    bg->x = -625;  // the tree's drop area and the cat overlap nothing on screen; move them together
    auto first = g.give(itemOf<FixItemE>());
    auto a = g.give(itemOf<FixItemA>());
    auto last = g.give(itemOf<FixItemE>());
    Clip* kih = bg->child("kihMc");
    kih->x = bg->child("hMc")->x;
    kih->y = bg->child("hMc")->y - 100;
    hover(g, *a, kih);
    ASSERT_TRUE(a->hit(0));
    ASSERT_TRUE(a->hit(1));
    a->Endm();
    EXPECT_EQ(bg->child("ki")->currentFrame(), 2);
    EXPECT_EQ(bg->childAs<CatBox>("dBox")->currentFrame(), 3);
    EXPECT_EQ(bg->childAs<CatBox>("dBox")->sf, 5);
    ASSERT_EQ(g.game()->itemMcList.size(), 2u);
    EXPECT_EQ(g.game()->itemMcList[0], first);
    EXPECT_EQ(g.game()->itemMcList[1], last);
    EXPECT_EQ(rowX(g.game()), (std::vector<float>{80, 200}));
}

TEST(StageItems, GuardsKeptRulesMissingTargetsAndStaleFlags) {
    Game g;
    g.enter();
    auto* bg = g.scene();
    bg->x = -1250;
    auto b = g.give(itemOf<FixItemB>());
    Clip* shelf = bg->child("shelf");
    // released off every target: back to its slot, nothing changes
    b->x = 400;
    b->y = 300;
    g.tick();
    b->Endm();
    EXPECT_EQ(b->x, 80);
    EXPECT_EQ(shelf->currentFrame(), 1);
    // guard fails (aflag false): nothing
    hover(g, *b, shelf->child("hMc"));
    EXPECT_TRUE(b->hit(0));
    EXPECT_FALSE(b->hit(1));  // "nothere" is missing: no overlap, no crash
    b->Endm();
    EXPECT_FALSE(bg->bflag);
    EXPECT_EQ(b->x, 80);
    // guard holds: effects apply, the item stays and can act again
    bg->aflag = true;
    hover(g, *b, shelf->child("hMc"));
    b->Endm();
    EXPECT_TRUE(bg->bflag);
    EXPECT_EQ(shelf->currentFrame(), 2);
    EXPECT_EQ(g.game()->itemMcList.size(), 1u);
    bg->bflag = false;
    hover(g, *b, shelf->child("hMc"));
    b->Endm();
    EXPECT_TRUE(bg->bflag);
    // moved onto the cat and released before the next tick: acts on the last tick's flags
    bg->x = 0;
    g.tick();
    Vec2 p = centre(bg->child("hMc"));
    b->x = p.x;
    b->y = p.y;
    b->Endm();
    EXPECT_EQ(bg->child("dBox")->currentFrame(), 1);
}

TEST(StageItems, TwoFingersAndAnItemThatLeavesWhileDragged) {
    Game g;
    g.enter();
    auto* bg = g.scene();
    auto d = g.give(itemOf<FixItemD>());
    auto e = g.give(itemOf<FixItemE>());
    auto e2 = g.give(itemOf<FixItemE>());
    g.world.touchDown(1, centre(d.get()));
    g.world.touchDown(2, centre(e.get()));
    g.world.touchMove(1, {300, 500});
    g.world.touchMove(2, {500, 300});
    g.tick();
    EXPECT_NEAR(d->x, 300, 1);
    EXPECT_NEAR(e->x, 500, 1);
    // finger 2 lets go over nothing: only its item returns
    g.world.touchUp(2, {500, 300});
    EXPECT_EQ(e->x, 200);
    EXPECT_NEAR(d->x, 300, 1);
    // finger 1's item leaves the row while dragged: it loses the drag, and the finger's
    // touch end over another item does nothing
    d->Endm2();
    g.world.touchMove(1, centre(e2.get()));
    EXPECT_NEAR(d->x, 300, 1);
    Vec2 over = centre(bg->child("hMc"));
    e2->x = over.x;
    e2->y = over.y;
    g.tick();
    ASSERT_TRUE(e2->hit(0));
    g.world.touchUp(1, centre(e2.get()));
    EXPECT_EQ(bg->child("dBox")->currentFrame(), 1);
    // a tap without movement on an item lying over its target applies the rule
    tap(g, e2.get());
    EXPECT_EQ(bg->child("dBox")->currentFrame(), 4);
}

TEST(StageOutcome, OneOutcomePerTry) {
    {  // right food after a wrong one: the clear panel, never the board
        Game g;
        g.enter();
        auto* box = g.scene()->childAs<CatBox>("dBox");
        rule::wrongFood(5);
        box->gotoAndStop(3);
        box->sf = 5;
        g.tick(10);
        box->gotoAndStop(2);
        g.tick(30);
        EXPECT_EQ(g.at("game.sc")->currentFrame(), 2);
        EXPECT_EQ(g.at("game.gover")->currentFrame(), 1);
    }
    {  // two wrong foods: the second's variant; a later end clip shows nothing more
        Game g;
        g.enter();
        auto* box = g.scene()->childAs<CatBox>("dBox");
        box->gotoAndStop(3);
        box->sf = 5;
        g.tick(10);
        box->sf = 15;
        g.tick(20);
        EXPECT_EQ(g.at("game.gover")->currentFrame(), 16);
        box->gotoAndStop(2);
        g.tick(31);
        EXPECT_EQ(g.at("game.sc")->currentFrame(), 1);
        EXPECT_FALSE(g.store().get("stc13"));
    }
    {  // a trap while the success end plays: the trap's picture, no clear, no progress
        Game g;
        g.enter();
        g.scene()->child("dBox")->gotoAndStop(2);
        g.tick(5);
        tap(g, g.at("game.bg.trap.hMc"));
        g.tick(13);
        EXPECT_EQ(g.at("game.gover")->currentFrame(), 4);
        EXPECT_EQ(g.scene()->child("dBox")->currentFrame(), 5);
        g.tick(40);
        EXPECT_EQ(g.at("game.sc")->currentFrame(), 1);
        EXPECT_FALSE(g.store().get("stc13"));
    }
    {  // after Reset no giver gives: touch, timed and stage code
        Game g;
        g.enter();
        g.scene()->Reset();
        tap(g, g.at("game.bg.bag.pick"));
        EXPECT_TRUE(g.game()->itemMcList.empty());
        EXPECT_EQ(g.at("game.itWin")->currentFrame(), 1);
        g.scene()->child("ki")->gotoAndStop(3);
        g.tick(12);
        EXPECT_TRUE(g.game()->itemMcList.empty());
        EXPECT_EQ(g.give(itemOf<FixItemE>()), nullptr);
        EXPECT_FALSE(g.scene()->endTry());
    }
}

TEST(StageOutcome, NoItemOutlivesItsTry) {
    Game g;
    g.enter();
    auto held = g.give(itemOf<FixItemE>());
    auto stray = make<FixItemE>();  // bypassing the list, as a careless stage might
    g.game()->addChild(stray);
    g.game()->gotoAndStop(1);
    EXPECT_TRUE(stray->discarded());
    EXPECT_TRUE(held->discarded());
    EXPECT_TRUE(g.game()->itemMcList.empty());
    g.tick(31);
    EXPECT_EQ(g.game()->currentFrame(), 2);
    EXPECT_EQ(g.game()->children().back()->name, "gover");
}

TEST(StageOutcome, FailurePicturesAndCovers) {
    // every request names a real picture
    for (auto [in, out] : std::vector<std::pair<int, int>>{{1, 2}, {0, 2}, {-3, 2}, {2, 2}, {16, 16}, {25, 25}, {26, 25}, {99, 25}})
        EXPECT_EQ(FailureBoard::boardFrame(in), out) << in;
    Game g;
    g.enter();
    auto* box = g.scene()->childAs<CatBox>("dBox");
    box->gotoAndStop(3);  // a wrong food that set no variant
    g.tick(30);
    Clip* board = g.at("game.gover");
    ASSERT_EQ(board->currentFrame(), 2);
    bool picture = false;
    for (auto& d : board->drawables())
        if (d.kind == Drawable::Picture && d.onFrame(2) && d.path.find("assets/fail/") == 0) picture = true;
    EXPECT_TRUE(picture);
    // the board takes every touch: nothing of the scene can be tapped
    for (Vec2 p : {Vec2{140, 300}, Vec2{600, 300}, Vec2{20, 20}, Vec2{700, 1270}}) {
        Clip* h = g.world.hitTest(p);
        EXPECT_TRUE(h && board->contains(h)) << p.x << "," << p.y;
    }
    tap(g, g.at("game.bg.bell"));
    EXPECT_EQ(g.at("game.bg.bell")->currentFrame(), 1);
}

TEST(StageGivers, WindowArrowsAndVariants) {
    Game g;
    g.enter();
    auto* c = g.game();
    auto* bg = g.scene();
    Clip* win = c->child("itWin");
    // a timed give while the window is open changes the picture only
    tap(g, g.at("game.bg.bag.pick"));
    int se = g.world.plays("getSE");
    bg->child("ki")->gotoAndStop(3);
    g.tick(10);
    EXPECT_EQ(win->currentFrame(), 2);
    EXPECT_EQ(win->child("itMc")->currentFrame(), 21);
    EXPECT_EQ(g.world.plays("getSE"), se);
    EXPECT_EQ(bg->child("ki")->currentFrame(), 4);
    struct Case { int stflag; float x; bool left, right; };
    for (Case k : {Case{2, -625, true, true}, Case{3, -1250, true, false}, Case{1, 0, false, true}}) {
        bg->x = k.x;
        c->stflag = k.stflag;
        win->gotoAndStop(2);
        EXPECT_FALSE(c->child("leftBtn")->visible || c->child("rightBtn")->visible);
        tap(g, win->child("closeBtn"));
        EXPECT_EQ(win->currentFrame(), 1);
        EXPECT_EQ(c->child("leftBtn")->visible, k.left) << k.stflag;
        EXPECT_EQ(c->child("rightBtn")->visible, k.right) << k.stflag;
    }
    // arrows in their off state do not pan
    bg->Reset();
    auto* right = c->childAs<ViewArrow>("rightBtn");
    right->onTouchEnd();
    EXPECT_EQ(bg->x, 0);

    // giver variants, added to the scene at depth 2
    Game h;
    h.enter();
    auto* s = h.scene();
    bool allowed = false;
    int refused = 0;
    struct Later : ItemPickup {
        Later() : ItemPickup("Later", itemOf<FixItemE>(), 2, 3) {
            armOn(2);
            fill(0xffffff, 1, {-40, -40, 80, 80});
        }
    };
    struct Guarded : ItemPickup {
        Guarded(bool* ok, int* no) : ItemPickup("Guarded", itemOf<FixItemE>(), 2) {
            onlyIf([ok] { return *ok; }, [no] { ++*no; });
            fill(0xffffff, 1, {-40, -40, 80, 80});
        }
    };
    auto later = make<Later>();
    later->setPos(300, 150);
    s->addChild(later);
    tap(h, later.get());
    EXPECT_TRUE(h.game()->itemMcList.empty());
    later->gotoAndStop(2);
    tap(h, later.get());
    EXPECT_EQ(h.game()->itemMcList.size(), 1u);
    EXPECT_EQ(later->currentFrame(), 3);
    EXPECT_TRUE(s->itemflag);
    auto guarded = make<Guarded>(&allowed, &refused);
    guarded->setPos(500, 150);
    s->addChild(guarded);
    tap(h, guarded.get());
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(h.game()->itemMcList.size(), 1u);
    allowed = true;
    tap(h, guarded.get());
    EXPECT_EQ(h.game()->itemMcList.size(), 2u);
    tap(h, guarded.get());
    EXPECT_EQ(h.game()->itemMcList.size(), 2u);
    // the depth-4 giver answers on its child hMc
    s->x = -1250;
    c = h.game();
    h.game()->child("itWin")->gotoAndStop(1);
    tap(h, h.at("game.bg.shelf.box.pickC.hMc"));
    EXPECT_EQ(h.game()->itemMcList.back()->className(), "FixItemC");
    // an item that gives: FixItemC on the shelf becomes FixItemE
    auto cItem = h.game()->itemMcList.back();
    hover(h, *cItem, h.at("game.bg.shelf.hMc"));
    cItem->Endm();
    EXPECT_EQ(h.game()->itemMcList.back()->className(), "FixItemE");
    EXPECT_EQ(h.game()->child("itWin")->child("itMc")->currentFrame(), 35);
}

// A giver draws the picture of the item it gives on its frame 1, with the tap area its form asks.
TEST(StageGivers, ItemPictureAndTapArea) {
    struct Pick : ItemPickup {
        explicit Pick(int form) : ItemPickup("Pick", itemOf<FixItemB>(), 2) {
            const Rect r{-40, -90, 80, 80};
            if (form == 0) itemPicture(r);
            if (form == 1) itemPicture(r, 10);
            if (form == 2) itemPicture(r, 20, 15);
            if (form == 3) itemPicture(r, Rect{-70, -110, 140, 130});
        }
    };
    struct Case { int form; Rect tap; };
    for (Case k : {Case{0, {}}, Case{1, {-50, -100, 100, 100}}, Case{2, {-60, -105, 120, 110}}, Case{3, {-70, -110, 140, 130}}}) {
        SCOPED_TRACE(k.form);
        Pick p(k.form);
        const auto& d = p.drawables();
        ASSERT_EQ(d.size(), k.form == 0 ? 1u : 2u);
        EXPECT_EQ(d[0].kind, Drawable::Picture);
        EXPECT_EQ(d[0].path, "assets/items/item17.svg");  // FixItemB's picture
        EXPECT_EQ(d[0].rect.x, -40);
        EXPECT_EQ(d[0].rect.h, 80);
        EXPECT_TRUE(d[0].onFrame(1) && !d[0].onFrame(2));
        if (k.form == 0) continue;
        EXPECT_EQ(d[1].kind, Drawable::HitArea);
        EXPECT_TRUE(d[1].onFrame(1) && !d[1].onFrame(2));
        EXPECT_EQ(std::vector<float>({d[1].rect.x, d[1].rect.y, d[1].rect.w, d[1].rect.h}),
                  std::vector<float>({k.tap.x, k.tap.y, k.tap.w, k.tap.h}));
    }
}

// Stage code reads a flag or a counter of a clip through these: a missing field, a missing clip
// or a field of another kind gives the fallback (std::get would throw on a flag read as a counter).
TEST(StageScene, FieldReadersNeverThrow) {
    Clip c;
    bool b = true;
    int i = 3;
    double d = 0.5;
    std::string t = "x";
    c.field("b", &b);
    c.field("i", &i);
    c.field("d", &d);
    c.field("t", &t);
    EXPECT_EQ(intField(&c, "i"), 3);
    EXPECT_TRUE(boolField(&c, "b"));
    EXPECT_EQ(doubleField(&c, "d"), 0.5);
    EXPECT_EQ(intField(&c, "b", -1), -1);
    EXPECT_EQ(intField(&c, "d", -1), -1);
    EXPECT_EQ(intField(&c, "t", -1), -1);
    EXPECT_FALSE(boolField(&c, "i"));
    EXPECT_TRUE(boolField(&c, "i", true));
    EXPECT_EQ(doubleField(&c, "i", 2), 2);
    EXPECT_EQ(intField(&c, "none", 7), 7);
    EXPECT_EQ(intField(nullptr, "i"), 0);
    EXPECT_FALSE(boolField(nullptr, "b"));
}

// The item window names what was taken under its picture: every picture a give can show has one
// short name of its own, and a number without a picture has none.
TEST(StageGivers, EveryItemPictureHasItsName) {
    Game g;
    auto pic = make<ItemPicture>();
    g.world.root()->addChild(pic);
    std::set<std::string> seen;
    for (int n = 1; n <= kItemPictures; ++n) {
        bool given = n != 2 && n != 3 && n != 6 && n != 16;  // the pictures a give can show
        std::error_code ec;
        bool drawn = std::filesystem::exists(assetPath("assets/items/item" + std::to_string(n) + ".svg"), ec);
        const std::string& name = itemName(n);
        EXPECT_EQ(name.empty(), !drawn) << n;
        if (given) {
            EXPECT_FALSE(name.empty()) << n;
        }
        EXPECT_LE(name.size(), 26u) << name;  // one line in the window
        if (!name.empty()) {
            EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        }
        pic->gotoAndStop(n);
        EXPECT_EQ(pic->name, name) << n;
        bool shown = false;
        for (auto& d : pic->drawables())
            if (d.kind == Drawable::Text && d.id == "name") shown = d.text == name;
        EXPECT_TRUE(shown) << n;
    }
    EXPECT_EQ(itemName(20), "A tin of fish");
    EXPECT_EQ(itemName(0), "");
    EXPECT_EQ(itemName(kItemPictures + 1), "");
}

TEST(StageScene, FlagsStartEachTry) {
    Game g;
    g.enter();
    g.scene()->aflag = true;
    g.scene()->tflag = 3;
    EXPECT_EQ(g.scene()->starts, 1);
    g.game()->gotoAndStop(1);
    g.tick(31);
    EXPECT_FALSE(g.scene()->aflag);
    EXPECT_EQ(g.scene()->tflag, 0);
    EXPECT_EQ(g.scene()->starts, 1);  // a new scene, started once
    EXPECT_EQ(g.game()->stflag, 1);
    // Reset twice: the second finds nothing more to do
    auto it = g.give(itemOf<FixItemE>());
    g.scene()->Reset();
    g.scene()->Reset();
    EXPECT_TRUE(g.game()->itemMcList.empty());
    EXPECT_FALSE(g.game()->child("meBtn")->visible);
}

// A probe that keeps its listener for the test to call, whatever became of its owner.
struct HeldProbe : NetworkProbe {
    static std::vector<std::function<void(bool)>>& all() {
        static std::vector<std::function<void(bool)>> v;
        return v;
    }
    void start(std::function<void(bool)> cb) override { all().push_back(std::move(cb)); }
};

TEST(StagePanels, ProbesReportToNoOneOnceTheirOwnerIsGone) {
    Game g;
    HeldProbe::all().clear();
    g.session.services().makeProbe = [] { return std::unique_ptr<NetworkProbe>(new HeldProbe); };
    g.enter();
    // the menu: a report from an earlier opening's probe does not arm the next opening
    Clip* me = g.at("me");
    auto* menu = dynamic_cast<StageMenu*>(me);
    me->gotoAndStop(2);
    ASSERT_EQ(HeldProbe::all().size(), 1u);
    menu->onClose();
    HeldProbe::all()[0](true);
    me->gotoAndStop(2);
    EXPECT_FALSE(menu->jflag);
    HeldProbe::all()[1](true);
    g.tick();
    EXPECT_TRUE(menu->jflag);
    EXPECT_EQ(me->child("hintBtn")->alpha, 1);
    // greyed by an unreachable report, at once, the hint no longer answers: look and answer agree
    HeldProbe::all()[1](false);
    EXPECT_EQ(me->child("hintBtn")->alpha, 0.3f);
    EXPECT_FALSE(me->child("hintBtn")->hasListener(Ev::Click, "hint", me));
    HeldProbe::all()[1](true);
    EXPECT_EQ(me->child("hintBtn")->alpha, 1);
    EXPECT_TRUE(me->child("hintBtn")->hasListener(Ev::Click, "hint", me));
    menu->onClose();
    // the failure panel's probe outlives nothing: retry discards the panel, a late report is dropped
    g.scene()->child("dBox")->gotoAndStop(3);
    g.scene()->childAs<CatBox>("dBox")->sf = 9;
    g.tick(30);
    ASSERT_EQ(g.at("game.gover")->currentFrame(), 10);
    auto* panel = dynamic_cast<FailurePanel*>(g.at("game.gover.FailurePanel"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->child("reBtn")->hasListener(Ev::TouchEnd, "retry", panel));  // not before frame 30
    g.tick(29);
    EXPECT_TRUE(panel->child("reBtn")->hasListener(Ev::TouchEnd, "retry", panel));
    ASSERT_EQ(HeldProbe::all().size(), 3u);
    EXPECT_EQ(dynamic_cast<AppRoot*>(g.world.root())->count, 1);
    panel->onRetry();
    HeldProbe::all()[2](true);  // must not touch the gone panel (ASan watches)
    g.tick(31);
    EXPECT_EQ(g.at("game.gover")->currentFrame(), 1);
}

TEST(StagePanels, MenuVolumeFollowsTheSettingAtClosing) {
    struct Case { bool offAtOpen; int toggles; float during, after; };
    for (Case k : {Case{false, 0, 0, 0.4f}, Case{false, 1, 0, 0}, Case{true, 0, 0, 0}, Case{true, 1, 0, 0.4f}, Case{false, 2, 0, 0.4f}}) {
        Game g;
        SaveStore* so = &g.store();
        so->setBool("soundd", k.offAtOpen);
        so->flush();
        g.enter();
        g.world.setVolume(k.offAtOpen ? 0 : 0.4f);
        auto* menu = dynamic_cast<StageMenu*>(g.at("me"));
        menu->gotoAndStop(2);
        for (int i = 0; i < k.toggles; ++i) menu->onSound();
        EXPECT_FLOAT_EQ(g.world.volume(), k.during);
        menu->onClose();
        EXPECT_FLOAT_EQ(g.world.volume(), k.after) << k.offAtOpen << " " << k.toggles;
        EXPECT_EQ(so->getBool("soundd"), k.offAtOpen != (k.toggles % 2 == 1));
    }
}

// The containers' extra children: stage 9 holds a resting `reb`, stage 6 and the tutorial a `me`.
TEST(StagePanels, ContainerExtrasFollowTheStage) {
    Game g;
    registerStage9();
    registerStage6();
    registerTutorial();
    registerStage(fixture::def(10));
    struct Case { const char* stage; bool reb, me; };
    for (Case k : {Case{"st9", true, false}, Case{"st6", false, true}, Case{"t1", false, true}, Case{"st10", false, false}}) {
        SCOPED_TRACE(k.stage);
        g.enter(k.stage);
        auto* reb = dynamic_cast<Stage9Overlay*>(g.at("game.reb"));
        EXPECT_EQ(reb != nullptr, k.reb);
        EXPECT_EQ(g.at("game.me") != nullptr, k.me);
        if (!reb) continue;
        EXPECT_EQ(reb->parent(), g.game());
        g.tick(60);  // nothing moves it on
        EXPECT_EQ(reb->currentFrame(), 1);
        EXPECT_FALSE(reb->isPlaying());
        EXPECT_EQ(g.world.hitTest(reb->localToGlobal({0, 0})) == reb, false);
        // its reSet stores reb and shows the clear panel's buttons
        auto* sc = g.game()->childAs<ClearPanel>("sc");
        sc->gotoAndStop(2);
        sc->boff();
        ASSERT_FALSE(sc->child("home")->visible);
        reb->gotoAndStop(2);
        reb->reSet();
        EXPECT_EQ(reb->currentFrame(), 1);
        EXPECT_TRUE(g.store().getBool("reb"));
        for (const char* b : {"nextBtn", "reBtn", "home"}) EXPECT_TRUE(sc->child(b)->visible) << b;
    }
}

// The stages' own clear panels, hint keys and touch forms, as their declarations give them.
TEST(StagePanels, ClearPanelTable) {
    {
        Game g;
        registerStages();
        struct Case {
            const char* stage;
            const char* key;
            const char* next;
            bool hides, touchEnd;
            const char* hint;
            bool hintOnTouchEnd;
        };
        for (Case k : {Case{"t1", "ft", "st1", true, false, "", false}, Case{"st1", "stc2", "st2", true, false, "st1hint", false},
                       Case{"st5", "stc6", "st6", false, false, "st5hint", false},
                       Case{"st8", "stc9", "st9", true, true, "st8hint", false},
                       Case{"st19", "stc20", "st20", true, false, "st19hint", true},
                       Case{"st24", "stc25", "st25", false, false, "st24hint", false}}) {
            SCOPED_TRACE(k.stage);
            g.enter(k.stage);
            auto* p = g.game()->childAs<ClearPanel>("sc");
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->storedKey(), k.key);
            EXPECT_EQ(p->nextLabel(), k.next);
            EXPECT_EQ(p->hidesMenuButton(), k.hides);
            EXPECT_EQ(p->buttonsOnTouchEnd(), k.touchEnd);
            EXPECT_EQ(g.game()->def().hintKey, k.hint);
            EXPECT_EQ(g.game()->def().hintClosesOnTouchEnd, k.hintOnTouchEnd);
        }
    }
    // a second press on the panel does nothing
    Game g;
    g.enter();
    g.scene()->child("dBox")->gotoAndStop(2);
    g.tick(30);
    auto* sc = dynamic_cast<ClearPanel*>(g.at("game.sc"));
    ASSERT_EQ(sc->currentFrame(), 2);
    EXPECT_FALSE(g.at("game.meBtn")->visible);
    Clip* re = sc->child("reBtn");
    EXPECT_TRUE(re->hasListener(Ev::Click, "retry", sc));
    sc->reSet();
    EXPECT_FALSE(re->hasListener(Ev::Click, "retry", sc));
    EXPECT_FALSE(sc->child("home")->hasListener(Ev::Click, "home", sc));
}

} // namespace

namespace {
// A scene with nothing that arms a touch of its own.
struct BareScene : SceneRoot {
    BareScene() : SceneRoot("BareScene") {
        put<CatBox>("dBox").at(200, 600);
        put<DropArea>("hMc", Rect{120, 480, 160, 160}).at(0, 0);
    }
};
} // namespace

TEST(StageInput, ArrowsAnswerAfterTheAlbumLeftGestureModeOn) {
    Game g;
    StageDef d = fixture::def(13);
    d.scene = [] { return std::static_pointer_cast<Clip>(make<BareScene>()); };
    registerStage(d);
    g.world.inputMode = InputMode::Gesture;
    g.enter(13);
    auto* c = g.game();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->currentFrame(), 2);
    tap(g, c->child("rightBtn"));
    EXPECT_FLOAT_EQ(c->child("bg")->x, -625);
}
