#include "stage/stage_def.h"

#include "stage/container.h"
#include "stage/panels.h"

namespace bc {

std::string stageLabel(int n) { return n == 0 ? "t1" : "st" + std::to_string(n); }
std::string hintKey(int n) { return n >= 1 && n <= 25 ? "st" + std::to_string(n) + "hint" : ""; }

ClipPtr makeStageContainer(const StageDef& def) { return make<StageContainer>(def); }
ClipPtr makeHintPanel(const StageDef& def) { return make<HintPanel>(def.number, def.hints); }

StageScreen makeStageScreen(const StageDef& def) {
    StageScreen s;
    s.container = [def] { return makeStageContainer(def); };
    s.hint = [def] { return makeHintPanel(def); };
    return s;
}

void registerStage(const StageDef& def) { Screens::registerStage(stageLabel(def.number), makeStageScreen(def)); }

} // namespace bc
