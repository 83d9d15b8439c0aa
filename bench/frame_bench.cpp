// Cost of one tick and of one drawn frame for a busy stage: 60 pictures on screen and six items
// held by fingers, each testing its box against four drop targets every tick.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/world.h"
#include "platform/sdl/sdl_canvas.h"

using namespace bc;

namespace {

struct Target : Clip {
    Target() : Clip("Target", 1) { picture("assets/test/rounded_box.svg", {-70, -56, 140, 112}); }
};

struct Item : Clip {
    Item(Clip* const* targets) : Clip("Item", 1), targets_(targets) {
        picture("assets/test/star.svg", {-40, -40, 80, 80});
        on(Ev::Tick, "over", [this](Event&) {
            over = -1;
            for (int i = 0; i < 4; ++i)
                if (hitTestObject(*targets_[i])) over = i;
        });
    }
    Clip* const* targets_;
    int over = -1;
};

struct Stage : Clip {
    Clip* targets[4] = {};
    Item* items[6] = {};

    explicit Stage(bool lean) : Clip("Stage", 40) {
        for (int i = 0; i < 60; ++i) {
            auto c = make<Clip>("Prop", 1);
            bool star = i % 3 == 0;
            c->picture(star ? "assets/test/star.svg" : "assets/test/rounded_box.svg",
                       star ? Rect{-50, -50, 100, 100} : Rect{-60, -48, 120, 96});
            c->setPos(60 + (i % 6) * 120.f, 80 + (i / 6) * 120.f);
            c->rotation = lean && i % 4 == 0 ? float((i * 37) % 30 - 15) : 0.f;  // a few props lean
            c->alpha = i % 5 == 0 ? 0.6f : 1.f;
            addChild(c);
        }
        for (int i = 0; i < 4; ++i) {
            auto t = make<Target>();
            t->setPos(120 + i * 160.f, 1180);
            targets[i] = addChild(t);
        }
        for (int i = 0; i < 6; ++i) {
            auto it = make<Item>(targets);
            it->setPos(80 + i * 112.f, 1000);
            items[i] = static_cast<Item*>(addChild(it));
        }
    }
};

struct Bench {
    ManualClock clock;
    NullAudio audio;
    World world{clock, audio};
    std::shared_ptr<Stage> stage;
    int step = 0;

    explicit Bench(bool lean = false) : stage(make<Stage>(lean)) {
        world.setRoot(stage);  // plays on: every tick advances the root's frame too
        for (int i = 0; i < 6; ++i) {
            Vec2 p{80 + i * 112.f, 1000};
            world.touchDown(i, p);
            world.startTouchDrag(stage->items[i], i);
        }
    }
    // Fingers wander over the targets so overlaps come and go.
    void moveFingers() {
        ++step;
        for (int i = 0; i < 6; ++i) {
            float t = step * 0.05f + i;
            world.touchMove(i, {360 + 300 * std::sin(t), 1100 + 120 * std::cos(t * 1.3f)});
        }
    }
};

void BM_Tick(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.moveFingers();
        b.world.tick();
        benchmark::DoNotOptimize(b.stage->items[0]->over);
    }
}
BENCHMARK(BM_Tick);

// Argument 1: a quarter of the props stand turned, which costs more on the software renderer.
void BM_RenderFrame(benchmark::State& state) {
    Bench b(state.range(0) != 0);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    {
        SdlCanvas canvas(r);
        b.world.buildDisplayList();
        canvas.draw(b.world);  // rasterize the pictures once; frames then draw from the cache
        for (auto _ : state) {
            b.moveFingers();
            b.world.buildDisplayList();
            canvas.draw(b.world);
            SDL_RenderPresent(r);
        }
        state.counters["textures"] = double(canvas.cachedTextures());
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
