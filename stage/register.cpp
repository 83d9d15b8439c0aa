/*
 * Hands the shell's screen table a factory that builds a StageMenu.
 */
#include "stage/register.h"

#include "shell/screens.h"
#include "stage/panels.h"

namespace bc {
void registerStageFramework() {
    Screens::registerMenu([] { return std::static_pointer_cast<Clip>(make<StageMenu>()); });
}
} // namespace bc
