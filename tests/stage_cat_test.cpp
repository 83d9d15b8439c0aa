// Every stage shows one cat throughout: stage N (1..24) draws album cat N in its intro, its cat
// box, its menu, its clear panel and its failure pictures; the tutorial and stage 25 keep their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <functional>

#include "album/cat_unlock.h"
#include "album/cats.h"
#include "stage/cat_box.h"
#include "stage/failure_lines.h"
#include "stage/panels.h"
#include "stage/stage_cat.h"
#include "stage_fixture.h"
#include "stages/register.h"

using namespace bc;
using fixture::Game;

namespace {

bool onDisk(const std::string& rel) { return std::filesystem::exists(std::string(BOXCATS_SOURCE_DIR "/") + rel); }

std::string catDir(int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "assets/cats/cat%02d/", n);
    return buf;
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// Picture paths of a clip on one of its frames.
std::vector<std::string> picturesOn(const Clip& c, int frame) {
    std::vector<std::string> r;
    for (auto& d : c.drawables())
        if (d.kind == Drawable::Picture && d.onFrame(frame)) r.push_back(d.path);
    return r;
}

void walk(Clip* c, const std::function<void(Clip*)>& fn) {
    fn(c);
    for (auto& k : c->children()) walk(k.get(), fn);
}

// Where stage n's cat pictures live: its album cat's folder, or the shared stage-cat pictures.
std::string boxHome(int stage) { return stageCat(stage) ? catDir(stage) + "box_" : "assets/common/catbox_"; }

TEST(StageCat, EachStageDrawsItsOwnCatEverywhere) {
    Game g;
    registerStages();
    for (int n = 0; n <= 25; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        EXPECT_EQ(stageCat(n), n >= 1 && n <= 24 ? n : 0);
        const std::string home = boxHome(n);

        // the intro's box, before the intro plays out
        g.world.root()->gotoAndStop(n == 0 ? "t1" : StageDef(n).label);
        g.tick();
        Clip* intro = g.at("game.StageIntroClip.IntroBox");
        ASSERT_TRUE(intro);
        for (auto& p : picturesOn(*intro, 1)) EXPECT_EQ(p, home + "idle.svg");
        g.tick(31);
        ASSERT_TRUE(g.game());

        // every frame of the cat box (the tutorial has a box of its own)
        Clip* box = g.at("game.bg.dBox");
        ASSERT_TRUE(box);
        for (int f = 1; f <= box->totalFrames(); ++f)
            for (auto& p : picturesOn(*box, f)) {
                EXPECT_TRUE(startsWith(p, home)) << p << " on frame " << f;
                EXPECT_TRUE(onDisk(p)) << p;
            }
        if (auto* cb = dynamic_cast<CatBox*>(box)) {
            EXPECT_EQ(cb->cat(), stageCat(n));
        } else {
            EXPECT_EQ(n, 0);
        }

        // the failure board: the stage's cat wherever its stage can reach the picture
        Clip* board = g.at("game.gover");
        ASSERT_TRUE(board);
        const auto& own = failureFrames(stageCat(n));
        for (int f = 2; f <= 25; ++f) {
            bool mine = std::find(own.begin(), own.end(), f) != own.end();
            char name[16];
            std::snprintf(name, sizeof name, "fail%02d.svg", f);
            std::string want = (mine ? catDir(n) : std::string("assets/fail/")) + name;
            auto pics = picturesOn(*board, f);
            EXPECT_NE(std::find(pics.begin(), pics.end(), want), pics.end()) << want;
            EXPECT_TRUE(onDisk(want)) << want;
            // the generator makes exactly the reachable ones
            if (stageCat(n)) {
                EXPECT_EQ(onDisk(catDir(n) + name), mine) << catDir(n) << name;
            }
        }
        // every trap already in the scene shows a picture with the stage's cat (traps that props
        // bring in later are checked from the source below)
        walk(g.at("game.bg"), [&](Clip* c) {
            if (auto* t = dynamic_cast<FailureTrigger*>(c); t && stageCat(n)) {
                EXPECT_NE(std::find(own.begin(), own.end(), t->boardFrame()), own.end())
                    << t->className() << " shows picture " << t->boardFrame();
            }
        });

        // the menu opened over the stage
        auto* menu = dynamic_cast<StageMenu*>(g.at("me"));
        ASSERT_TRUE(menu);
        menu->gotoAndStop(2);
        g.tick();
        Clip* menuCat = g.at("me.MenuCat");
        ASSERT_TRUE(menuCat);
        EXPECT_EQ(picturesOn(*menuCat, 1), std::vector<std::string>{home + "idle.svg"});
        menu->onClose();
        g.tick();

        // the clear panel (stage 25's finale has its own)
        if (n != 25) {
            g.at("game.sc")->gotoAndStop(2);
            g.tick();
            Clip* cat = g.at("game.sc.instMc");
            ASSERT_TRUE(cat);
            EXPECT_EQ(picturesOn(*cat, 1), std::vector<std::string>{home + "happy.svg"});
        }

        // the success frame: the unlock clip names the same cat
        if (auto* cb = dynamic_cast<CatBox*>(box); cb && stageCat(n)) {
            cb->gotoAndStop(2);
            g.tick();
            int unlocked = 0;
            walk(cb, [&](Clip* c) {
                if (auto* u = dynamic_cast<CatUnlockClip*>(c)) unlocked = u->cat();
            });
            EXPECT_EQ(unlocked, n);
        }
    }
}

// The failure pictures a stage's own source can reach: wrongFood(sf) shows sf + 1, a trap its
// board frame. Each must have a picture with the stage's cat.
TEST(StageCat, EveryFailurePictureAStageNamesHasItsCat) {
    const std::regex food(R"(wrongFood\((\d+)\))"), trap(R"(FailureTrigger\("\w+", \d+, \d+, (\d+))");
    for (int n = 1; n <= 24; ++n) {
        char file[64];
        std::snprintf(file, sizeof file, BOXCATS_SOURCE_DIR "/stages/stage%02d.cpp", n);
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<int> named;
        for (std::sregex_iterator it(src.begin(), src.end(), food), end; it != end; ++it)
            named.insert(FailureBoard::boardFrame(std::stoi((*it)[1]) + 1));
        for (std::sregex_iterator it(src.begin(), src.end(), trap), end; it != end; ++it)
            named.insert(FailureBoard::boardFrame(std::stoi((*it)[1])));
        const auto& own = failureFrames(n);
        for (int f : named)
            EXPECT_NE(std::find(own.begin(), own.end(), f), own.end()) << "stage " << n << " picture " << f;
    }
}

// Each failure picture has its own line under it, and only that one.
TEST(StageCat, EachFailurePictureHasItsOwnLine) {
    FailureBoard board(3);
    std::set<std::string> seen;
    for (int f = 2; f <= 25; ++f) {
        std::vector<std::string> lines;
        for (auto& d : board.drawables())
            if (d.kind == Drawable::Text && d.onFrame(f)) lines.push_back(d.text);
        ASSERT_EQ(lines, std::vector<std::string>{failureLine(f)}) << "board frame " << f;
        EXPECT_TRUE(seen.insert(lines[0]).second) << "the line of frame " << f << " repeats";
        EXPECT_LE(lines[0].size(), 32u) << "one line under the picture: " << lines[0];
    }
    for (auto& d : board.drawables()) EXPECT_FALSE(d.kind == Drawable::Text && d.onFrame(1)) << d.text;
}

} // namespace
