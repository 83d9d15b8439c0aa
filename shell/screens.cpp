/*
 * Holds one process-wide set of clip factories, filled by the register calls and looked up by
 * label; registering a label again replaces its entry.
 */
#include "shell/screens.h"

#include <map>

namespace bc {

namespace {
struct Registry {
    std::map<std::string, StageScreen> stages;
    std::map<std::string, ClipFactory> screens;
    ClipFactory menu;
};
// Built on first use, so a registration that runs during static initialization finds the tables
// ready.
Registry& reg() {
    static Registry r;
    return r;
}
} // namespace

void Screens::registerStage(const std::string& label, StageScreen s) { reg().stages[label] = std::move(s); }
void Screens::registerScreen(const std::string& label, ClipFactory f) { reg().screens[label] = std::move(f); }
void Screens::registerMenu(ClipFactory f) { reg().menu = std::move(f); }

const StageScreen* Screens::stage(const std::string& label) {
    auto it = reg().stages.find(label);
    return it == reg().stages.end() ? nullptr : &it->second;
}

// An unknown label gives an empty factory, which the caller must test before calling.
ClipFactory Screens::screen(const std::string& label) {
    auto it = reg().screens.find(label);
    return it == reg().screens.end() ? nullptr : it->second;
}

ClipFactory Screens::menu() { return reg().menu; }

} // namespace bc
