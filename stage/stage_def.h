#pragma once
// A stage's declaration: what the root shows at its label, and the ways its panels and buttons
// differ from the standard ones. The framework reads everything stage-specific from here.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clip.h"
#include "shell/screens.h"

namespace bc {

class StageContainer;

struct StageDef {
    // Blank: no label, names or keys; a stage outside the numbered run fills in its own.
    StageDef() = default;
    // A numbered stage: label "st<N>", panels "Stage<N>ClearPanel" / "Stage<N>HintPanel", intro
    // "Stage N", hint counter "st<N>hint"; its clear stores "stc<N+1>" and leads on to "st<N+1>".
    explicit StageDef(int number);

    int number = 0;                        // picks the stage's cat (stageCat)
    std::string label;                     // the root's label
    std::string name;                      // its panels' class names start with it
    std::string title;                     // the intro's caption
    ClipFactory scene;                     // the scene root, shown as the container's `bg`
    std::array<std::string, 3> hints;      // the hint panel's three texts (bun frames 1-3)
    std::string hintKey;                   // the stored count of hints shown; empty: counted in memory

    // The clear panel `sc`.
    std::string clearTitle = "Stage clear!";
    std::string clearKey;                  // stored true when it opens; empty: nothing stored
    std::string nextLabel;                 // where its next button leads
    std::string nextText = "Next stage";   // that button's text
    bool clearHidesMenuButton = true;      // the menu button goes while it shows
    std::function<void(StageContainer&)> onClear;  // more to do as it opens

    // Touch forms.
    bool touchEndButtons = false;          // the menu button and the panel's next and retry act on
                                           // the touch end instead of the click
    bool hintClosesOnTouchEnd = false;     // the hint panel's close button likewise
    bool viewFlag = true;                  // each start sets the container's `stflag` to view 1

    // Leave empty for the standard parts.
    ClipFactory rightArrow, leftArrow;     // the arrows `rightBtn` / `leftBtn`
    ClipFactory clearPanel;                // `sc`, e.g. a finale in place of the clear panel
    ClipFactory hintPanel;                 // the root's `hint`, e.g. a note that stores nothing
    std::vector<std::pair<std::string, ClipFactory>> extras;  // more frame-2 children of the container
};

ClipPtr makeStageContainer(const StageDef& def);
ClipPtr makeHintPanel(const StageDef& def);
StageScreen makeStageScreen(const StageDef& def);
// Screens::registerStage(def.label, makeStageScreen(def)).
void registerStage(const StageDef& def);

} // namespace bc
