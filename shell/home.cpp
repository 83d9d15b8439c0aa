/*
 * Builds the opening, the home screen, the first-run story and the small cm window from placed
 * clips, many with keyed motion. The opening moves the root to home by itself; home then reads ft
 * from the save store and either wires the Start button or jumps to its second frame, where the
 * story covers it. The story ends at t1 and Start leads to select, both by moving the root, which
 * is reached through the world and may be null.
 */
#include "shell/home.h"

#include "engine/world.h"
#include "shell/bgm_controller.h"
#include "shell/buttons.h"
#include "shell/session.h"

namespace bc {

namespace {

constexpr uint32_t kInk = 0x4a3428;
constexpr uint32_t kCream = 0xfff4e0;

Clip* sceneRoot(const Clip& from) {
    World* w = from.world();
    return w ? w->root() : nullptr;
}

// Shared by the opening and home. The shadow is the same text 7 units lower, added first so the
// cream title lies over it.
ClipPtr titleClip() {
    auto c = make<Clip>("TitleMc", 1);
    c->inputEnabled = false;
    c->picture("assets/shell/title_ribbon.svg", {-300, -40, 600, 240}).hit = false;
    c->text("titleShadow", "Box Cats", {-360, 2, 720, 150}, TextStyle{112, kInk, 0});
    c->text("title", "Box Cats", {-360, -5, 720, 150}, TextStyle{112, kCream, 0});
    c->text("tag", "feed the waiting cats", {-300, 144, 600, 50}, TextStyle{30, kInk, 0});
    return c;
}

ButtonLook bigButton(const std::string& label) {
    ButtonLook l;
    l.off = "assets/shell/btn_start.svg";
    l.on = "assets/shell/btn_start_on.svg";
    l.rect = {-180, -70, 360, 140};
    l.label = label;
    l.style = TextStyle{60, kCream, 0};
    l.labelRect = {-180, -74, 360, 140};
    return l;
}

ButtonLook linkLook(const std::string& pic, const std::string& caption) {
    ButtonLook l;
    l.off = "assets/shell/" + pic + ".svg";
    l.on = "assets/shell/" + pic + "_on.svg";
    l.rect = {-60, -60, 120, 120};
    l.label = caption;
    l.style = TextStyle{26, kInk, 0};
    l.labelRect = {-90, 62, 180, 40};
    return l;
}

} // namespace

// ---- opening ----

OpeningClip::OpeningClip() : Clip("OpeningClip", 10) {
    picture("assets/shell/home_bg.svg", {0, 0, kSceneW, kSceneH});
    // The last key matches the place where HomeScreen puts its own title, 360, 160 at full size,
    // so the title does not jump when the screen changes.
    place(1, 10, [] { return titleClip(); }, "titleMc")
        .key(1, 360, 120, 0.55f, -6, 0)
        .key(7, 360, 170, 1.08f, 2, 1, true)
        .key(10, 360, 160, 1, 0, 1, true);
    script(10, [this] {
        stop();
        if (World* w = world()) w->setAmbientMode();
        parentObject = sceneRoot(*this);
        if (parentObject) parentObject->gotoAndStop("home");
    });
}

// ---- home ----

HomeScreen::HomeScreen() : Clip("HomeScreen", 2) {
    field("appid", &appid);
    field("ft", &ft);
    picture("assets/shell/home_bg.svg", {0, 0, kSceneW, kSceneH});
    place(1, 2, [] { return titleClip(); }, "titleMc").at(360, 160);
    // The box cat on the home picture breathes a little.
    place(1, 2, [] {
        auto c = make<Clip>("HomeCat", 60);
        c->inputEnabled = false;
        // The first and last keys hold the same pose, so the 60 frames can repeat without a jump.
        c->place(1, 60, pictureClip("HomeCatPic", "assets/shell/home_cat.svg", {-210, -300, 420, 360}))
            .key(1, 0, 0, 1, 0, 1).key(30, 0, -8, 1.02f, 0, 1, true).key(60, 0, 0, 1, 0, 1, true);
        return std::static_pointer_cast<Clip>(c);
    }, "catMc").at(360, 760);
    place(1, 2, [] { return std::static_pointer_cast<Clip>(make<PressButton>(PressKind::Silent, bigButton("Start"))); },
          "stBtn").at(360, 930);
    place(1, 2, [] {
        ButtonLook l;
        l.off = "assets/shell/btn_paw.svg";
        l.on = "assets/shell/btn_paw_on.svg";
        l.rect = {-48, -48, 96, 96};
        return std::static_pointer_cast<Clip>(make<PressButton>(PressKind::WithArea, l));
    }, "pBtn").at(70, 76);
    place(1, 2, [] {
        return std::static_pointer_cast<Clip>(make<StoreLinkButton>(StoreLink::Tosivan, linkLook("link_tosivan", "Tosivan")));
    }, "tosivanBtn").at(200, 1110);
    place(1, 2, [] {
        return std::static_pointer_cast<Clip>(make<StoreLinkButton>(StoreLink::Lumaset, linkLook("link_lumaset", "Lumaset")));
    }, "lumasetBtn").at(360, 1110);
    place(1, 2, [] {
        return std::static_pointer_cast<Clip>(make<StoreLinkButton>(StoreLink::Maker, linkLook("link_maker", "More games")));
    }, "makerBtn").at(520, 1110);
    place<FirstRunIntroClip>(2, 2, "introMc");

    script(1, [this] {
        stop();
        so = storeOf(*this);
        ft = false;
        ft = so->getBool("ft");
        // Without ft the script leaves before Start gets its listener, and frame 2 brings in the
        // story.
        if (!ft) {
            gotoAndStop(2);
            return;
        }
        if (Clip* b = child("stBtn")) b->on(Ev::Click, "stBtnClick", [this](Event& e) { stBtnClick(e); }, this);
    });
    stopOn(2);
}

void HomeScreen::stBtnClick(Event&) {
    // Moving the root off the home frame can release this clip; the extra reference keeps it alive
    // for reSet.
    auto keep = shared_from_this();
    if (Clip* r = sceneRoot(*this)) r->gotoAndStop("select");
    reSet();
}

void HomeScreen::reSet() {
    // Name and owner must match those given when the listener was added, or it stays on the
    // button.
    if (Clip* b = child("stBtn")) b->off(Ev::Click, "stBtnClick", this);
}

// ---- first-run intro ----

FirstRunIntroClip::FirstRunIntroClip() : Clip("FirstRunIntroClip", 180) {
    // A full picture of its own: it covers the home screen and takes the touches meant for it.
    picture("assets/shell/intro_bg.svg", {0, 0, kSceneW, kSceneH});
    // Back, cat and front are placed in this order so the leaping cat lands between the two halves
    // of the box.
    place(1, 84, pictureClip("IntroBoxBack", "assets/shell/intro_box_back.svg", {-150, -150, 300, 300}), "boxBack")
        .at(430, 880);
    // The cat strolls in, stops, hops into the box and peeks out.
    place(1, 84, pictureClip("IntroCat", "assets/shell/intro_cat.svg", {-110, -260, 220, 280}), "walkCat")
        .key(1, -140, 930, 1, 0, 1)
        .key(12, 0, 918, 1, -4, 1).key(24, 90, 930, 1, 4, 1).key(36, 180, 918, 1, -4, 1)
        .key(48, 250, 930, 1, 2, 1).key(60, 262, 930, 1, 0, 1)
        .key(68, 280, 936, 1.04f, 0, 1, true)   // crouch
        .key(76, 360, 700, 0.95f, 10, 1, true)  // leap
        .key(84, 430, 860, 0.9f, 4, 1, true);   // drop in
    // Takes over at frame 85, just after the walking cat and both box halves end at 84. From frame
    // 160 it grows to 2.2 times its size, so its width of 300 becomes 660.
    place(85, 180, pictureClip("IntroCatInBox", "assets/shell/intro_cat_box.svg", {-150, -180, 300, 330}), "boxCat")
        .key(85, 430, 890, 1.05f, 0, 1).key(92, 430, 880, 0.98f, 0, 1, true).key(100, 430, 880, 1, 0, 1, true)
        .key(160, 430, 880, 1).key(180, 430, 960, 2.2f, 0, 1, true);
    place(1, 84, pictureClip("IntroBoxFront", "assets/shell/intro_box_front.svg", {-150, -150, 300, 300}), "boxFront")
        .at(430, 880);
    // The thought: a fish, popping up with the sound.
    place(118, 170, pictureClip("IntroThought", "assets/shell/intro_thought.svg", {-120, -100, 240, 200}), "thoughtMc")
        .key(118, 560, 560, 0.2f, -10, 0.3f).key(124, 560, 540, 1.12f, 4, 1, true).key(130, 560, 545, 1, 0, 1, true)
        .key(150, 560, 540, 1.03f, 0, 1, true).key(164, 560, 540, 1, 0, 1).key(170, 560, 520, 0.8f, 0, 0);
    // Captions, one line of story at a time.
    auto caption = [this](const std::string& id, const std::string& t, int from, int to) {
        text(id, t, {40, 1090, 640, 60}, TextStyle{44, kInk, 0}, from, to);
    };
    // The captions share one rectangle, so their frame ranges must not overlap: c3 ends at 150 and
    // c4 starts at 151.
    caption("c1", "A stray cat spots a box...", 8, 70);
    caption("c2", "...and moves right in!", 80, 116);
    caption("c3", "Now it is hungry.", 118, 150);
    caption("c4", "Find what it wants to eat!", 151, 180);
    // A cream curtain closes over the last frames, into the lesson.
    place(1, 180, [] {
        // The curtain starts opaque, is clear from frame 10 to 164 and is opaque again at 180, so
        // the jump to t1 happens behind full cover.
        auto c = make<Clip>("IntroCurtain", 1);
        c->inputEnabled = false;
        c->fill(kCream, 1, {0, 0, kSceneW, kSceneH}).hit = false;
        return std::static_pointer_cast<Clip>(c);
    }, "curtainMc").key(1, 0, 0, 1, 0, 1).key(10, 0, 0, 1, 0, 0, true).key(164, 0, 0, 1, 0, 0)
        .key(180, 0, 0, 1, 0, 1, true);
    script(118, [this] { ClickSound(); });
    script(180, [this] {
        stop();
        if (Clip* r = sceneRoot(*this)) r->gotoAndStop("t1");
    });
}

void FirstRunIntroClip::ClickSound() { playSE(*this, "ponSE"); }

// ---- cm ----

CmWindow::CmWindow() : Clip("CmWindow", 2) {
    // The window rests on frame 1, holds an empty clip as its button and lets touches through to
    // the screens.
    inputEnabled = false;
    place(1, 2, [] { return make<Clip>("CmWindButton", 1); }, "cmwind_btn");
    stopOn(1);
}

} // namespace bc
