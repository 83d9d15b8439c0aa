#pragma once
// A stage's registration: what the root shows at its label.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/clip.h"
#include "shell/screens.h"

namespace bc {

struct StageDef {
    int number = 1;                        // 0: the tutorial ("t1"); 1..25: "st1".."st25"
    ClipFactory scene;                     // the scene root, shown as the container's `bg`
    std::array<std::string, 3> hints;      // the hint panel's three texts (bun frames 1-3)

    // Leave empty for the standard parts.
    ClipFactory rightArrow, leftArrow;     // the tutorial's own pair
    ClipFactory clearPanel;                // `sc`: stage 25's finale goes here
    std::vector<std::pair<std::string, ClipFactory>> extras;  // more frame-2 children (stage 9's `reb`)
    std::string title;                     // the intro's caption; default "Stage N" / "Tutorial"
};

std::string stageLabel(int number);   // "t1" for 0, else "st<N>"
std::string hintKey(int number);      // "st<N>hint"; empty for the tutorial

ClipPtr makeStageContainer(const StageDef& def);
ClipPtr makeHintPanel(const StageDef& def);
StageScreen makeStageScreen(const StageDef& def);
// Screens::registerStage(stageLabel(def.number), makeStageScreen(def)).
void registerStage(const StageDef& def);

} // namespace bc
