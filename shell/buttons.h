#pragma once
#include <string>

#include "engine/clip.h"

namespace bc {

// A clip with one picture; the shell's screens are built of these.
ClipFactory pictureClip(const std::string& cls, const std::string& path, Rect r, bool takesInput = false);

// Press-state button: "off" (frame 1) arms the press, "on" (frame 2) arms release and roll-out.
// It has no action of its own; the holder adds a click or touch-end listener to the instance.
enum class PressKind {
    Plain,     // ClickSE on press; back to "off" on release or roll-out
    Silent,    // no sound; has the picture part `hMc`
    WithArea,  // ClickSE; has `hMc`
    Latching,  // ClickSE; back to "off" on roll-out only
};

struct ButtonLook {
    std::string off, on;  // pictures of the two frames
    Rect rect;            // around the clip's origin
    std::string label;    // drawn by the game, optional
    TextStyle style{40, 0x4a3428, 0};
    Rect labelRect;       // empty: the picture's rectangle
};

class PressButton : public Clip {
public:
    PressButton(PressKind kind, ButtonLook look, const std::string& cls = "PressButton");

    void MouseDownFunc(Event& e);
    void MouseUpFunc(Event& e);
    void MouseRollOutFunc(Event& e);
    virtual void ClickSound();
    PressKind kind() const { return kind_; }

private:
    PressKind kind_;
};

// Opens a store page when the finger that pressed it lifts over it: the iOS address when the
// manufacturer text contains "iOS".
enum class StoreLink { Tosivan, Lumaset, Maker };

class StoreLinkButton : public PressButton {
public:
    StoreLinkButton(StoreLink which, ButtonLook look);
    void seni();
    StoreLink which() const { return which_; }

private:
    StoreLink which_;
};

} // namespace bc
