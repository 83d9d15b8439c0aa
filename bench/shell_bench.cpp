// Start-up cost (settings, services, root, first drawn frame on a cold picture cache) and the cost
// of one save-store flush (the whole map, written, synced and renamed into place).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>

#include "engine/world.h"
#include "platform/paths.h"
#include "platform/sdl_canvas.h"
#include "services/game_thread.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/app_root.h"
#include "shell/save_store.h"

using namespace bc;

namespace {

// Argument 0: the first frame the player sees (start-up picture). 1: the first frame of the home screen.
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    SaveStore::setDirectory("");
    for (auto _ : state) {
        SaveStore::closeAll();
        auto st = loadSettings(assetPath("assets/settings.ini"));
        Services::install(makeTestServices(std::make_shared<const Settings>(st.settings)));
        ManualClock clock;
        NullAudio audio;
        World world(clock, audio);
        SdlCanvas canvas(r);  // cold cache, as at launch
        world.setRoot(make<AppRoot>());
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
        world.setRoot(nullptr);
        services::clearQueue();
    }
    Services::install({});
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
BENCHMARK(BM_StartToFirstDrawnFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: number of keys (the game's own table has 80).
void BM_StoreFlush(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("bc_bench_store_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    SaveStore::closeAll();
    SaveStore::setDirectory(dir.string());
    auto s = SaveStore::open(kAppId);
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
    SaveStore::closeAll();
    SaveStore::setDirectory("");
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreFlush)->Arg(80)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
