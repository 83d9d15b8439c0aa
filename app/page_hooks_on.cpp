// The hooks build of the page: query, where, frameStats and goto answer from the running session.
#include "app/app_hooks.h"
#include "app/page_hooks.h"
#include "driver/web/page_hooks.h"
#include "shell/session.h"

namespace bc {

void addPageHooks(WebHost& host, Session& session) { attachPageHooks(host, session.world(), playHooks(session)); }

} // namespace bc
