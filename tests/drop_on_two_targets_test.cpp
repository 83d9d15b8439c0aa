// Drops over two targets at once in stages 17, 20 and 21. The scenes keep the cat apart from
// every other target, so the tests move the cat's feeding area onto the other target first.
#include <gtest/gtest.h>

#include "stage/cat_box.h"
#include "stage_fixture.h"
#include "stages/stage17.h"
#include "stages/stage20.h"
#include "stages/stage21.h"

using namespace bc;
using fixture::Game;

namespace {

// Puts the first held item over `target` with the cat's area moved onto it, lets one tick test
// the overlaps, and releases it.
void dropOnBoth(Game& g, const std::string& target) {
    Clip* bg = g.game()->child("bg");
    Clip* t = findUnder(bg, target);
    Clip* cat = bg->child("hMc");
    ASSERT_TRUE(t && cat);
    Vec2 c = t->bounds().centre();
    Vec2 local = bg->globalToLocal(c);
    cat->x = local.x;
    cat->y = local.y;
    ASSERT_FALSE(g.game()->itemMcList.empty());
    auto item = g.game()->itemMcList.front();
    Vec2 p = item->parent()->globalToLocal(c);
    item->x = p.x;
    item->y = p.y;
    g.tick();
    ASSERT_TRUE(item->hit(0));
    ASSERT_TRUE(item->hit(1));
    item->Endm();
}

const char* kStart = "wait-until game.bg.frame == 2 2\n";

int boardAfter(Game& g, int ticks) {
    g.tick(ticks);
    return g.at("game.gover")->currentFrame();
}

TEST(DropOnTwoTargets, Stage17RainBottleOverTheCatAndTheSownSoilPlaysBothAndEndsWithPicture24) {
    Game g;
    registerStage17();
    g.enter(17);
    ASSERT_EQ(g.play(std::string(kStart) + R"(
tap game.bg.Stage17Crate.Stage17Item55Pickup
tap game.itWin.closeBtn
tap game.rightBtn
drag game.item55mc game.bg.jimenMc
wait-until game.bg.aflag == true 30
tap game.rightBtn
tap game.bg.Stage17KusaProp
wait-until exists game.bg.majyoMc.Stage17MajyoOffer.Stage17Item57Pickup 20
tap game.bg.majyoMc.Stage17MajyoOffer.Stage17Item57Pickup
tap game.itWin.closeBtn
tap game.leftBtn
)"), 0) << g.out.str();
    dropOnBoth(g, "jimenMc");
    auto* box = dynamic_cast<CatBox*>(g.at("game.bg.dBox"));
    EXPECT_EQ(box->currentFrame(), 8);
    EXPECT_EQ(box->sf, 0);
    EXPECT_EQ(g.at("game.bg.jimenMc")->currentFrame(), 3);
    EXPECT_TRUE(g.game()->itemMcList.empty());
    EXPECT_EQ(boardAfter(g, 31), 24);
    EXPECT_EQ(box->currentFrame(), 8);
    // the grow clip's fish giver gives nothing once the try is over
    g.tick(20);
    EXPECT_TRUE(g.game()->itemMcList.empty());
}

TEST(DropOnTwoTargets, Stage20RodOverTheCatAndThePierLeavesOnceOnBothCasts) {
    const char* road = R"(
tap game.bg.Stage20Bag.Stage20Item40Pickup
tap game.itWin.closeBtn
tap game.rightBtn
tap game.bg.Stage20Bucket.Stage20Item41Pickup
tap game.itWin.closeBtn
)";
    {
        // first cast: the cat rule uses the rod up, the pier rule still makes its first step
        Game g;
        registerStage20();
        g.enter(20);
        ASSERT_EQ(g.play(std::string(kStart) + road + "expect inventory == item42mc\n"), 0) << g.out.str();
        dropOnBoth(g, "shMc");
        EXPECT_EQ(g.at("game.bg.dBox")->currentFrame(), 3);
        EXPECT_EQ(g.at("game.bg.syuMc")->currentFrame(), 2);
        EXPECT_EQ(std::get<bool>(*g.at("game.bg")->getField("cflag")), true);
        EXPECT_TRUE(g.game()->itemMcList.empty());
        EXPECT_EQ(boardAfter(g, 31), 6);
    }
    {
        // second cast: both rules use it up, it leaves the row once and the glass stays held
        Game g;
        registerStage20();
        g.enter(20);
        ASSERT_EQ(g.play(std::string(kStart) + road + R"(
tap game.rightBtn
drag game.item42mc game.bg.shMc
wait-until exists game.bg.syuMc.Stage20Item43Pickup.itemMc 25
tap game.bg.syuMc.Stage20Item43Pickup.itemMc
tap game.itWin.closeBtn
expect inventory == item42mc,item43mc
)"), 0) << g.out.str();
        dropOnBoth(g, "shMc");
        EXPECT_EQ(g.at("game.bg.syuMc")->currentFrame(), 3);
        ASSERT_EQ(g.game()->itemMcList.size(), 1u);
        EXPECT_EQ(g.game()->itemMcList[0]->className(), "item43mc");
        EXPECT_EQ(boardAfter(g, 31), 6);
        EXPECT_TRUE(g.game()->itemMcList.empty());
    }
}

TEST(DropOnTwoTargets, Stage21KeyOverTheCatAndTheClockMovesAllThreeAndEndsWithPicture22) {
    Game g;
    registerStage21();
    g.enter(21);
    ASSERT_EQ(g.play(std::string(kStart) + R"(
tap game.bg.Stage21Item48Pickup
tap game.itWin.closeBtn
tap game.rightBtn
drag game.item48mc game.bg.nmMc
wait-until game.bg.nmMc.frame == 3 40
tap game.bg.nmMc.Stage21Item49Pickup
tap game.itWin.closeBtn
tap game.rightBtn
)"), 0) << g.out.str();
    dropOnBoth(g, "tkMc");
    EXPECT_EQ(dynamic_cast<CatBox*>(g.at("game.bg.dBox"))->sf, 21);
    EXPECT_EQ(g.at("game.bg.tkMc")->currentFrame(), 2);
    EXPECT_EQ(g.at("game.bg.daiMc")->currentFrame(), 3);
    EXPECT_EQ(g.at("game.bg.man2Mc")->currentFrame(), 2);
    EXPECT_TRUE(g.game()->itemMcList.empty());
    // the food machine reaches its give before the failure end: nothing is given after the outcome
    EXPECT_EQ(boardAfter(g, 31), 22);
    EXPECT_TRUE(g.game()->itemMcList.empty());
}

} // namespace
