#pragma once
// Stage 13: the town park. A birdhouse, the postman pigeon, a flyer and the delivery bike.

namespace bc {
void registerStage13();
} // namespace bc
