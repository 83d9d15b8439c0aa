#pragma once
// Stage 3: the sushi rail. A coin starts the rail, which brings the cat its tin of food.

namespace bc {
void registerStage3();
} // namespace bc
