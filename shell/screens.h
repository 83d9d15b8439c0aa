#pragma once
#include <functional>
#include <string>

#include "engine/clip.h"

namespace bc {

// What the root shows at a stage label: the stage's container, hint panel and menu.
struct StageScreen {
    ClipFactory container;  // child `game`
    ClipFactory hint;       // child `hint`
};

// Screens that live above the shell register here at start; the root asks for them by label.
class Screens {
public:
    static void registerStage(const std::string& label, StageScreen s);  // "t1", "st1".."st25"
    static void registerScreen(const std::string& label, ClipFactory f);  // "album", "end"
    static void registerMenu(ClipFactory f);                              // child `me` on stage labels
    static const StageScreen* stage(const std::string& label);
    static ClipFactory screen(const std::string& label);
    static ClipFactory menu();
};

} // namespace bc
