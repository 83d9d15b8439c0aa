#pragma once
// Buttons and cards shared by the stage's panels.
#include <string>

#include "engine/clip.h"

namespace bc {

enum class ButtonStyle { Coral, Cream, Sun, Leaf };

// How far a pressed face sinks onto its lip, in the button pictures' own units (460 x 104 and
// 100 x 100): icons and labels go down by as much.
constexpr float kButtonSink = 6, kRoundSink = 4;

// A rounded button centred on its position: background, an icon on the left, a label.
// The whole button is one touchable object, with the pressed look while a finger is on it.
class PanelButton : public Clip {
public:
    PanelButton(std::string className, ButtonStyle style, float w, float h, std::string icon, std::string label);
};

// A round icon button (close, menu), centred on its position.
class RoundButton : public Clip {
public:
    RoundButton(std::string className, std::string icon, float d = 96);
};

} // namespace bc
