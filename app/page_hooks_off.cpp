// The players' build of the page: no test entry points.
#include "app/page_hooks.h"

namespace bc {

void addPageHooks(WebHost&, Session&) {}

} // namespace bc
