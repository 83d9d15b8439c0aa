#pragma once
// Stage 16: the lakeside campsite. A candle, the camp stove, a buried tin and a grilled fish.

namespace bc {
void registerStage16();
} // namespace bc
