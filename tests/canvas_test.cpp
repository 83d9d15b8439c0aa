// The canvas repaints only what changed; what it shows must be what a whole repaint shows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "app/app_hooks.h"
#include "engine/world.h"
#include "driver/play_runner.h"
#include "platform/null_host.h"
#include "platform/sdl/sdl_canvas.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/app_root.h"
#include "shell/session.h"

using namespace bc;

namespace {

// A software renderer on a surface of its own, with a canvas.
struct Output {
    SDL_Surface* surf = nullptr;
    SDL_Renderer* ren = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
    Output(int w, int h, bool partial, bool frameTexture = false) {
        surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ren = SDL_CreateSoftwareRenderer(surf);
        canvas = std::make_unique<SdlCanvas>(ren);
        canvas->setPartialRedraw(partial);
        canvas->setFrameTexture(frameTexture);
    }
    ~Output() {
        canvas.reset();
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surf);
    }
    bool draw(const World& w) {
        bool drew = canvas->draw(w);
        SDL_RenderFlush(ren);
        return drew;
    }
};

// First pixel (x, y) where the two outputs differ in colour, or {-1, -1}.
std::pair<int, int> firstDifference(const Output& a, const Output& b) {
    for (int y = 0; y < a.surf->h; ++y) {
        auto* pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.surf->pixels) + y * a.surf->pitch);
        auto* pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.surf->pixels) + y * b.surf->pitch);
        const Uint32 rgbMask = a.surf->format->Rmask | a.surf->format->Gmask | a.surf->format->Bmask;
        for (int x = 0; x < a.surf->w; ++x)
            if ((pa[x] ^ pb[x]) & rgbMask) return {x, y};
    }
    return {-1, -1};
}

// Draws the world on both outputs, as the window loop does: again while the canvas asks to
// settle stretched pictures. Returns the pixels the partial canvas repainted.
size_t drawBoth(const World& world, Output& partial, Output& whole, const std::string& when) {
    size_t pixels = 0;
    for (int pass = 0; pass < 3; ++pass) {
        partial.draw(world);
        whole.draw(world);
        pixels += partial.canvas->lastDrawnPixels();
        auto [x, y] = firstDifference(partial, whole);
        EXPECT_EQ(x, -1) << when << " pass " << pass << ": partial repaint differs at " << x << "," << y;
        if (x != -1) return pixels;
        if (!partial.canvas->wantsRedraw()) break;
    }
    return pixels;
}

// A busy little scene: an opaque backdrop, a translucent panel, pictures that slide, grow, turn,
// fade, appear and disappear, a caption and a turned fill.
struct Busy : Clip {
    Clip *slider, *grower, *breather, *spinner, *blinker, *leaner = nullptr, *fader, *twirler, *cover;
    Busy() : Clip("Busy", 1) {
        picture("assets/shell/home_bg.svg", {0, 0, 720, 1280});
        fill(0x8ecae6, 0.5f, {0, 0, 720, 200});
        auto mk = [this](const char* path, Rect r, float x, float y) {
            auto c = make<Clip>("Pic", 1);
            c->picture(path, r);
            c->setPos(x, y);
            return addChild(c);
        };
        slider = mk("assets/test/star.svg", {-50, -50, 100, 100}, 100, 300);
        grower = mk("assets/test/rounded_box.svg", {-90, -70, 180, 140}, 500, 500);
        breather = mk("assets/shell/home_cat.svg", {-210, -300, 420, 360}, 420, 760);
        spinner = mk("assets/test/star.svg", {-70, -70, 140, 140}, 200, 800);
        blinker = mk("assets/items/item15.svg", {-50, -50, 100, 100}, 600, 1000);
        addLeaner();
        fader = mk("assets/test/rounded_box.svg", {-120, -60, 240, 120}, 360, 120);
        twirler = mk("assets/items/item17.svg", {-60, -50, 120, 100}, 560, 300);
        cover = mk("assets/ending/cream.svg", {0, 0, 720, 1280}, 0, 0);  // one colour: drawn as a fill
        auto tilt = make<Clip>("Tilt", 1);
        tilt->fill(0xe76f51, 0.8f, {-40, -20, 80, 40});
        tilt->setPos(620, 700);
        tilt->rotation = 30;
        addChild(tilt);
        text("cap", "Box Cats", {60, 40, 600, 120}, TextStyle{72, 0x4a3428, 0});
    }
    // Turned and mirrored: drawn from a raster turned once.
    void addLeaner() {
        auto c = make<Clip>("Leaner", 1);
        c->picture("assets/items/item17.svg", {-55, -45, 110, 90});
        c->setPos(380, 1150);
        c->rotation = 12;
        c->scaleX = -1;
        leaner = addChild(c);
    }
    // Frame i of a scripted sequence.
    void step(int i) {
        slider->x = 100 + 7.3f * float(i % 40);
        slider->y = 300 + 3.1f * float(i % 17);
        if (i % 12 < 6) grower->setScale(1 + 0.04f * float(i % 12));  // grows, then holds still
        breather->setScale(1 + 0.002f * float(i % 20));  // a pixel at a time, as a breath
        breather->y = 760 - 0.3f * float(i % 20);
        if (i % 10 < 4) spinner->rotation = 9.f * float(i);             // turns, then holds its angle
        blinker->visible = i % 7 < 4;
        fader->alpha = 0.25f + 0.05f * float(i % 15);
        if (i % 8 < 5) {  // turns and grows at once (mirrored at times), then holds
            twirler->rotation = 11.f * float(i);
            twirler->setScale(1 + 0.05f * float(i % 8));
            twirler->scaleX = i % 16 < 8 ? twirler->scaleY : -twirler->scaleY;
        }
        cover->alpha = i % 13 < 4 ? 0.f : 0.1f * float(i % 5);
        if (i % 9 == 4 && leaner) {
            leaner->removeFromParent();
            leaner = nullptr;
        }
        if (i % 9 == 8 && !leaner) addLeaner();
    }
};

class CanvasTest : public ::testing::Test {
protected:
    ManualClock clock;
    NullAudio audio;
    World world{clock, audio};
};

TEST_F(CanvasTest, PartialRepaintEqualsWholeRepaintFrameByFrame) {
    struct Case {
        int w, h;
        bool frameTexture;  // kept in a target texture, or in the output surface itself
    };
    for (Case sz : {Case{450, 800, false}, Case{720, 1280, false}, Case{500, 700, false}, Case{450, 800, true}}) {
        auto root = make<Busy>();
        world.setRoot(root);
        Output partial(sz.w, sz.h, true, sz.frameTexture), whole(sz.w, sz.h, false, sz.frameTexture);
        std::string at = std::to_string(sz.w) + "x" + std::to_string(sz.h) + (sz.frameTexture ? " texture" : "");
        world.buildDisplayList();
        drawBoth(world, partial, whole, at + " first frame");
        for (int i = 1; i < 60 && !HasFailure(); ++i) {
            root->step(i);
            if (world.buildDisplayList()) drawBoth(world, partial, whole, at + " frame " + std::to_string(i));
        }
        // Held still, nothing is repainted.
        world.buildDisplayList();
        EXPECT_FALSE(partial.draw(world)) << at;
        EXPECT_EQ(partial.canvas->lastDrawnPixels(), 0u) << at;
        world.setRoot(nullptr);
    }
}

TEST_F(CanvasTest, OneSmallChangeRepaintsLittleAndSettledPicturesAreExact) {
    auto root = make<Busy>();
    world.setRoot(root);
    Output partial(450, 800, true), whole(450, 800, false);
    world.buildDisplayList();
    drawBoth(world, partial, whole, "first");
    EXPECT_EQ(partial.canvas->lastDrawnPixels(), size_t(450 * 800));

    root->slider->x += 3;  // one picture moves a little
    world.buildDisplayList();
    size_t px = drawBoth(world, partial, whole, "slide");
    EXPECT_GT(px, 0u);
    EXPECT_LT(px, size_t(450 * 800 / 20));
    EXPECT_FALSE(partial.canvas->wantsRedraw());  // same size: drawn from its exact raster

    root->grower->setScale(1.05f);  // a size change is stretched from the ladder ...
    world.buildDisplayList();
    partial.draw(world);
    EXPECT_TRUE(partial.canvas->wantsRedraw());
    partial.draw(world);  // ... and the next draw, the size held, puts the exact raster in
    EXPECT_FALSE(partial.canvas->wantsRedraw());
    EXPECT_GT(partial.canvas->lastDrawnPixels(), 0u);
    EXPECT_FALSE(partial.draw(world));
    world.setRoot(nullptr);
}

TEST_F(CanvasTest, CacheBudgetFollowsTheOutputAndForgetsGoneScreens) {
    Output small(450, 800, true), big(720, 1280, true);
    EXPECT_LT(small.canvas->cache().budget(), big.canvas->cache().budget());
    EXPECT_LE(big.canvas->cache().budget(), size_t(720 * 1280 * 4 * 9 / 2));  // four and a half screens of bytes

    // Screen A, then screen B for a long time: A's pictures leave the cache.
    auto a = make<Busy>();
    world.setRoot(a);
    world.buildDisplayList();
    small.draw(world);
    size_t withA = small.canvas->cachedTextures();
    auto b = make<Clip>("B", 1);
    auto mover = make<Clip>("M", 1);
    mover->picture("assets/test/star.svg", {-40, -40, 80, 80});
    b->addChild(mover);
    world.setRoot(b);
    for (int i = 0; i < 200; ++i) {
        mover->x = 100 + float(i % 50);
        world.buildDisplayList();
        small.draw(world);
    }
    EXPECT_LT(small.canvas->cachedTextures(), withA);
    EXPECT_LE(small.canvas->cachedTextures(), 4u);
    const TextureCache& cache = small.canvas->cache();
    EXPECT_LE(cache.bytes(), std::max(cache.bytesInUse(), cache.budget()));
    world.setRoot(nullptr);
}

// A stage's backdrop, three views wide, with pictures standing on it in each view and one that
// moves; `bg` pans it.
struct Wide : Clip {
    Clip* bg;
    Clip* mover;
    Wide() : Clip("Wide", 1) {
        auto b = make<Clip>("Bg", 1);
        b->picture("assets/stages/st02/bg.svg", {0, 0, 1970, 1280});
        bg = addChild(b);
        auto put = [this](const char* path, Rect r, float x, float y) {
            auto c = make<Clip>("Pic", 1);
            c->picture(path, r);
            c->setPos(x, y);
            return bg->addChild(c);
        };
        put("assets/stages/st02/bucket.svg", {-80, -60, 160, 120}, 300, 900);
        put("assets/stages/st02/palm1_1.svg", {-260, -390, 520, 780}, 1000, 700);  // in the second view
        put("assets/items/item24.svg", {-50, -50, 100, 100}, 1700, 400);            // in the third
        mover = put("assets/test/star.svg", {-40, -40, 80, 80}, 600, 300);
    }
};

TEST_F(CanvasTest, AWideBackdropDrawnInStripsRepaintsLikeAWholeRepaint) {
    for (bool frameTexture : {false, true}) {
        auto root = make<Wide>();
        world.setRoot(root);
        Output partial(450, 800, true, frameTexture), whole(450, 800, false, frameTexture);
        std::string at = frameTexture ? "texture " : "";
        world.buildDisplayList();
        drawBoth(world, partial, whole, at + "first frame");
        // View changes, each a jump, and a pan across strip borders with a picture moving.
        float views[] = {-625, -1250, -625, 0, -1250, 0};
        for (float x : views) {
            root->bg->x = x;
            world.buildDisplayList();
            drawBoth(world, partial, whole, at + "view at " + std::to_string(int(x)));
        }
        for (int i = 0; i < 40 && !HasFailure(); ++i) {
            root->bg->x = -31.f * float(i);
            root->mover->x = 600 + 9.f * float(i % 7);
            world.buildDisplayList();
            drawBoth(world, partial, whole, at + "pan " + std::to_string(i));
        }
        world.setRoot(nullptr);
    }
}

// Mean colour difference of each column of two outputs of one size.
std::vector<double> columnDifferences(const Output& a, const Output& b) {
    std::vector<double> cols(size_t(a.surf->w), 0.0);
    for (int y = 0; y < a.surf->h; ++y) {
        auto* pa = static_cast<const Uint8*>(a.surf->pixels) + y * a.surf->pitch;
        auto* pb = static_cast<const Uint8*>(b.surf->pixels) + y * b.surf->pitch;
        for (int x = 0; x < a.surf->w; ++x)
            for (int k = 0; k < 3; ++k) cols[size_t(x)] += std::abs(pa[4 * x + k] - pb[4 * x + k]) / (3.0 * a.surf->h);
    }
    return cols;
}

TEST_F(CanvasTest, AScreenWidePictureGrowingIsStretchedFromStripsWithoutASeam) {
    auto root = make<Clip>("Root", 1);
    auto bg = make<Clip>("Bg", 1);
    bg->picture("assets/shell/home_bg.svg", {-360, -640, 720, 1280});
    bg->setPos(360, 640);
    root->addChild(bg);
    world.setRoot(root);
    Output partial(450, 800, true), whole(450, 800, false), settled(450, 800, false);
    world.buildDisplayList();
    partial.draw(world);
    whole.draw(world);
    for (float k : {1.03f, 1.12f, 1.3f}) {  // each its own step of the size ladder
        bg->setScale(k);
        world.buildDisplayList();
        size_t made = whole.canvas->cache().made();
        partial.draw(world);
        whole.draw(world);
        std::string at = "at scale " + std::to_string(k);
        EXPECT_TRUE(whole.canvas->wantsRedraw()) << at;
        // Strips of a ladder raster, not one raster wider than the screen.
        EXPECT_GE(whole.canvas->cache().made() - made, 3u) << at;
        EXPECT_EQ(firstDifference(partial, whole).first, -1) << at;
        // Against the exact raster of that size: alike in every column (no seam, no gap).
        settled.draw(world);
        settled.draw(world);
        EXPECT_FALSE(settled.canvas->wantsRedraw()) << at;
        std::vector<double> cols = columnDifferences(whole, settled);
        double worst = 0;
        for (double d : cols) worst = std::max(worst, d);
        EXPECT_LT(worst, 6.0) << at;
    }
    world.setRoot(nullptr);
}

TEST_F(CanvasTest, TheFirstFrameDrawsFromRastersMadeBeforeIt) {
    // A screen-wide backdrop (drawn in strips) and a picture on it, rasterized ahead as the window
    // loop does while the window opens: the first draw makes nothing more.
    auto root = make<Clip>("Root", 1);
    root->picture("assets/shell/home_bg.svg", {0, 0, 720, 1280});
    auto cat = make<Clip>("Cat", 1);
    cat->picture("assets/shell/home_cat.svg", {-210, -300, 420, 360});
    cat->setPos(360, 760);
    root->addChild(cat);
    world.setRoot(root);
    world.buildDisplayList();
    Output out(450, 800, true);
    out.canvas->updateLetterbox();
    std::vector<Raster> early = rasterizeUpright(world.displayList(), out.canvas->letterbox());
    EXPECT_EQ(early.size(), 4u);  // three strips and the cat
    out.canvas->adopt(early);
    size_t made = out.canvas->cache().made();
    EXPECT_TRUE(out.draw(world));
    EXPECT_EQ(out.canvas->cache().made(), made);
    world.setRoot(nullptr);
}

TEST_F(CanvasTest, AViewChangeFindsItsPicturesMadeAhead) {
    auto root = make<Wide>();
    world.setRoot(root);
    Output out(450, 800, true);
    world.buildDisplayList();
    out.draw(world);
    SdlCanvas& canvas = *out.canvas;
    size_t first = canvas.cache().made();
    // Only what the view shows is made for the first frame: a strip picture is a third of the view
    // wide, so the backdrop, 1970 x 1280 on the scene, is not made whole.
    size_t shown = canvas.cache().bytes();
    EXPECT_LT(shown, size_t(1231 * 800 * 4));
    int steps = 0;
    while (canvas.workAhead() && steps < 40) {
        canvas.rasterizeAhead();
        ++steps;
    }
    EXPECT_FALSE(canvas.workAhead());
    EXPECT_GT(canvas.cache().made(), first);  // the strips and the palm of the next view
    for (float x : {-625.f, -1250.f}) {
        root->bg->x = x;
        world.buildDisplayList();
        size_t before = canvas.cache().made();
        EXPECT_TRUE(out.draw(world));
        EXPECT_EQ(canvas.cache().made(), before) << "view at " << x << " made a picture as it came";
        while (canvas.workAhead()) canvas.rasterizeAhead();
    }
    EXPECT_LE(canvas.cache().bytes(), std::max(canvas.cache().bytesInUse(), canvas.cache().budget()));
    world.setRoot(nullptr);
}

// The real game along a road (home with its breathing cat, select, album, a stage and its views):
// after every tick both canvases show the same picture.
TEST(CanvasGameTest, RealScreensRepaintLikeAWholeRepaint) {
    registerAll();
    NullHost host;
    SettingsResult sr = loadSettings(BOXCATS_SOURCE_DIR "/assets/settings.ini");
    Session session(host, std::make_shared<const Settings>(sr.settings), makeTestServices);
    session.start();
    World& world = session.world();
    Output partial(450, 800, true), whole(450, 800, false);
    size_t ticks = 0, failures = 0;
    PlayHooks hooks = playHooks(session, &host);
    hooks.afterTick = [&] {
        ++ticks;
        if (failures) return;
        if (world.buildDisplayList() || partial.canvas->wantsRedraw()) {
            drawBoth(world, partial, whole, "tick " + std::to_string(ticks));
            if (::testing::Test::HasFailure()) ++failures;
        }
    };
    std::ostringstream out;
    int rc = runPlayText(world, host.manualClock(),
                         "store ft true\n"
                         "wait-until screen == home 900\n"
                         "wait 40\n"
                         "tap homeMc.stBtn\n"
                         "wait 20\n"
                         "goto album\n"
                         "wait 30\n"
                         "goto st14\n"
                         "wait-until game.frame == 2 60\n"
                         "wait 40\n"
                         "tap game.rightBtn\n"
                         "wait 40\n",
                         "canvas.play", hooks, out);
    EXPECT_EQ(rc, 0) << out.str();
    EXPECT_GT(ticks, 200u);
}

} // namespace
