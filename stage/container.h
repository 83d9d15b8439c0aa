#pragma once
// The stage container (`game`): intro, inventory row, item window, arrows, menu button,
// bottom bar, clear slot and failure board.
#include <memory>
#include <string>
#include <vector>

#include "stage/inventory_item.h"
#include "stage/stage_clip.h"
#include "stage/stage_def.h"

namespace bc {

class SceneRoot;

// Two frames, each stops. Frame 1: the intro (and every held item left over is discarded).
// Frame 2: bg, botmb, leftBtn, rightBtn, meBtn, itWin, sc, gover (+ extras); stflag := 1,
// a new empty itemMcList, setup, menu button armed.
class StageContainer : public StageClip {
public:
    explicit StageContainer(StageDef def);

    std::vector<std::shared_ptr<InventoryItem>> itemMcList;
    int stflag = 1;

    void setup();    // item i at x = 80 + 120 i, y = 1080
    void itReset();  // Endm2 of the first item, as many times as the list was long
    void onClick();  // the menu button: root's `me` to frame 2

    // The giving steps: new item added on top and appended, setup, itemflag of `bg` (when
    // given) := true, `beforeWindow`, item window to frame 2 at the item's picture.
    std::shared_ptr<InventoryItem> giveItem(const ItemMaker& make, SceneRoot* bg,
                                            const std::function<void()>& beforeWindow = {});

    SceneRoot* bg() const;
    const StageDef& def() const { return def_; }
    static float slotX(int i) { return 80.f + 120.f * float(i); }
    static constexpr float kSlotY = 1080.f;

    // Fingers whose dragged item left the row: their touch end must do nothing.
    void noteLostTouch(int id);
    bool takeLostTouch(int id);
    void forgetLostTouch(int id);

private:
    StageDef def_;
    std::vector<int> lostTouches_;
};

// 30 frames on the container's frame 1; at frame 30 it stops and sends the container to frame 2.
class StageIntroClip : public StageClip {
public:
    explicit StageIntroClip(std::string caption = "", int cat = 0);
};

// `botmb`: frames 1 (play) and 2 (try over), each stops.
class BottomBar : public StageClip {
public:
    BottomBar();
};

// `meBtn`: the round menu button at the top right; the container arms it.
class MenuButton : public StageClip {
public:
    MenuButton();
};

// `itWin`: frame 1 closed, frame 2 open (btnOff, getSE, closeBtn armed). `itMc` frame N
// shows assets/items/itemN.svg.
class ItemWindow : public StageClip {
public:
    ItemWindow();
    StageContainer* parentObject = nullptr;
    void reSet();
    void ClickSound();
    void onClose();
};

// `itMc` inside the item window: frame N, which stops, shows picture N and its name.
class ItemPicture : public StageClip {
public:
    ItemPicture();
    std::string name;  // the name shown
};

} // namespace bc
