// One tick of a real stage container holding six items, each testing its targets every tick,
// two of them under fingers.
#include <benchmark/benchmark.h>

#include "engine/world.h"
#include "stage/blocks.h"

using namespace bc;

namespace {

// Its targets match BenchScene: three drop areas at the top level and hMc inside shelf, whose rule
// depends on the scene's aflag.
struct BenchItem : InventoryItem {
    BenchItem() : InventoryItem("BenchItem", 15) {
        target("hMc").then(rule::rightFood()).usedUp();
        target("t1").kept();
        target("shelf.hMc").when(rule::flagIs("aflag", true)).kept();
        target("t3").kept();
    }
};

struct BenchScene : SceneRoot {
    bool aflag = false;
    BenchScene() : SceneRoot("BenchScene") {
        flag("aflag", &aflag);
        // Ten props to a row: i / 10 divides as integers, so i = 39 lands at x = 60 + 9 * 190 =
        // 1770, y = 120 + 3 * 180 = 660.
        for (int i = 0; i < 40; ++i)
            put("p" + std::to_string(i), [] {
                auto c = make<Clip>("Prop");
                c->picture("assets/common/catbox_idle.svg", {-50, -50, 100, 100}).hit = false;
                return std::static_pointer_cast<Clip>(c);
            }).at(60.f + float(i % 10) * 190.f, 120.f + float(i / 10) * 180.f);
        put<CatBox>("dBox").at(360, 760);
        put("hMc", [] { return std::static_pointer_cast<Clip>(make<DropArea>(Rect{-110, -220, 220, 200})); }).at(360, 760);
        // Both areas sit on the same spot, so they overlap completely.
        for (const char* n : {"t1", "t3"})
            put(n, [] { return std::static_pointer_cast<Clip>(make<DropArea>(Rect{-60, -60, 120, 120})); }).at(900, 600);
        put("shelf", [] {
            auto s = make<Clip>("Shelf");
            s->place(1, 1, [] { return std::static_pointer_cast<Clip>(make<DropArea>(Rect{-80, -40, 160, 80})); }, "hMc");
            return std::static_pointer_cast<Clip>(s);
        }).at(1500, 500);
    }
};

void BM_StageTickSixItems(benchmark::State& state) {
    ManualClock clock;
    NullAudio audio;
    World world(clock, audio);
    StageDef def(3);
    def.scene = [] { return std::static_pointer_cast<Clip>(make<BenchScene>()); };
    auto root = make<Clip>("Root");
    world.setRoot(root);
    auto game = make<StageContainer>(def);
    game->name = "game";
    root->addChild(game);
    for (int i = 0; i < 31; ++i) world.tick();
    for (int i = 0; i < 6; ++i) game->giveItem(itemOf<BenchItem>(), game->bg());
    game->child("itWin")->gotoAndStop(1);
    // Two fingers go down on different spots; only finger 1 moves in the loop.
    world.touchDown(1, {80, 1080});
    world.touchDown(2, {200, 1080});
    float t = 0;
    for (auto _ : state) {
        t += 1;
        // The modulo keeps x between 80 and 379, so the finger sweeps right and jumps back every
        // 300 ticks.
        world.touchMove(1, {80 + float(int(t) % 300), 900});
        world.tick();
        benchmark::DoNotOptimize(game->itemMcList[0]->hit(0));
    }
    state.counters["items"] = double(game->itemMcList.size());
    // Detaches the tree first: locals die in reverse order, so def goes before world.
    world.setRoot(nullptr);
}
BENCHMARK(BM_StageTickSixItems);

} // namespace

// This benchmark brings its own main, so it cannot link with the SDL one as well.
BENCHMARK_MAIN();
