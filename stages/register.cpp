#include "stages/register.h"

#include "stages/stage01.h"
#include "stages/stage03.h"
#include "stages/stage17.h"
#include "stages/stage18.h"
#include "stages/stage20.h"
#include "stages/stage21.h"
#include "stages/tutorial.h"

namespace bc {
void registerStages() {
    registerTutorial();
    registerStage1();
    registerStage3();
    registerStage17();
    registerStage18();
    registerStage20();
    registerStage21();
}
} // namespace bc
