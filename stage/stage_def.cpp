/*
 * Turns a stage's declaration into the container and hint factories registered under its label.
 */
#include "stage/stage_def.h"

#include "stage/container.h"
#include "stage/panels.h"

namespace bc {

StageDef::StageDef(int n) : number(n) {
    std::string no = std::to_string(n), next = std::to_string(n + 1);
    label = "st" + no;
    name = "Stage" + no;
    title = "Stage " + no;
    hintKey = "st" + no + "hint";
    // Stage 3 stores "stc4" when cleared and leads on to "st4".
    clearKey = "stc" + next;
    nextLabel = "st" + next;
}

ClipPtr makeStageContainer(const StageDef& def) { return make<StageContainer>(def); }
ClipPtr makeHintPanel(const StageDef& def) { return def.hintPanel ? def.hintPanel() : make<HintPanel>(def); }

StageScreen makeStageScreen(const StageDef& def) {
    StageScreen s;
    // Captured by value, so the factory still works after the caller's def is gone.
    s.container = [def] { return makeStageContainer(def); };
    s.hint = [def] { return makeHintPanel(def); };
    return s;
}

void registerStage(const StageDef& def) { Screens::registerStage(def.label, makeStageScreen(def)); }

} // namespace bc
