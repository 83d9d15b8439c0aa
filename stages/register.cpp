#include "stages/register.h"

#include "shell/screens.h"

namespace bc {
void registerStages() {}
} // namespace bc
