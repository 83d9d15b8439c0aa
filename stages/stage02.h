#pragma once
// Stage 2: the beach palms. Beat the palms with a stick, pick up what falls, feed the cat.
#include <functional>

#include "stage/scene_root.h"

namespace bc {

// The scene root of stages 2 and 10: the common scene-root part and nothing else (no stage
// flags). Each stage lays out its own children of the same names (dBox, hMc, ki1, ki2, jihan).
class Stage2Scene : public SceneRoot {
public:
    using Layout = std::function<void(Stage2Scene&)>;
    explicit Stage2Scene(const Layout& layout) : SceneRoot("Stage2Scene") { layout(*this); }
    using SceneRoot::put;
    using SceneRoot::putCat;
};

void registerStage2();
} // namespace bc
