// Loose pieces in a scene built for them: every form, both kinds of guard, several targets,
// the shared scene children and the timing of the overlap test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "pieces/loose_pieces.h"
#include "stage_fixture.h"

using namespace bc;
using fixture::Game;

namespace {

// A scene clip whose frames are states. `held` records how many items the row held when it
// last changed frame, which shows whether a piece left before or after its effect.
struct Prop : StageClip {
    int held = -1;
    Prop(int frames, std::vector<std::string> areas, std::vector<std::string> parts, bool playsOn = false)
        : StageClip("Prop", frames) {
        field("held", &held);
        fill(0xd9a066, 1, {-70, -70, 140, 140});
        for (int f = 1; f <= frames; ++f)
            script(f, [this, f, playsOn] {
                if (!playsOn || f == 1) stop();
                for (Clip* c = parent(); c; c = c->parent())
                    if (auto* g = dynamic_cast<StageContainer*>(c)) {
                        held = int(g->itemMcList.size());
                        break;
                    }
            });
        for (auto& a : areas) place<DropArea>(1, frames, a, Rect{-30, -30, 60, 60});
        for (auto& p : parts) place<Prop>(1, frames, p, 4, std::vector<std::string>{}, std::vector<std::string>{}).scale(0.3f);
    }
};

struct LooseCatBox : CatBox {
    int held = -1;  // as Prop's
    LooseCatBox() {
        field("held", &held);
        place<DropArea>(1, 8, "hMc", Rect{-30, -30, 60, 60});
        for (int f = 1; f <= 8; ++f)
            script(f, [this] {
                for (Clip* c = parent(); c; c = c->parent())
                    if (auto* g = dynamic_cast<StageContainer*>(c)) {
                        held = int(g->itemMcList.size());
                        break;
                    }
            });
    }
};

// Every child, drop area and flag that the 59 pieces name, on a grid of 220 x 200 cells so that
// a piece laid on one target overlaps no other.
struct LooseScene : SceneRoot, KinokoListHolder {
    bool aflag = false, bflag = false, cflag = false, dflag = false, jjflag = false, mkflag = false;
    bool hon1 = false, hon2 = false, hon3 = false, miflag = false, itemA = false, itemB = false, itemC = false;
    int y1flag = 0, y2flag = 0, y3flag = 0, y4flag = 0;

    LooseScene() : SceneRoot("LooseScene") {
        const std::vector<std::pair<const char*, bool*>> flags = {
            {"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}, {"dflag", &dflag}, {"jjflag", &jjflag},
            {"mkflag", &mkflag}, {"hon1", &hon1}, {"hon2", &hon2}, {"hon3", &hon3}, {"miflag", &miflag},
            {"itemA", &itemA}, {"itemB", &itemB}, {"itemC", &itemC}};
        for (auto& [n, p] : flags) flag(n, p);
        const std::vector<std::pair<const char*, int*>> counters = {
            {"y1flag", &y1flag}, {"y2flag", &y2flag}, {"y3flag", &y3flag}, {"y4flag", &y4flag}};
        for (auto& [n, p] : counters) flag(n, p);
        struct PropDef {
            const char* name;
            std::vector<std::string> areas, parts;
            bool playsOn = false;
        };
        const std::vector<std::string> hMc{"hMc"};
        const std::vector<PropDef> props = {
            {"youj", {}, {}}, {"hamu", {}, {}}, {"pen", hMc, {}}, {"keba", {}, {}}, {"rori", {}, {}},
            {"gaku", hMc, {}}, {"dBox2", hMc, {}}, {"rei", hMc, {}}, {"ba", {}, {}}, {"af", hMc, {}},
            {"neco", {}, {}}, {"dqn", hMc, {}}, {"hage", hMc, {}}, {"n1Mc", {"hMc", "h2Mc"}, {"hed", "body"}},
            {"n2Mc", hMc, {"hed"}}, {"n3Mc", hMc, {"hed"}}, {"huta", hMc, {"nabe"}}, {"syu", {}, {}},
            {"kishi", hMc, {}}, {"men", {}, {}}, {"deb", hMc, {}}, {"dBox3", hMc, {}}, {"mh1", {}, {}},
            {"mh2", {}, {}}, {"mew", {}, {}}, {"y1box", {}, {}}, {"y2box", {}, {}}, {"y3box", {}, {}},
            {"y4box", {}, {}}, {"kami", {}, {}, true}, {"mega", hMc, {}}, {"ybox", hMc, {}}, {"yBox", {}, {}},
            {"sen", hMc, {}}, {"g1Mc", hMc, {}}, {"g2Mc", hMc, {}}, {"g3Mc", hMc, {}}, {"oujiMc", {}, {}},
            {"dqnMc", hMc, {}},
        };
        int cell = 0;
        for (auto& p : props) {
            put(p.name, [p] { return std::static_pointer_cast<Clip>(make<Prop>(8, p.areas, p.parts, p.playsOn)); })
                .at(100.f + 220.f * float(cell % 9), 90.f + 200.f * float(cell / 9));
            ++cell;
        }
        // the cat: its box (with a drop area of its own) and its feeding area, in the last cell
        Vec2 cat{100.f + 220.f * 8, 90.f + 200.f * 4};
        put<LooseCatBox>("dBox").at(cat.x, cat.y);
        put("hMc", [] { return std::static_pointer_cast<Clip>(make<DropArea>(Rect{-30, -30, 60, 60})); })
            .at(cat.x, cat.y);
    }
};

constexpr int kLooseStage = 13;

// A stage whose scene holds every target.
struct LooseGame : Game {
    LooseGame() {
        StageDef d(kLooseStage);
        d.scene = [] { return std::static_pointer_cast<Clip>(make<LooseScene>()); };
        d.hints = {"a", "b", "c"};
        registerStage(d);
        enter(kLooseStage);
    }
    LooseScene* bg() const { return game()->childAs<LooseScene>("bg"); }
    Clip* find(const std::string& path) const { return bg()->find(path); }
    std::shared_ptr<InventoryItem> hold(const std::string& cls) {
        auto mk = loosePiece(cls);
        EXPECT_TRUE(mk) << cls;
        return game()->giveItem(mk, bg());
    }
    bool held(const std::shared_ptr<InventoryItem>& p) const {
        auto& l = game()->itemMcList;
        return std::find(l.begin(), l.end(), p) != l.end();
    }
    // Lays the piece over its targets (several: the later ones are moved beside the first) and
    // lets one tick test the overlap.
    void over(InventoryItem& piece, const std::vector<std::string>& paths, Vec2 offset = {}) {
        if (paths.empty()) {
            tick();
            return;
        }
        Vec2 first = find(paths[0])->bounds().centre();
        Vec2 aim = first;
        for (size_t i = 1; i < paths.size(); ++i) {
            Clip* area = find(paths[i]);
            Clip* prop = find(paths[i].substr(0, paths[i].find('.')));
            Vec2 now = area->bounds().centre();
            Vec2 want{first.x + 80.f * float(i), first.y};
            prop->x += want.x - now.x;
            prop->y += want.y - now.y;
            aim.x += 40.f / float(paths.size() - 1);
        }
        Vec2 p = piece.parent()->globalToLocal({aim.x + offset.x, aim.y + offset.y});
        piece.x = p.x;
        piece.y = p.y;
        tick();
    }
    std::optional<FieldValue> value(const std::string& path) const {
        size_t dot = path.rfind('.');
        Clip* owner = dot == std::string::npos ? bg() : find(path.substr(0, dot));
        return owner ? owner->getField(dot == std::string::npos ? path : path.substr(dot + 1)) : std::nullopt;
    }
};

std::string show(const std::optional<FieldValue>& v) {
    if (!v) return "missing";
    return std::visit([](auto&& x) {
        std::ostringstream o;
        o << std::boolalpha << x;
        return o.str();
    }, *v);
}

TEST(LoosePieces, ListAndPlayingTarget) {
    {
        LooseGame g;
        g.bg()->aflag = true;
        for (const char* p : {"kino4mc", "kino1mc", "kino6mc", "kino4mc"}) {
            auto piece = g.hold(p);
            g.over(*piece, {"huta.hMc"});
            piece->Endm();
        }
        EXPECT_EQ(g.bg()->kinokoList, (std::vector<int>{5, 1, 3}));
    }
    {
        LooseGame g;
        auto piece = g.hold("x4mc");
        g.over(*piece, {"kami"});
        piece->Endm();
        Clip* kami = g.find("kami");
        EXPECT_EQ(kami->currentFrame(), 2);
        g.tick();
        EXPECT_EQ(kami->currentFrame(), 3);  // plays on
        EXPECT_FALSE(g.bg()->itemA);        // cleared even though it was false
    }
}

// Whether the piece had left the row when its target changed frame.
TEST(LoosePieces, LeaveBeforeOrAfterTheEffect) {
    struct Row {
        const char* piece;
        std::vector<std::string> over;
        const char* target;
        int heldAtEffect;  // the inert piece in front, plus the dropped one while it stays
    };
    const Row rows[] = {
        {"amemc", {"youj"}, "youj", 2},         {"haemc", {"keba"}, "keba", 1},   {"x9mc", {"rei"}, "rei", 1},
        {"lmc", {"ba"}, "ba", 1},               {"w2mc", {"deb.hMc"}, "deb", 1},  {"bamc", {"dBox2.hMc"}, "dBox2", 2},
        {"daunmc", {"syu"}, "syu", 2},          {"hed1mc", {"n2Mc.hMc"}, "n2Mc", 1}, {"v2mc", {"hage.hMc"}, "hage", 2},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.piece);
        LooseGame g;
        g.hold("dmc");
        auto piece = g.hold(r.piece);
        g.over(*piece, r.over);
        piece->Endm();
        EXPECT_EQ(g.value(std::string(r.target) + ".held"), FieldValue(r.heldAtEffect));
    }
}

TEST(LoosePieces, FamilyTable) {
    const auto& all = loosePieces();
    ASSERT_EQ(all.size(), 59u);
    std::map<LoosePiece::Form, int> count;
    std::set<std::string> names;
    LooseGame g;
    for (auto& e : all) {
        SCOPED_TRACE(e.className);
        names.insert(e.className);
        ++count[e.form];
        auto item = e.make();
        auto* piece = dynamic_cast<LoosePiece*>(item.get());
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->className(), e.className);
        EXPECT_EQ(piece->form(), e.form);
        EXPECT_EQ(piece->targets().empty(), e.form == LoosePiece::Form::Inert);
        bool food = e.className == "item2mc" || e.className == "item3mc" || e.className == "item6mc";
        EXPECT_EQ(piece->pictureNo(), food ? std::stoi(e.className.substr(4)) : 0);
        // the scene built for them holds every target they name
        for (auto& t : piece->targets()) {
            std::string path;
            for (auto& s : t.path) path += (path.empty() ? "" : ".") + s;
            EXPECT_NE(g.find(path), nullptr) << path;
        }
    }
    EXPECT_EQ(names.size(), 59u);
    EXPECT_EQ(count[LoosePiece::Form::Standard], 32);
    EXPECT_EQ(count[LoosePiece::Form::WrittenOut], 13);
    EXPECT_EQ(count[LoosePiece::Form::SecondLeave], 2);
    EXPECT_EQ(count[LoosePiece::Form::Kept], 2);
    EXPECT_EQ(count[LoosePiece::Form::Inert], 10);
    EXPECT_FALSE(loosePiece("item5mc"));
}

// A release acts on the overlap flag of the last tick; the test runs in the slot as well.
TEST(LoosePieces, OverlapOfTheLastTick) {
    LooseGame g;
    Clip* youj = g.find("youj");
    // released over the target before its first test
    auto early = g.game()->giveItem(loosePiece("amemc"), nullptr);
    Vec2 p = early->parent()->globalToLocal(youj->bounds().centre());
    early->x = p.x;
    early->y = p.y;
    early->Endm();
    EXPECT_TRUE(g.held(early));
    EXPECT_EQ(youj->currentFrame(), 1);
    // tested in its slot, then moved onto the target and released before the next tick
    g.tick();
    early->x = p.x;
    early->y = p.y;
    early->Endm();
    EXPECT_TRUE(g.held(early));
    EXPECT_EQ(youj->currentFrame(), 1);
    // resting in its slot over the target: a plain tap uses it
    youj->x = StageContainer::slotX(0);
    youj->y = StageContainer::kSlotY - 100;
    g.tick();
    Vec2 at = early->bounds().centre();
    g.world.touchDown(3, at);
    g.world.touchUp(3, at);
    EXPECT_FALSE(g.held(early));
    EXPECT_EQ(youj->currentFrame(), 2);
}

TEST(LoosePieces, DraggedByTouchAndTheRowCloses) {
    LooseGame g;
    auto a = g.hold("teimc");
    auto b = g.hold("vmc");
    auto c = g.hold("v2mc");
    Vec2 to = g.find("gaku.hMc")->bounds().centre();
    g.world.touchDown(1, a->bounds().centre());
    g.world.touchMove(1, to);
    g.tick();
    g.world.touchUp(1, to);
    EXPECT_EQ(g.find("gaku")->currentFrame(), 2);
    ASSERT_EQ(g.game()->itemMcList.size(), 2u);
    EXPECT_EQ(b->x, 80);
    EXPECT_EQ(c->x, 200);
    EXPECT_EQ(b->y, 1080);
    // the inert and the kept piece leave only when the row is emptied
    g.game()->itReset();
    EXPECT_TRUE(g.game()->itemMcList.empty());
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(c->parent(), nullptr);
}

// A tick guard gates the test, not the release: the flag keeps its last tested value.
TEST(LoosePieces, TickGuardKeepsTheLastTestedValue) {
    LooseGame g;
    auto bmc = g.hold("bmc");
    g.over(*bmc, {"kishi.hMc"});
    EXPECT_FALSE(bmc->hit(0));
    g.bg()->aflag = true;
    g.tick();
    EXPECT_TRUE(bmc->hit(0));
    g.bg()->aflag = false;
    bmc->x = StageContainer::slotX(0);
    bmc->y = StageContainer::kSlotY;
    g.tick();
    EXPECT_TRUE(bmc->hit(0));
    g.bg()->aflag = true;
    g.tick();
    EXPECT_FALSE(bmc->hit(0));
}

TEST(LoosePieces, LeaveTwiceTouchesNothingElse) {
    LooseGame g;
    auto a = g.hold("tmc");
    auto w = g.hold("w3mc");
    auto b = g.hold("tmc");
    auto* piece = dynamic_cast<LoosePiece*>(w.get());
    piece->Endm3();
    piece->Endm3();
    w->Endm2();
    EXPECT_EQ(g.game()->itemMcList, (std::vector<std::shared_ptr<InventoryItem>>{a, b}));
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(a->parent(), g.game());
}

// The wrong foods end the try on failure picture 16, in any scene that holds the cat.
TEST(LoosePieces, WrongFoodEndsTheTry) {
    for (int stage : {kLooseStage, fixture::kStage}) {
        SCOPED_TRACE(stage);
        LooseGame g;
        if (stage != kLooseStage) g.enter(stage);
        auto* bg = g.game()->bg();
        auto food = g.game()->giveItem(loosePiece("item6mc"), bg);
        auto other = g.game()->giveItem(loosePiece("saomc"), bg);
        Vec2 p = food->parent()->globalToLocal(bg->child("hMc")->bounds().centre());
        food->x = p.x;
        food->y = p.y;
        g.tick();
        food->Endm();
        g.tick(31);
        EXPECT_EQ(g.at("game.gover")->currentFrame(), 16);
        EXPECT_TRUE(g.game()->itemMcList.empty());
        EXPECT_EQ(other->parent(), nullptr);
    }
}

// ---- every piece on every row of its table, dropped by a real touch drag --------------------

// When the piece left the row, as the clip that its rule moved saw it.
enum class Left { Stays, AfterEffect, BeforeEffect };

struct Moved {
    std::string clip;
    int frame;
    int held = -1;  // items in the row when it moved; -1: as the row's `left` says
};

// A piece dropped before the row's own, each a new one.
struct Before {
    std::string piece;
    std::vector<std::string> over;
    Left left;
    Vec2 offset = {};
};

struct TableRow {
    std::string piece;
    std::vector<std::string> over;  // what the released piece overlaps; none: an empty spot
    Left left;
    std::vector<std::pair<std::string, FieldValue>> given = {};  // scene flags first
    std::vector<std::pair<std::string, int>> from = {};          // clips sent to a frame first
    std::vector<Moved> moved = {};                               // every clip that changes frame
    std::vector<std::pair<std::string, FieldValue>> set = {};    // every flag that changes
    std::vector<int> pot = {}, potAfter = {};                    // kinokoList before and after
    Vec2 offset = {};
    std::vector<Before> before = {};  // dropped first, in order: `moved` and `set` cover them too
};

// Every clip under the scene by path, with its frame.
void framesUnder(Clip* c, const std::string& path, std::map<std::string, int>& out) {
    for (auto& k : c->children()) {
        std::string p = path.empty() ? k->name : path + "." + k->name;
        if (k->name.empty()) continue;
        out[p] = k->currentFrame();
        framesUnder(k.get(), p, out);
    }
}

std::vector<TableRow> pieceTable() {
    using L = Left;
    std::vector<TableRow> t = {
        // one target, standard form
        {"amemc", {"youj"}, L::AfterEffect, {}, {}, {{"youj", 2}}},
        {"dongmc", {"hamu"}, L::AfterEffect, {}, {}, {{"hamu", 2}}},
        {"fsmc", {"pen.hMc"}, L::AfterEffect, {}, {{"pen", 3}}, {{"pen", 4}}},
        {"fsmc", {"pen.hMc"}, L::AfterEffect, {}, {}, {{"pen", 2}}},
        {"haemc", {"keba"}, L::BeforeEffect, {}, {}, {{"keba", 2}}},
        {"nin4mc", {"rori"}, L::BeforeEffect, {}, {}, {{"rori", 2}}},
        {"teimc", {"gaku.hMc"}, L::AfterEffect, {}, {}, {{"gaku", 2}}},
        {"w4mc", {"dBox2.hMc"}, L::BeforeEffect, {}, {}, {{"dBox2", 2}}},
        {"x9mc", {"rei"}, L::BeforeEffect, {}, {}, {{"rei", 2}}, {}, {}, {}, {90, 0}},
        {"item2mc", {"hMc"}, L::AfterEffect, {}, {}, {{"dBox", 3}}, {{"dBox.sf", 15}}},
        {"item3mc", {"hMc"}, L::AfterEffect, {}, {}, {{"dBox", 3}}, {{"dBox.sf", 15}}},
        {"item6mc", {"hMc"}, L::AfterEffect, {}, {}, {{"dBox", 3}}, {{"dBox.sf", 15}}},
        // one target, written-out leave steps: out of the row first
        {"lmc", {"ba"}, L::BeforeEffect, {}, {}, {{"ba", 2}}},
        {"mmc", {"af.hMc"}, L::BeforeEffect, {}, {}, {{"af", 2}}},
        {"nmc", {"af.hMc"}, L::BeforeEffect, {}, {}, {{"af", 3}}},
        {"omc", {"af.hMc"}, L::BeforeEffect, {}, {}, {{"af", 4}}},
        {"omc", {"af.hMc"}, L::BeforeEffect, {}, {{"af", 2}}, {{"af", 4}}},
        {"qmc", {"neco"}, L::BeforeEffect, {}, {}, {{"neco", 4}}},
        {"umc", {"dqn"}, L::BeforeEffect, {}, {}, {{"dqn", 3}}, {}, {}, {}, {90, 0}},
        {"v3mc", {"hage.hMc"}, L::BeforeEffect, {}, {}, {{"hage", 2}}},
        {"v3mc", {"hage.hMc"}, L::BeforeEffect, {}, {{"hage", 3}}, {{"hage", 2}}},
        {"wmc", {"rei.hMc"}, L::BeforeEffect, {}, {}, {{"rei", 2}}},
        {"wmc", {"rei"}, L::Stays, {}, {}, {}, {}, {}, {}, {90, 0}},  // rei but not its drop area
        // kept
        {"v2mc", {"hage.hMc"}, L::Stays, {}, {}, {{"hage", 3}}},
        {"v2mc", {"hage.hMc"}, L::Stays, {}, {{"hage", 2}}, {{"hage", 3}}},

        // heads: each face to frame k + 1 and its hed back to 1; hed5mc on n1Mc by mkflag
        {"hed1mc", {"n1Mc.hMc"}, L::BeforeEffect, {}, {{"n1Mc.hed", 3}}, {{"n1Mc", 2}, {"n1Mc.hed", 1}}},
        {"hed1mc", {"n2Mc.hMc"}, L::BeforeEffect, {}, {{"n2Mc.hed", 3}}, {{"n2Mc", 2}, {"n2Mc.hed", 1}}},
        {"hed1mc", {"n3Mc.hMc"}, L::BeforeEffect, {}, {{"n3Mc.hed", 3}}, {{"n3Mc", 2}, {"n3Mc.hed", 1}}},
        {"hed2mc", {"n1Mc.hMc"}, L::BeforeEffect, {}, {{"n1Mc.hed", 3}}, {{"n1Mc", 3}, {"n1Mc.hed", 1}}},
        {"hed2mc", {"n2Mc.hMc"}, L::BeforeEffect, {}, {{"n2Mc.hed", 3}}, {{"n2Mc", 3}, {"n2Mc.hed", 1}}},
        {"hed2mc", {"n3Mc.hMc"}, L::BeforeEffect, {}, {{"n3Mc.hed", 3}}, {{"n3Mc", 3}, {"n3Mc.hed", 1}}},
        {"hed3mc", {"n1Mc.hMc"}, L::BeforeEffect, {}, {{"n1Mc.hed", 3}}, {{"n1Mc", 4}, {"n1Mc.hed", 1}}},
        {"hed3mc", {"n2Mc.hMc"}, L::BeforeEffect, {}, {{"n2Mc.hed", 3}}, {{"n2Mc", 4}, {"n2Mc.hed", 1}}},
        {"hed3mc", {"n3Mc.hMc"}, L::BeforeEffect, {}, {{"n3Mc.hed", 3}}, {{"n3Mc", 4}, {"n3Mc.hed", 1}}},
        {"hed4mc", {"n1Mc.hMc"}, L::BeforeEffect, {}, {{"n1Mc.hed", 3}}, {{"n1Mc", 5}, {"n1Mc.hed", 1}}},
        {"hed4mc", {"n2Mc.hMc"}, L::BeforeEffect, {}, {{"n2Mc.hed", 3}}, {{"n2Mc", 5}, {"n2Mc.hed", 1}}},
        {"hed4mc", {"n3Mc.hMc"}, L::BeforeEffect, {}, {{"n3Mc.hed", 3}}, {{"n3Mc", 5}, {"n3Mc.hed", 1}}},
        {"hed5mc", {"n1Mc.hMc"}, L::BeforeEffect, {}, {{"n1Mc.hed", 3}}, {{"n1Mc", 6}}},
        {"hed5mc", {"n1Mc.hMc"}, L::BeforeEffect, {{"mkflag", true}}, {{"n1Mc.hed", 3}}, {{"n1Mc", 7}}},
        {"hed5mc", {"n2Mc.hMc"}, L::BeforeEffect, {{"mkflag", true}}, {{"n2Mc.hed", 3}}, {{"n2Mc", 6}, {"n2Mc.hed", 1}}},
        {"hed5mc", {"n3Mc.hMc"}, L::BeforeEffect, {}, {{"n3Mc.hed", 3}}, {{"n3Mc", 6}, {"n3Mc.hed", 1}}},
        {"hed1mc", {"n1Mc.hMc"}, L::Stays, {{"hon1", true}}, {{"n1Mc.hed", 3}}},
        {"hed2mc", {"n2Mc.hMc"}, L::Stays, {{"hon2", true}}, {{"n2Mc.hed", 3}}},
        {"hed3mc", {"n3Mc.hMc"}, L::Stays, {{"hon3", true}}, {{"n3Mc.hed", 3}}},
        {"hed4mc", {"n1Mc.hMc", "n3Mc.hMc"}, L::BeforeEffect, {}, {{"n1Mc.hed", 3}, {"n3Mc.hed", 2}},
         {{"n1Mc", 5}, {"n1Mc.hed", 1}, {"n3Mc", 5}, {"n3Mc.hed", 1}}},
        {"hed2mc", {"n1Mc.hMc", "n3Mc.hMc"}, L::BeforeEffect, {{"hon1", true}}, {{"n3Mc.hed", 2}},
         {{"n3Mc", 3}, {"n3Mc.hed", 1}}},
        {"x1mc", {"n1Mc.h2Mc"}, L::BeforeEffect, {}, {}, {{"n1Mc.body", 3}}, {{"mkflag", true}}},

        // mushrooms: appended while the pot holds fewer than three, used up either way
        {"kino1mc", {"huta.hMc"}, L::BeforeEffect, {{"aflag", true}}, {}, {{"huta.nabe", 2}}, {}, {}, {1}},
        {"kino4mc", {"huta.hMc"}, L::BeforeEffect, {{"aflag", true}}, {}, {{"huta.nabe", 2}}, {}, {}, {5}},
        {"kino6mc", {"huta.hMc"}, L::BeforeEffect, {{"aflag", true}}, {}, {{"huta.nabe", 2}}, {}, {}, {3}},
        {"kino6mc", {"huta.hMc"}, L::BeforeEffect, {{"aflag", true}}, {}, {{"huta.nabe", 2}}, {}, {5, 1}, {5, 1, 3}},
        {"kino1mc", {"huta.hMc"}, L::BeforeEffect, {{"aflag", true}}, {}, {{"huta.nabe", 3}}, {}, {5, 1, 3}, {5, 1, 3}},
        {"kino4mc", {"huta.hMc"}, L::BeforeEffect, {{"aflag", true}}, {{"huta.nabe", 2}}, {{"huta.nabe", 3}}, {}, {1, 1, 1},
         {1, 1, 1}},
        {"kino6mc", {"huta.hMc"}, L::BeforeEffect, {{"aflag", true}}, {}, {{"huta.nabe", 3}}, {}, {3, 5, 1, 1}, {3, 5, 1, 1}},
        {"kino1mc", {"huta.hMc"}, L::Stays},
        {"kino4mc", {"huta.hMc"}, L::Stays, {}, {}, {}, {}, {5}, {5}},
        {"kino6mc", {"huta.hMc"}, L::Stays},

        // syu: the flag tells which came
        {"daunmc", {"syu"}, L::AfterEffect, {}, {}, {{"syu", 2}}, {{"aflag", true}}},
        {"jmc", {"syu"}, L::BeforeEffect, {}, {}, {{"syu", 2}}, {{"cflag", true}}},
        {"kmc", {"syu"}, L::BeforeEffect, {}, {}, {{"syu", 2}}, {{"bflag", true}}},

        // kishi: cmc alone, bmc only once its test runs
        {"cmc", {"kishi.hMc"}, L::BeforeEffect, {}, {}, {{"kishi", 2}}, {{"aflag", true}}},
        {"bmc", {"kishi.hMc"}, L::Stays},
        {"bmc", {"kishi.hMc"}, L::BeforeEffect, {{"aflag", true}}, {{"kishi", 2}}, {{"kishi", 4}}, {{"bflag", true}}},

        // the boxes
        {"a2mc", {"dBox.hMc"}, L::AfterEffect, {{"aflag", true}}, {}, {{"dBox", 2}}, {{"bflag", true}}},
        {"a2mc", {"dBox.hMc"}, L::Stays},
        {"a2mc", {"dBox.hMc"}, L::Stays, {{"aflag", true}, {"cflag", true}}},
        {"a2mc", {"dqn.hMc"}, L::AfterEffect, {{"aflag", true}}, {}, {{"dqn", 5}}, {{"cflag", true}}},
        {"a2mc", {"dqn.hMc"}, L::AfterEffect, {{"aflag", true}, {"cflag", true}}, {}, {{"dqn", 5}}},
        {"a2mc", {"dqn.hMc"}, L::Stays},
        // rule 1 leaves, so rule 2 moves dqn after the piece is out
        {"a2mc", {"dBox.hMc", "dqn.hMc"}, L::AfterEffect, {{"aflag", true}}, {}, {{"dBox", 2}, {"dqn", 5, 1}},
         {{"bflag", true}, {"cflag", true}}},
        {"pmc", {"dBox.hMc"}, L::BeforeEffect, {}, {}, {{"dBox", 4}}, {{"aflag", true}}},
        {"x3mc", {"dBox.hMc"}, L::BeforeEffect, {}, {}, {{"dBox", 2}, {"men", 2}}},
        {"x3mc", {"dBox.hMc"}, L::BeforeEffect, {{"miflag", true}}, {}, {{"dBox", 3}}},
        {"bamc", {"dBox2.hMc"}, L::AfterEffect, {}, {}, {{"dBox2", 2}}, {{"aflag", true}}},
        {"w2mc", {"deb.hMc"}, L::BeforeEffect, {}, {}, {{"deb", 2}}},
        {"w2mc", {"dBox2.hMc"}, L::BeforeEffect, {}, {}, {{"deb", 3}}},
        {"w2mc", {"deb.hMc", "dBox2.hMc"}, L::BeforeEffect, {}, {}, {{"deb", 3}}},
        {"jjmc", {"dBox3.hMc"}, L::AfterEffect, {}, {}, {{"dBox3", 2}}, {{"jjflag", true}}},

        // the pair
        {"smc", {"mh1"}, L::AfterEffect, {}, {}, {{"mh1", 2}}, {{"cflag", true}}},
        {"smc", {"mh1"}, L::AfterEffect, {{"dflag", true}}, {{"mh2", 2}}, {{"mh1", 3}, {"mh2", 3}, {"mew", 2}}},
        {"smc", {"mh1"}, L::Stays, {{"cflag", true}}, {{"mh1", 2}}},
        {"smc", {"mh2"}, L::AfterEffect, {}, {}, {{"mh2", 2}}, {{"dflag", true}}},
        {"smc", {"mh2"}, L::AfterEffect, {{"cflag", true}}, {{"mh1", 2}}, {{"mh1", 3}, {"mh2", 3}, {"mew", 2}}},
        {"smc", {"mh2"}, L::Stays, {{"dflag", true}}, {{"mh2", 2}}},
        {"smc", {"mh1", "mh2"}, L::AfterEffect, {}, {}, {{"mh1", 3, 1}, {"mh2", 3, 1}, {"mew", 2, 1}}, {{"cflag", true}}},

        // the y boxes: kept; a box moves only while its flag is 1
        {"saomc", {"y1box"}, L::Stays, {{"y1flag", 1}}, {}, {{"y1box", 3}}},
        {"saomc", {"y2box"}, L::Stays, {{"y2flag", 1}}, {}, {{"y2box", 3}}},
        {"saomc", {"y3box"}, L::Stays, {{"y3flag", 1}}, {}, {{"y3box", 3}}},
        {"saomc", {"y4box"}, L::Stays, {{"y4flag", 1}}, {}, {{"y4box", 3}}},
        {"saomc", {"y1box", "y2box"}, L::Stays, {{"y1flag", 1}}, {}, {{"y1box", 3}}},
        {"saomc", {"y3box"}, L::Stays, {{"y3flag", 2}, {"y1flag", 1}}},

        // clearing flags
        {"x4mc", {"kami"}, L::BeforeEffect, {{"itemA", true}}, {}, {{"kami", 2}}, {{"itemA", false}}},
        {"x4mc", {"kami"}, L::BeforeEffect, {}, {}, {{"kami", 2}}},
        {"x5mc", {"mega.hMc"}, L::BeforeEffect, {{"itemB", true}}, {}, {{"mega", 2}}, {{"itemB", false}}},
        {"x6mc", {"ybox.hMc"}, L::BeforeEffect, {{"itemC", true}}, {}, {{"ybox", 2}}, {{"itemC", false}}},

        // single pieces
        {"kaitmc", {"yBox"}, L::AfterEffect, {{"bflag", true}}, {}, {{"yBox", 3}}},
        {"kaitmc", {"yBox"}, L::Stays},
        {"w3mc", {"sen.hMc"}, L::BeforeEffect, {{"aflag", true}}, {}, {{"sen", 4}}},
        {"w3mc", {"sen.hMc"}, L::Stays},
        {"w5mc", {"g1Mc.hMc"}, L::BeforeEffect, {}, {}, {{"oujiMc", 2}, {"g1Mc", 2}}},
        {"w5mc", {"g2Mc.hMc"}, L::BeforeEffect, {}, {}, {{"oujiMc", 2}, {"g2Mc", 2}}},
        {"w5mc", {"g3Mc.hMc"}, L::BeforeEffect, {}, {}, {{"oujiMc", 2}, {"g3Mc", 2}}},
        {"w5mc", {"g1Mc.hMc", "g3Mc.hMc"}, L::BeforeEffect, {}, {}, {{"oujiMc", 2}, {"g1Mc", 2}, {"g3Mc", 2}}},
        {"w6mc", {"dqnMc.hMc"}, L::BeforeEffect, {{"bflag", true}}, {}, {{"dqnMc", 2}}},
        {"w6mc", {"dqnMc.hMc"}, L::Stays},

        // several pieces in turn
        {.piece = "nmc", .over = {"af.hMc"}, .left = L::BeforeEffect, .moved = {{"af", 3}},
         .before = {{"mmc", {"af.hMc"}, L::BeforeEffect}, {"omc", {"af.hMc"}, L::BeforeEffect}}},  // af takes the last one's frame
        {.piece = "wmc", .over = {"rei.hMc"}, .left = L::BeforeEffect, .moved = {{"rei", 2}},
         .before = {{"wmc", {"rei"}, L::Stays, {90, 0}}}},
        {.piece = "v2mc", .over = {"hage.hMc"}, .left = L::Stays, .moved = {{"hage", 3}},
         .before = {{"v3mc", {"hage.hMc"}, L::BeforeEffect}, {"v2mc", {"hage.hMc"}, L::Stays}}},
        {"x8mc", {"youj"}, L::Stays},
        {"hed3mc", {"n2Mc.hMc"}, L::Stays, {{"hon2", true}}, {{"n2Mc.hed", 3}}},
        {"hed1mc", {"n1Mc.hMc", "n3Mc.hMc"}, L::BeforeEffect, {}, {{"n1Mc.hed", 3}, {"n3Mc.hed", 3}},
         {{"n1Mc", 2}, {"n1Mc.hed", 1}, {"n3Mc", 2}, {"n3Mc.hed", 1}}},
        {.piece = "hed4mc", .over = {"n1Mc.hMc"}, .left = L::BeforeEffect, .moved = {{"n1Mc", 5}},
         .before = {{"hed2mc", {"n1Mc.hMc"}, L::BeforeEffect}}},
        {.piece = "hed5mc", .over = {"n1Mc.hMc"}, .left = L::BeforeEffect, .from = {{"n1Mc.hed", 3}},
         .moved = {{"n1Mc", 7}, {"n1Mc.hed", 3}, {"n1Mc.body", 3}}, .set = {{"mkflag", true}},
         .before = {{"x1mc", {"n1Mc.h2Mc"}, L::BeforeEffect}}},  // x1mc marks the face for hed5mc
        {.piece = "kino6mc", .over = {"huta.hMc"}, .left = L::BeforeEffect, .given = {{"aflag", true}},
         .moved = {{"huta.nabe", 2}}, .potAfter = {5, 1, 3},
         .before = {{"kino4mc", {"huta.hMc"}, L::BeforeEffect}, {"kino1mc", {"huta.hMc"}, L::BeforeEffect}}},
        {.piece = "kino1mc", .over = {"huta.hMc"}, .left = L::BeforeEffect, .given = {{"aflag", true}},
         .moved = {{"huta.nabe", 3}}, .potAfter = {5, 1, 3},
         .before = {{"kino4mc", {"huta.hMc"}, L::BeforeEffect}, {"kino1mc", {"huta.hMc"}, L::BeforeEffect},
                    {"kino6mc", {"huta.hMc"}, L::BeforeEffect}}},  // a fourth boils over and is used up
        {.piece = "bmc", .over = {"kishi.hMc"}, .left = L::BeforeEffect, .moved = {{"kishi", 4}},
         .set = {{"aflag", true}, {"bflag", true}}, .before = {{"cmc", {"kishi.hMc"}, L::BeforeEffect}}},
        {.piece = "a2mc", .over = {"dBox.hMc"}, .left = L::Stays, .given = {{"aflag", true}},
         .moved = {{"dBox", 1}, {"dqn", 5}}, .set = {{"bflag", false}, {"cflag", true}},
         .before = {{"a2mc", {"dqn.hMc"}, L::AfterEffect}}},  // after dqn the box takes no a2mc
        {.piece = "smc", .over = {"mh2"}, .left = L::Stays, .moved = {{"mh1", 3}, {"mh2", 3}, {"mew", 2}},
         .set = {{"cflag", false}, {"dflag", true}},
         .before = {{"smc", {"mh2"}, L::AfterEffect}, {"smc", {"mh2"}, L::Stays}, {"smc", {"mh1"}, L::AfterEffect},
                    {"smc", {"mh1"}, L::AfterEffect}}},  // mark mh2, then finish on mh1
        {.piece = "saomc", .over = {"y1box", "y2box"}, .left = L::Stays, .given = {{"y1flag", 1}},
         .moved = {{"y1box", 3}, {"y2box", 1}}, .before = {{"saomc", {"y1box", "y2box"}, L::Stays}}},
        {"saomc", {"y3box", "y4box"}, L::Stays, {{"y3flag", 1}, {"y4flag", 1}}, {}, {{"y3box", 3}, {"y4box", 3}}},
        {"saomc", {"y1box"}, L::Stays},  // every flag 0
    };
    // the inert pieces, over the cat and over another piece's target
    for (const char* p : {"dmc", "nin1mc", "nin2mc", "nin3mc", "rmc", "tmc", "vmc", "x2mc", "x7mc", "x8mc"}) {
        t.push_back({p, {"hMc"}, L::Stays});
        t.push_back({p, {"af.hMc"}, L::Stays});
    }
    // and every piece dropped where nothing is
    for (auto& e : loosePieces()) t.push_back({e.className, {}, L::Stays});
    return t;
}

// Lays multiple targets side by side, then brings the aim on screen by panning the scene; the
// point a piece is released at (an empty cell when there is no target).
Vec2 aimAt(LooseGame& g, const std::vector<std::string>& over, Vec2 offset) {
    Vec2 aim;
    if (over.empty()) {
        aim = g.bg()->localToGlobal({100.f + 220.f * 5, 90.f + 200.f * 4});
    } else {
        Vec2 first = g.find(over[0])->bounds().centre();
        aim = first;
        for (size_t i = 1; i < over.size(); ++i) {
            Clip* prop = g.find(over[i].substr(0, over[i].find('.')));
            Vec2 now = g.find(over[i])->bounds().centre();
            prop->x += first.x + 80.f * float(i) - now.x;
            prop->y += first.y - now.y;
            aim.x += 40.f / float(over.size() - 1);
        }
        aim = {aim.x + offset.x, aim.y + offset.y};
    }
    g.bg()->x += 360.f - aim.x;
    aim.x = 360.f;
    return aim;
}

// One finger takes the piece from its slot, moves it to `to`, lets one tick test, and lifts.
void dragTo(LooseGame& g, InventoryItem& piece, Vec2 to) {
    Vec2 grab = piece.bounds().centre();
    g.world.touchDown(0, grab);
    ASSERT_TRUE(g.world.isDragged(&piece));
    g.world.touchMove(0, to);
    g.tick();
    g.world.touchUp(0, to);
}

// A row: a fresh scene, an inert piece in front, the pieces it drops first, then the piece dragged
// by one finger and released;
// then every change is the row's and nothing else, and the emptied row takes every piece out.
TEST(LoosePieces, EveryPieceOnEveryRowOfItsTable) {
    const auto table = pieceTable();
    for (const TableRow& r : table) {
        std::string over;
        for (auto& o : r.over) over += (over.empty() ? "" : "+") + o;
        SCOPED_TRACE(r.piece + " over " + (over.empty() ? "nothing" : over));
        LooseGame g;
        for (auto& [n, v] : r.given) ASSERT_TRUE(g.bg()->setField(n, v)) << n;
        for (auto& [p, f] : r.from) g.find(p)->gotoAndStop(f);
        g.bg()->kinokoList = r.pot;
        auto front = g.hold("nin2mc");
        // what the scene was before the row's first drop, and before its last
        std::map<std::string, int> frames, lastFrames;
        std::map<std::string, std::string> flags;
        auto snapshot = [&] {
            frames.clear();
            framesUnder(g.bg(), "", frames);
            flags.clear();
            for (auto& n : g.bg()->fieldNames()) flags[n] = show(g.bg()->getField(n));
        };
        if (!r.before.empty()) snapshot();
        for (const Before& b : r.before) {
            SCOPED_TRACE("first " + b.piece);
            auto first = g.hold(b.piece);
            ASSERT_TRUE(first);
            g.tick();
            Vec2 at = aimAt(g, b.over, b.offset);
            dragTo(g, *first, at);
            EXPECT_EQ(g.held(first), b.left == Left::Stays);
            ASSERT_FALSE(g.game()->itemMcList.empty());
            EXPECT_EQ(g.game()->itemMcList.front(), front);
        }
        auto piece = g.hold(r.piece);
        ASSERT_TRUE(piece);
        g.tick();
        Vec2 aim = aimAt(g, r.over, r.offset);
        framesUnder(g.bg(), "", lastFrames);
        if (r.before.empty()) snapshot();

        int rowAtRelease = int(g.game()->itemMcList.size());
        dragTo(g, *piece, aim);

        bool stays = r.left == Left::Stays;
        EXPECT_EQ(g.held(piece), stays);
        EXPECT_EQ(piece->parent() == g.game(), stays);
        ASSERT_FALSE(g.game()->itemMcList.empty());
        EXPECT_EQ(g.game()->itemMcList.front(), front);
        EXPECT_EQ(front->x, StageContainer::slotX(0));
        if (stays) {
            auto& list = g.game()->itemMcList;
            int slot = int(std::find(list.begin(), list.end(), piece) - list.begin());
            EXPECT_EQ(piece->x, StageContainer::slotX(slot));
            EXPECT_EQ(piece->y, StageContainer::kSlotY);
        }
        // the clips the row moves, with the row as they saw it; every other clip keeps its frame
        for (auto& m : r.moved) {
            Clip* c = g.find(m.clip);
            ASSERT_NE(c, nullptr) << m.clip;
            EXPECT_EQ(c->currentFrame(), m.frame) << m.clip;
            int held = m.held >= 0 ? m.held : rowAtRelease - (r.left == Left::BeforeEffect ? 1 : 0);
            if (lastFrames[m.clip] != m.frame) {
                EXPECT_EQ(show(c->getField("held")), show(held)) << m.clip << " held";
            }
            frames.erase(m.clip);
        }
        for (auto& [path, f] : frames)
            if (Clip* c = g.find(path)) {
                EXPECT_EQ(c->currentFrame(), f) << path << " changed";
            }
        for (auto& [n, v] : r.set) {
            EXPECT_EQ(show(g.value(n)), show(v)) << n;
            flags.erase(n);
        }
        for (auto& [n, v] : flags) EXPECT_EQ(show(g.bg()->getField(n)), v) << n << " changed";
        EXPECT_EQ(g.bg()->kinokoList, r.potAfter.empty() && r.pot.empty() ? std::vector<int>{} :
                                      r.potAfter.empty() ? r.pot : r.potAfter);

        // the emptied row takes every held piece out, whatever its form
        g.game()->itReset();
        EXPECT_TRUE(g.game()->itemMcList.empty());
        EXPECT_EQ(front->parent(), nullptr);
        EXPECT_EQ(piece->parent(), nullptr);
        for (auto& c : g.game()->children()) EXPECT_EQ(dynamic_cast<InventoryItem*>(c.get()), nullptr);
    }

    // the table reaches every target of every piece, and every piece rests in the row at itReset
    for (auto& e : loosePieces()) {
        SCOPED_TRACE(e.className);
        auto item = e.make();
        for (auto& tgt : item->targets()) {
            std::string path;
            for (auto& seg : tgt.path) path += (path.empty() ? "" : ".") + seg;
            bool reached = std::any_of(table.begin(), table.end(), [&](const TableRow& r) {
                return r.piece == e.className && r.left != Left::Stays &&
                       std::find(r.over.begin(), r.over.end(), path) != r.over.end();
            });
            if (e.form != LoosePiece::Form::Kept) {
                EXPECT_TRUE(reached) << path;
            }
        }
    }
}

} // namespace
