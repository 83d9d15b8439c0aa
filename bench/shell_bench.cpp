// Start-up cost (settings, services, root, first drawn frame on a cold picture cache) and the cost
// of one save-store flush (the whole map, written, synced and renamed into place).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>

#include "engine/world.h"
#include "platform/file_saves.h"
#include "platform/null_host.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/sdl_canvas.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/save_store.h"
#include "shell/session.h"

using namespace bc;

namespace {

// Argument 0: the first frame the player sees (start-up picture). 1: the first frame of the home screen.
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    for (auto _ : state) {
        auto st = loadSettings(assetPath("assets/settings.ini"));
        NullHost host;
        Session session(host, std::make_shared<const Settings>(st.settings), makeTestServices);
        ManualClock& clock = host.manualClock();
        World& world = session.world();
        SdlCanvas canvas(r);  // cold cache, as at launch
        session.start();
        if (state.range(0) == 1) {
            state.PauseTiming();  // the waits are wall-clock time, not work
            for (int i = 0; i < 2; ++i) {
                clock.now += 2001;
                world.tick();
            }
            for (int i = 0; i < 10; ++i) world.tick();
            canvas.clearCache();
            state.ResumeTiming();
        }
        world.buildDisplayList();
        canvas.draw(world);
        SDL_RenderPresent(r);
        benchmark::DoNotOptimize(canvas.cachedTextures());
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
BENCHMARK(BM_StartToFirstDrawnFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: number of keys (the game's own table has 80).
void BM_StoreFlush(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("bc_bench_store_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    FileSaves saves(dir.string());
    auto s = std::make_unique<SaveStore>(saves, kAppId);
    for (int i = 0; i < state.range(0); ++i) {
        switch (i % 3) {
            case 0: s->setBool("stc" + std::to_string(i), true); break;
            case 1: s->setInt("fcat" + std::to_string(i), 2); break;
            default: s->setNumber("startTime" + std::to_string(i), 1.7e12 + i); break;
        }
    }
    int n = 0;
    for (auto _ : state) {
        s->setInt("st1hint", ++n % 3);  // every write in the game is followed by a flush
        if (!s->flush()) state.SkipWithError("flush failed");
    }
    s.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreFlush)->Arg(80)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
