#include "stages/register.h"

#include "stages/stage01.h"
#include "stages/stage02.h"
#include "stages/stage03.h"
#include "stages/stage04.h"
#include "stages/stage06.h"
#include "stages/stage10.h"
#include "stages/tutorial.h"

namespace bc {
void registerStages() {
    registerTutorial();
    registerStage1();
    registerStage2();
    registerStage3();
    registerStage4();
    registerStage6();
    registerStage10();
}
} // namespace bc
