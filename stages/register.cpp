#include "stages/register.h"

#include "stages/ending.h"
#include "stages/stage01.h"
#include "stages/stage03.h"
#include "stages/stage22.h"
#include "stages/stage24.h"
#include "stages/stage25.h"
#include "stages/tutorial.h"

namespace bc {
void registerStages() {
    registerTutorial();
    registerStage1();
    registerStage3();
    registerStage22();
    registerStage24();
    registerStage25();
    registerEnding();
}
} // namespace bc
