/*
 * Declares stage 7's registration call, which takes no arguments and reports no result.
 */
#pragma once

namespace bc {
void registerStage7();
}
