/*
 * Exposes only the sushi bar's registration; its scene classes stay local to stage23.cpp.
 */
#pragma once

namespace bc {
void registerStage23();
}
