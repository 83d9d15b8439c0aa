#include "shell/buttons.h"

#include "engine/world.h"
#include "services/services.h"
#include "services/settings.h"
#include "shell/bgm_controller.h"
#include "shell/session.h"

namespace bc {

ClipFactory pictureClip(const std::string& cls, const std::string& path, Rect r, bool takesInput) {
    return [cls, path, r, takesInput] {
        auto c = make<Clip>(cls, 1);
        c->picture(path, r).hit = takesInput;
        if (!takesInput) c->inputEnabled = false;
        return std::static_pointer_cast<Clip>(c);
    };
}

PressButton::PressButton(PressKind kind, ButtonLook look, const std::string& cls) : Clip(cls, 2), kind_(kind) {
    label("off", 1);
    label("on", 2);
    picture(look.off, look.rect, 1, 1);
    picture(look.on.empty() ? look.off : look.on, look.rect, 2, 2);
    if (!look.label.empty()) {
        Rect lr = look.labelRect.empty() ? look.rect : look.labelRect;
        // Centre the line in the rectangle; pressed, it sinks with the face.
        Rect t{lr.x, lr.y + (lr.h - look.style.size * 1.3f) / 2, lr.w, look.style.size * 1.3f};
        text("label", look.label, t, look.style, 1, 1);
        text("labelOn", look.label, {t.x, t.y + 4, t.w, t.h}, look.style, 2, 2);
    }
    if (kind == PressKind::Silent || kind == PressKind::WithArea)
        place(1, 2, [] {
            auto c = make<Clip>("ButtonArea", 1);
            c->inputEnabled = false;
            return std::static_pointer_cast<Clip>(c);
        }, "hMc");
    makeControl();
    script(1, [this] {
        stop();
        off(Ev::Tick, "releaseWatch");
        on(Ev::MouseDown, "MouseDownFunc", [this](Event& e) { MouseDownFunc(e); });
        // The finger that pressed it slides back on: lifting now acts, so it shows pressed again.
        on(Ev::RollOver, "pressAgain", [this](Event&) {
            World* w = world();
            if (w && w->touchActive(0) && contains(w->pressTarget(0))) {
                off(Ev::MouseDown, "MouseDownFunc");
                gotoAndStop("on");
            }
        });
        // A touch the system takes lets go at once; it never acts.
        on(Ev::TouchCancel, "cancelled", [this](Event&) {
            if (currentFrame() == 2) gotoAndStop("off");
        });
    });
    script(2, [this] {
        stop();
        if (kind_ != PressKind::Latching) {
            on(Ev::MouseUp, "MouseUpFunc", [this](Event& e) { MouseUpFunc(e); });
            // A release that lands elsewhere (or off the window) must not leave the button held down.
            on(Ev::Tick, "releaseWatch", [this](Event& e) {
                World* w = world();
                if (w && !w->touchActive(0) && currentFrame() == 2) MouseUpFunc(e);
            });
        }
        on(Ev::RollOut, "MouseRollOutFunc", [this](Event& e) { MouseRollOutFunc(e); });
    });
}

void PressButton::ClickSound() {
    if (kind_ != PressKind::Silent) playSE(*this, "ClickSE");
}

void PressButton::MouseDownFunc(Event&) {
    ClickSound();
    off(Ev::MouseDown, "MouseDownFunc");
    gotoAndStop("on");
}

void PressButton::MouseUpFunc(Event&) {
    off(Ev::MouseUp, "MouseUpFunc");
    off(Ev::Tick, "releaseWatch");
    gotoAndStop("off");
}

void PressButton::MouseRollOutFunc(Event&) {
    off(Ev::RollOut, "MouseRollOutFunc");
    gotoAndStop("off");
}

StoreLinkButton::StoreLinkButton(StoreLink which, ButtonLook look)
    : PressButton(PressKind::Plain, std::move(look), "StoreLinkButton"), which_(which) {
    // On the lift over the link, like every other button (in the browser still inside that touch).
    script(1, [this] { on(Ev::Click, "seni", [this](Event&) { seni(); }); });
}

void StoreLinkButton::seni() {
    Services* svp = servicesOf(*this);
    if (!svp || !svp->stores || !svp->settings) return;
    Services& sv = *svp;
    const Settings& s = *sv.settings;
    bool ios = sv.stores->manufacturer().find("iOS") != std::string::npos;  // case matters
    const std::string* url = nullptr;
    switch (which_) {
        case StoreLink::Tosivan: url = ios ? &s.tosivanStoreAddressIos : &s.tosivanStoreAddress; break;
        case StoreLink::Lumaset: url = ios ? &s.lumasetStoreAddressIos : &s.lumasetStoreAddress; break;
        case StoreLink::Maker: url = ios ? &s.developerPageAddressIos : &s.ownStoreAddress; break;
    }
    if (url && !url->empty()) sv.stores->open(*url);
}

} // namespace bc
