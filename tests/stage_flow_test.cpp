// Whole roads through the fixture stage, played by play scripts on the real root.
#include <gtest/gtest.h>

#include "stage_fixture.h"
#include "stages/tutorial.h"

using namespace bc;
using fixture::Game;

namespace {

TEST(StagePlay, RoadsThroughTheFixtureStage) {
    for (const char* file : {"stage_clear.play", "stage_failure.play", "stage_trap.play", "stage_menu.play"}) {
        Game g;
        EXPECT_EQ(g.playFile(file), 0) << file << "\n" << g.out.str();
    }
}

TEST(StagePlay, TutorialClearStoresFtAndLeadsToStageOne) {
    Game g;
    // the tutorial's form around the fixture scene, with the standard arrows and hint panel
    StageDef d = tutorialDef();
    d.scene = fixture::def().scene;
    d.rightArrow = d.leftArrow = d.hintPanel = nullptr;
    registerStage(d);
    int rc = g.play(R"(
goto t1
wait 31
expect game.rightBtn.visible == true
tap game.bg.bag.pick
tap game.itWin.closeBtn
wait-until game.itWin.frame == 1 1
)");
    ASSERT_EQ(rc, 0) << g.out.str();
    // the tutorial form keeps no view number; the right food goes straight in from the row
    g.give(itemOf<fixture::FixItemD>());
    auto item = g.game()->itemMcList.back();
    item->x = 360;
    item->y = 700;
    g.tick();
    item->Endm();
    g.tick(30);
    ASSERT_EQ(g.at("game.sc")->currentFrame(), 2);
    EXPECT_EQ(g.at("game.sc")->className(), "TutorialClearPanel");
    rc = g.play(R"(
expect store.ft == true
expect store.stc1 == missing
tap game.sc.nextBtn
expect screen == "st1"
)");
    EXPECT_EQ(rc, 0) << g.out.str();
}

TEST(StagePlay, HintPanelCountsOpeningsAcrossTries) {
    Game g;
    int rc = g.play(R"(
goto st12
wait 31
expect store.st12hint == missing
tap game.meBtn
wait 2
tap me.hintBtn
expect hint.bun.frame == 1
expect store.st12hint == 1
tap hint.closeBtn
expect store.st12hint == 1
tap game.meBtn
wait 2
tap me.hintBtn
expect hint.bun.frame == 2
expect store.st12hint == 2
tap hint.closeBtn
tap game.meBtn
tap me.reBtn
wait 31
tap game.meBtn
wait 2
tap me.hintBtn
expect hint.bun.frame == 3
expect store.st12hint == 2
tap hint.closeBtn
tap game.meBtn
wait 2
tap me.hintBtn
expect hint.bun.frame == 3
expect store.st12hint == 2
)");
    EXPECT_EQ(rc, 0) << g.out.str();
}

} // namespace
