/*
 * Builds buttons around their own origin, with icon, text and sink sized from the height or
 * diameter.
 */
#include "stage/ui.h"

namespace bc {

namespace {
const char* bgFor(ButtonStyle s) {
    switch (s) {
        case ButtonStyle::Coral: return "assets/stage/btn_coral.svg";
        case ButtonStyle::Sun: return "assets/stage/btn_sun.svg";
        case ButtonStyle::Leaf: return "assets/stage/btn_leaf.svg";
        // Shares the return below, which also covers a value outside the enum.
        case ButtonStyle::Cream: break;
    }
    return "assets/stage/btn_cream.svg";
}
} // namespace

PanelButton::PanelButton(std::string cls, ButtonStyle style, float w, float h, std::string icon, std::string label)
    : Clip(std::move(cls), 1) {
    const char* bg = bgFor(style);
    picture(bg, {-w / 2, -h / 2, w, h});
    float is = h * 0.62f;
    if (!icon.empty()) picture(icon, {-w / 2 + h * 0.28f, -is / 2 - 3, is, is}).hit = false;
    uint32_t col = style == ButtonStyle::Coral ? 0xfff4e0 : 0x4a3428;
    // At w 460 and h 104 the label starts near -128 beside an icon, or at -210 without one, and
    // ends 20 short of the right edge.
    float left = icon.empty() ? -w / 2 + 20 : -w / 2 + h * 0.28f + is + 8;
    text("label", label, {left, -h / 2, w / 2 - 20 - left, h - 8}, TextStyle{h * 0.36f, col, 0});
    // Scaled from the picture's height of 104: a button 52 high sinks by 3.
    pressLookPicture(bg, kButtonSink * h / 104);
}

RoundButton::RoundButton(std::string cls, std::string icon, float d) : Clip(std::move(cls), 1) {
    picture("assets/stage/btn_round.svg", {-d / 2, -d / 2, d, d});
    picture(icon, {-d * 0.32f, -d * 0.34f, d * 0.64f, d * 0.64f}).hit = false;
    pressLookPicture("assets/stage/btn_round.svg", kRoundSink * d / 100);
}

} // namespace bc
