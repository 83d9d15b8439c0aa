#include "stage/register.h"

#include "shell/screens.h"

namespace bc {
void registerStageFramework() {}
} // namespace bc
