// The tutorial. The player pans right, taps the bush, takes the tin of food, pans back and drags
// the food onto the cat. Four instruction bubbles (txt1..txt4) step on as the player goes; there
// is no wrong food and no trap.
#include "stages/tutorial.h"

#include "stage/blocks.h"
#include "stages/items_common.h"
#include "stages/scene_kit.h"

namespace bc {
namespace {

const std::string kArt = "assets/stages/tutorial/";

// ---- instruction bubbles -------------------------------------------------------------------

// What one frame of an instruction clip shows: a bubble with a line of text, and a paw that
// points at what to touch (from pointer state a to b and back). An empty text shows nothing.
struct Say {
    std::string text;
    Rect box;
    KeyState from, to;
    bool pointer = false;
};

Say say(std::string text, Rect box) { return {std::move(text), box, {}, {}, false}; }
Say say(std::string text, Rect box, KeyState from, KeyState to) { return {std::move(text), box, from, to, true}; }

// txt1..txt4: two frames, each stops; others send them to frames.
class TutorialText : public Clip {
public:
    TutorialText(const std::string& cls, Say one, Say two) : Clip(cls, 2) {
        inputEnabled = false;  // the bubbles never stand between a finger and the scene
        show(1, one);
        show(2, two);
        stopOn(1);
        stopOn(2);
    }

private:
    void show(int f, const Say& s) {
        if (s.text.empty()) return;
        picture(kArt + "bubble.svg", s.box, f, f).hit = false;
        Rect inner{s.box.x + 34, s.box.y + 14, s.box.w - 68, s.box.h - 34};
        text("say", s.text, inner, TextStyle{34, 0x4a3428, 0}, f, f);
        if (s.pointer) place<Loop>(f, f, "", kArt + "pointer.svg", Rect{-40, -84, 80, 80}, 24, s.from, s.to);
    }
};

constexpr float kDown = 0, kRight = -90, kLeft = 90;  // pointer rotations: the paw points down

// ---- scene props -----------------------------------------------------------------------------

// The tin lying in the opened bush: a touch giver at depth 3 (bush, scene root, container).
class TutorialBushPickup : public ItemPickup {
public:
    TutorialBushPickup() : ItemPickup("TutorialBushPickup", itemOf<Item20>(), 3) {
        itemPicture({-60, -60, 120, 120}, 15);
    }

protected:
    // After the window has opened (and hidden both arrows): the bubbles step on and the left
    // arrow comes back, so the way to the cat stays open while the window shows the food.
    void gave(InventoryItem&) override {
        if (Clip* t = holder()->child("txt2")) t->gotoAndStop(2);
        if (SceneRoot* bg = sceneUp(2)) {
            if (Clip* t = bg->child("txt3")) t->gotoAndStop(2);
        }
        if (StageContainer* g = gameUp(3)) {
            if (Clip* l = g->child("leftBtn")) l->visible = true;
        }
    }
};

// Frame 1 closed; a tap rustles it open (frame 2), where the food lies.
class TutorialBush : public StageClip {
public:
    TutorialBush() : StageClip("TutorialBush", 2) {
        picture(kArt + "bush_closed.svg", {-210, -250, 420, 340}, 1, 1);
        picture(kArt + "bush_open.svg", {-210, -250, 420, 340}, 2, 2);
        // The first bubble asks for the bush, the one of the open bush for the food.
        place<TutorialText>(1, 1, "txt2", "TutorialText2",
                            say("Something is hiding in this bush. Tap it!", {-250, -480, 500, 190},
                                keyAt(0, -215, 1, kDown), keyAt(0, -240, 1, kDown)),
                            say("", {}));
        place<TutorialText>(2, 2, "txt2", "TutorialText2",
                            say("Food! Tap it to put it in your bag.", {-250, -480, 500, 190},
                                keyAt(0, -64, 1, kDown), keyAt(0, -90, 1, kDown)),
                            say("", {}));
        place<TutorialBushPickup>(2, 2).at(0, 10);
        script(1, [this] {
            stop();
            armTap([this] {
                sound("kusaSE");
                gotoAndStop(2);
            });
        });
        stopOn(2);
    }
};

class TutorialSuccessEndClip : public StageClip {
public:
    TutorialSuccessEndClip() : StageClip("TutorialSuccessEndClip", 30) {
        inputEnabled = false;
        const float xs[3] = {-120, 10, 130};
        for (int i = 0; i < 3; ++i)
            place<Sprite>(1, 30, "", kArt + "heart.svg", Rect{-30, -30, 60, 60})
                .key(1, xs[i], -150, 0.3f, 0, 0)
                .key(6 + 3 * i, xs[i], -190, 1.0f, i == 1 ? 0.f : (i ? 12.f : -12.f), 1, true)
                .key(30, xs[i] * 1.2f, -300, 1.1f, 0, 0.2f);
        // Shows the clear panel without the end-of-try clean-up: the only item is already eaten.
        script(30, [this] {
            stop();
            SceneRoot* bg = sceneUp(2);
            StageContainer* g = gameUp(3);
            if (!bg || !g || !bg->claimOutcome()) return;
            if (Clip* sc = g->child("sc")) sc->gotoAndStop(2);
        });
    }
};

// dBox: frame 1 the cat waits, frame 2 it eats and the success end plays.
class TutorialCatBox : public StageClip {
public:
    TutorialCatBox() : StageClip("TutorialCatBox", 2) {
        picture("assets/common/catbox_idle.svg", {-180, -235, 360, 360}, 1, 1).hit = false;
        picture("assets/common/catbox_happy.svg", {-180, -235, 360, 360}, 2, 2).hit = false;
        place<DropArea>(1, 2, "hMc", Rect{-150, -200, 300, 300});
        place<TutorialSuccessEndClip>(2, 2);
        stopOn(1);
        stopOn(2);
    }
};

class TutorialScene : public SceneRoot {
public:
    TutorialScene() : SceneRoot("TutorialScene") {
        picture(kArt + "bg.svg", {0, 0, 1970, 1280}).hit = false;
        put<TutorialCatBox>("dBox").at(360, 770);
        put<DropArea>("hMc", Rect{-150, -210, 300, 310}).at(360, 770);
        put<TutorialBush>("").at(985, 830);
        put<TutorialText>("txt1", "TutorialText1",
                          say("This cat is hungry! Tap the arrow to look around.", {60, 135, 600, 170},
                              keyAt(555, 560, 1, kRight), keyAt(585, 560, 1, kRight)),
                          say("", {}));
        put<TutorialText>("txt3", "TutorialText3", say("", {}),
                          say("Now take it to the cat: tap the left arrow.", {735, 125, 500, 190},
                              keyAt(800, 560, 1, kLeft), keyAt(770, 560, 1, kLeft)));
        put<TutorialText>("txt4", "TutorialText4", say("", {}),
                          say("Drag the food from your bag onto the cat!", {60, 135, 600, 170},
                              keyAt(95, 1040, 1, kDown), keyAt(330, 700, 1, kDown)));
    }

    // The tutorial's arrows keep no view count: closing the item window shows both.
    void btnOn() override {
        StageContainer* g = game();
        if (!g) return;
        for (const char* n : {"leftBtn", "rightBtn"})
            if (Clip* a = g->child(n)) a->visible = true;
    }
};

// ---- the tutorial's own arrows ----------------------------------------------------------------

// Frame 1 on, frame 2 off (only a restart sends them there, and discards them at once).
class TutorialArrow : public StageClip {
public:
    TutorialArrow(const char* cls, bool right) : StageClip(cls, 2), right_(right) {
        const std::string pic = right ? "assets/stage/arrow_right.svg" : "assets/stage/arrow_left.svg";
        picture(pic, {-55, -70, 110, 140}, 1, 1);
        pressLookPicture(pic, 0);
        script(1, [this] {
            stop();
            if (!right_) visible = false;
            parentObject = holder<StageContainer>().get();
            on(Ev::TouchEnd, "arrow", [this](Event&) {
                if (currentFrame() == 1) moved();
            });
        });
        stopOn(2);
    }
    StageContainer* parentObject = nullptr;

protected:
    virtual void moved() = 0;
    SceneRoot* scene() const { return parentObject ? parentObject->bg() : nullptr; }
    void textTo(const char* txt, int f) const {
        if (SceneRoot* bg = scene())
            if (Clip* t = bg->child(txt)) t->gotoAndStop(f);
    }
    void show(const char* arrow, bool v) const {
        if (Clip* a = parentObject ? parentObject->child(arrow) : nullptr) a->visible = v;
    }

private:
    bool right_;
};

class TutorialRightArrow : public TutorialArrow {
public:
    TutorialRightArrow() : TutorialArrow("TutorialRightArrow", true) {}

protected:
    void moved() override {
        SceneRoot* bg = scene();
        if (!bg) return;
        if (bg->x == kView1) {
            bg->x = kView2;
            textTo("txt1", 2);
            visible = false;
        } else if (bg->x == kView2) {
            bg->x = kView3;
            visible = false;
        }
    }
};

class TutorialLeftArrow : public TutorialArrow {
public:
    TutorialLeftArrow() : TutorialArrow("TutorialLeftArrow", false) {}

protected:
    void moved() override {
        SceneRoot* bg = scene();
        if (!bg) return;
        if (bg->x == kView3) {
            bg->x = kView2;
            show("rightBtn", true);
        } else if (bg->x == kView2) {
            bg->x = kView1;
            textTo("txt3", 2);
            textTo("txt4", 2);
            show("rightBtn", false);
            visible = false;
        }
    }
};

// ---- the root's `hint` at "t1" ----------------------------------------------------------------

// The lesson shows the way itself, so its hint is a friendly note; it stores nothing.
class TutorialHint : public Clip {
public:
    TutorialHint() : Clip("TutorialHint", 2) {
        stopOn(1);
        fill(0x4a3428, 0.45f, {0, 0, 720, 1280}, 2, 2);  // covers the stage and takes its touches
        picture(kArt + "hint_note.svg", {80, 400, 560, 420}, 2, 2);
        text("note", "No hints needed here: just follow the bubbles, they show you the way!",
             {130, 520, 460, 200}, TextStyle{36, 0x4a3428, 0}, 2, 2);
        place(2, 2, [] {
            auto b = make<Clip>("TutorialHintClose", 1);
            b->picture(kArt + "close.svg", {-40, -40, 80, 80});
            b->pressLook();
            return std::static_pointer_cast<Clip>(b);
        }, "closeBtn").at(600, 430);
        script(2, [this] {
            stop();
            if (Clip* b = child("closeBtn"))
                b->on(Ev::TouchEnd, "close", [this](Event&) { gotoAndStop(1); }, this);
        });
    }
};

} // namespace

StageDef tutorialDef() {
    StageDef d;  // no number: the lesson's own cat, no hint counter
    d.label = "t1";
    d.name = "Tutorial";
    d.title = "Tutorial";
    d.clearTitle = "Well done!";
    d.clearKey = "ft";
    d.nextLabel = "st1";
    d.nextText = "Stage 1";
    d.onClear = [](StageContainer& g) {
        // the last bubble folds away under the clear panel
        if (SceneRoot* bg = g.bg())
            if (Clip* t = bg->child("txt4")) t->gotoAndStop(1);
    };
    d.viewFlag = false;  // its own arrows keep no view number
    d.extras = {{"me", [] { return make<Clip>("StageMenuSlot"); }}};  // an empty `me` of its own
    d.scene = [] { return make<TutorialScene>(); };
    d.rightArrow = [] { return make<TutorialRightArrow>(); };
    d.leftArrow = [] { return make<TutorialLeftArrow>(); };
    d.hintPanel = [] { return make<TutorialHint>(); };
    return d;
}

void registerTutorial() { registerStage(tutorialDef()); }

} // namespace bc
