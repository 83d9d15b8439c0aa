/*
 * Gathers the registration of the tutorial, the numbered stages and the ending into one call. In
 * stages 1 to 3 the function called fills a StageDef with its number, a scene factory and hints,
 * then passes it to registerStage. The factory is only stored in the definition there, so
 * registering does not itself construct the scene.
 */
#include "stages/register.h"

#include "stages/ending.h"
#include "stages/stage01.h"
#include "stages/stage02.h"
#include "stages/stage03.h"
#include "stages/stage04.h"
#include "stages/stage05.h"
#include "stages/stage06.h"
#include "stages/stage07.h"
#include "stages/stage08.h"
#include "stages/stage09.h"
#include "stages/stage10.h"
#include "stages/stage11.h"
#include "stages/stage12.h"
#include "stages/stage13.h"
#include "stages/stage14.h"
#include "stages/stage15.h"
#include "stages/stage16.h"
#include "stages/stage17.h"
#include "stages/stage18.h"
#include "stages/stage19.h"
#include "stages/stage20.h"
#include "stages/stage21.h"
#include "stages/stage22.h"
#include "stages/stage23.h"
#include "stages/stage24.h"
#include "stages/stage25.h"
#include "stages/tutorial.h"

namespace bc {
void registerStages() {
    registerTutorial();
    // Stage 1's own file does nothing at start-up to register itself; it relies on this call. A
    // new stage in the same style needs both its include above and a line here.
    registerStage1();
    registerStage2();
    registerStage3();
    registerStage4();
    registerStage5();
    registerStage6();
    registerStage7();
    registerStage8();
    registerStage9();
    registerStage10();
    registerStage11();
    registerStage12();
    registerStage13();
    registerStage14();
    registerStage15();
    registerStage16();
    registerStage17();
    registerStage18();
    registerStage19();
    registerStage20();
    registerStage21();
    registerStage22();
    registerStage23();
    registerStage24();
    registerStage25();
    registerEnding();
}
} // namespace bc
