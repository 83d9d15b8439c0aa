#pragma once
// The first-run lesson at "t1": look right, open the bush, take the food, go back, feed the cat.

namespace bc {
void registerTutorial();
} // namespace bc
