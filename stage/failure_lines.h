#pragma once
// The short line under each failure picture on the failure board, one for each picture.

namespace bc {

// The line for board frame 2..25; other frames clamp into that range.
const char* failureLine(int boardFrame);

} // namespace bc
