#pragma once
// The page's test hooks, where the build has them: page_hooks_on.cpp in the hooks build
// (tools/web.sh build --hooks), page_hooks_off.cpp in the players' build.

namespace bc {

class Session;
class WebHost;

void addPageHooks(WebHost& host, Session& session);

} // namespace bc
