/*
 * Builds the stage's outer clip and its fixed parts. Frame 1 plays the intro, whose last frame
 * sends the container on to frame 2, where the scene, buttons, item window and failure board
 * stand. giveItem appends a new item to itemMcList and opens the item window; setup turns list
 * order into slot positions, and an item leaves the list through its own Endm2. The scene's
 * buttons are off while the window is open.
 */
#include "stage/container.h"

#include <algorithm>

#include "engine/world.h"
#include "stage/cat_box.h"
#include "stage/item_names.h"
#include "stage/panels.h"
#include "stage/scene_root.h"
#include "stage/stage_cat.h"
#include "stage/ui.h"

namespace bc {

namespace {
ClipPtr picClip(const std::string& cls, const std::string& path, Rect r) {
    auto c = make<Clip>(cls);
    c->picture(path, r).hit = false;
    return c;
}
} // namespace

StageContainer::StageContainer(StageDef def) : StageClip("StageContainer", 2), def_(std::move(def)) {
    field("stflag", &stflag);
    place<StageIntroClip>(1, 1, "", def_.title, stageCat(def_.number));

    // Read from def_ here: the parameter def has already been moved from.
    const StageDef& d = def_;
    if (d.scene) place(2, 2, d.scene, "bg");
    place<BottomBar>(2, 2, "botmb");
    place(2, 2, d.leftArrow ? d.leftArrow : ClipFactory([] { return make<ViewArrow>(false); }), "leftBtn").at(52, 560);
    place(2, 2, d.rightArrow ? d.rightArrow : ClipFactory([] { return make<ViewArrow>(true); }), "rightBtn").at(668, 560);
    place<MenuButton>(2, 2, "meBtn").at(650, 74);
    for (auto& [n, f] : d.extras) place(2, 2, f, n);
    place<ItemWindow>(2, 2, "itWin");
    place(2, 2, d.clearPanel ? d.clearPanel : ClipFactory([this] { return make<ClearPanel>(def_); }), "sc");
    place<FailureBoard>(2, 2, "gover", stageCat(d.number));

    script(1, [this] {
        stop();
        // no item outlives its try
        std::vector<ClipPtr> leftovers;
        // Items are looked for among the children, not in itemMcList, and collected first, since
        // discarding one may change the child list being walked.
        for (auto& c : children())
            if (std::dynamic_pointer_cast<InventoryItem>(c)) leftovers.push_back(c);
        for (auto& c : leftovers) c->discard();
        itemMcList.clear();
        lostTouches_.clear();
    });
    script(2, [this] {
        stop();
        if (def_.viewFlag) stflag = 1;
        itemMcList = {};
        setup();
        if (Clip* m = child("meBtn"))
            m->on(def_.touchEndButtons ? Ev::TouchEnd : Ev::Click, "onClick", [this](Event&) { onClick(); }, this);
    });
}

SceneRoot* StageContainer::bg() const { return childAs<SceneRoot>("bg"); }

// An item's index fixes its place: items 0, 1 and 2 stand at x 80, 200 and 320. A dragged item
// keeps its index, so while item 1 is held its gap stays and item 2 does not slide left.
void StageContainer::setup() {
    World* w = World::current();
    for (size_t i = 0; i < itemMcList.size(); ++i) {
        // an item under a finger keeps following it; it takes its slot when released
        if (w && w->isDragged(itemMcList[i].get())) continue;
        itemMcList[i]->x = slotX(int(i));
        itemMcList[i]->y = kSlotY;
    }
}

// Endm2 takes the item out of the list, so the front is a new one each round. The count m ends the
// loop even if an Endm2 returns early and leaves the list as it was.
void StageContainer::itReset() {
    size_t m = itemMcList.size();
    for (size_t k = 0; k < m && !itemMcList.empty(); ++k) {
        auto first = itemMcList.front();
        first->Endm2();
    }
}

void StageContainer::onClick() {
    if (Clip* root = parent())
        if (Clip* me = root->child("me")) me->gotoAndStop(2);
}

std::shared_ptr<InventoryItem> StageContainer::giveItem(const ItemMaker& mk, SceneRoot* sceneBg,
                                                        const std::function<void()>& beforeWindow) {
    SceneRoot* own = bg();
    // Both scenes are asked, since the one passed in may be null or differ from bg. Returning here
    // means no item was made and nothing changed.
    if ((own && own->tryOver()) || (sceneBg && sceneBg->tryOver()) || !mk) return nullptr;
    auto item = mk();
    if (!item) return nullptr;
    addChild(item);
    itemMcList.push_back(item);
    setup();
    if (sceneBg) sceneBg->itemflag = true;
    if (beforeWindow) beforeWindow();
    if (Clip* w = child("itWin")) {
        // Frame 2 comes first because itMc is placed only there; an item with picture 7 then sends
        // it to frame 7.
        w->gotoAndStop(2);
        if (Clip* pic = w->child("itMc")) pic->gotoAndStop(item->pictureNo());
    }
    return item;
}

void StageContainer::noteLostTouch(int id) {
    if (std::find(lostTouches_.begin(), lostTouches_.end(), id) == lostTouches_.end()) lostTouches_.push_back(id);
}

// Answers once for a noted id, as asking erases it. A noted finger that is no longer active gives
// false, so a stale id does not swallow a later drop.
bool StageContainer::takeLostTouch(int id) {
    auto it = std::find(lostTouches_.begin(), lostTouches_.end(), id);
    if (it == lostTouches_.end()) return false;
    lostTouches_.erase(it);
    auto w = World::current();
    return w && w->touchActive(id);
}

void StageContainer::forgetLostTouch(int id) {
    lostTouches_.erase(std::remove(lostTouches_.begin(), lostTouches_.end(), id), lostTouches_.end());
}

// ---- intro ----

StageIntroClip::StageIntroClip(std::string caption, int cat) : StageClip("StageIntroClip", 30) {
    always([] { return picClip("IntroBack", "assets/stage/intro_bg.svg", {0, 0, kSceneW, kSceneH}); })
        .key(1, 0, 0, 1, 0, 1).key(22, 0, 0, 1, 0, 1).key(30, 0, 0, 1, 0, 0);
    // The box falls from y 300 to 1050 by frame 9, bounces to 1010 at frame 12 and rests at 1050
    // from 15; from 22 to 30 it grows to 1.1 and fades with the backdrop.
    always([cat] { return picClip("IntroBox", catBoxPicture(cat, "idle"), {-150, -290, 300, 300}); })
        .key(1, 360, 300, 1, 0, 1).key(9, 360, 1050, 1, 0, 1, true).key(12, 360, 1010, 1, 0, 1, true)
        .key(15, 360, 1050, 1, 0, 1).key(22, 360, 1050, 1, 0, 1).key(30, 360, 1050, 1.1f, 0, 0);
    always([caption] {
        auto c = make<Clip>("IntroCaption");
        c->text("caption", caption, {-300, -50, 600, 100}, TextStyle{76, 0x4a3428, 0});
        return std::static_pointer_cast<Clip>(c);
    }).key(1, 360, 560, 0.6f, 0, 0).key(12, 360, 560, 0.6f, 0, 0).key(18, 360, 540, 1, 0, 1, true)
        .key(24, 360, 540, 1, 0, 1).key(30, 360, 520, 1, 0, 0);
    script(30, [this] {
        stop();
        if (Clip* h = parent()) h->gotoAndStop(2);
    });
}

// ---- bottom bar, menu button ----

BottomBar::BottomBar() : StageClip("BottomBar", 2) {
    // The item slots at y 1080 lie inside this strip (990 to 1170), so the bar takes no touches
    // itself.
    picture("assets/stage/bottom_bar.svg", {0, 990, 720, 180}, 1, 1).hit = false;
    picture("assets/stage/bottom_bar_off.svg", {0, 990, 720, 180}, 2, 2).hit = false;
    stopsOn(1, 2);
}

MenuButton::MenuButton() : StageClip("MenuButton", 1) {
    picture("assets/stage/btn_round.svg", {-46, -46, 92, 92});
    picture("assets/stage/icon_menu.svg", {-28, -28, 56, 56}).hit = false;
    pressLookPicture("assets/stage/btn_round.svg", kRoundSink * 92 / 100);
}

// ---- item window ----

ItemPicture::ItemPicture() : StageClip("ItemPicture", kItemPictures) {
    field("name", &name);
    // The frame number is the picture number, so a number without a picture keeps its frame and
    // later ones do not shift.
    for (int n = 1; n <= kItemPictures; ++n) {
        if (itemName(n).empty()) continue;  // no picture has this number
        picture("assets/items/item" + std::to_string(n) + ".svg", {-120, -130, 240, 240}, n, n).hit = false;
    }
    // what was taken, in words, under its picture
    text("name", "", {-220, 116, 440, 44}, TextStyle{32, 0x4a3428, 0}).hit = false;
    stopsOn(1, kItemPictures);
    for (int n = 1; n <= kItemPictures; ++n)
        script(n, [this, n] {
            name = itemName(n);
            setText("name", name);
        });
}

ItemWindow::ItemWindow() : StageClip("ItemWindow", 2) {
    picture("assets/stage/item_window.svg", {130, 330, 460, 560}, 2, 2);
    text("title", "You got something!", {150, 350, 420, 60}, TextStyle{30, 0x4a3428, 0}, 2, 2);
    place<ItemPicture>(2, 2, "itMc").at(360, 590);
    place(2, 2, [] { return make<PanelButton>("ItemWindowClose", ButtonStyle::Leaf, 240, 96, "assets/stage/icon_check.svg", "OK"); },
          "closeBtn").at(360, 818);
    stopOn(1);
    script(2, [this] {
        stop();
        // Looked up on each opening; the btnOff below is paired with btnOn in onClose.
        parentObject = holder<StageContainer>().get();
        if (SceneRoot* bg = parentObject ? parentObject->bg() : nullptr) bg->btnOff();
        ClickSound();
        if (Clip* b = child("closeBtn")) b->on(Ev::TouchEnd, "close", [this](Event&) { onClose(); }, this);
    });
}

void ItemWindow::ClickSound() { sound("getSE"); }

void ItemWindow::reSet() {
    if (Clip* b = child("closeBtn")) b->off(Ev::TouchEnd, "close", this);
}

void ItemWindow::onClose() {
    auto self = shared_from_this();
    // Has to run before the move to frame 1, where closeBtn is no longer placed and could not be
    // found.
    reSet();
    if (SceneRoot* bg = parentObject ? parentObject->bg() : nullptr) bg->btnOn();
    gotoAndStop(1);
}

} // namespace bc
