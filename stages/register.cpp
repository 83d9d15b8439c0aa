#include "stages/register.h"

#include "stages/stage01.h"
#include "stages/stage03.h"
#include "stages/stage08.h"
#include "stages/stage11.h"
#include "stages/stage12.h"
#include "stages/stage14.h"
#include "stages/tutorial.h"

namespace bc {
void registerStages() {
    registerTutorial();
    registerStage1();
    registerStage3();
    registerStage8();
    registerStage11();
    registerStage12();
    registerStage14();
}
} // namespace bc
