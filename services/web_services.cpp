/*
 * Puts the browser behind two services: a reachability probe run by the page, and store pages
 * opened through the touch. makeWebServices takes the local set and replaces just the probe
 * factory and the stores. Probe answers go through the game-thread queue and reach the listener
 * only when they differ from the last one.
 */
#include "services/web_services.h"

#include <algorithm>
#include <cstdio>

#include "engine/world.h"
#include "platform/system.h"
#include "platform/web_platform.h"
#include "services/game_thread.h"

namespace bc {

struct WebNetworkProbe::State {
    // Shared with callbacks still queued or held by the browser: an answer arriving after the
    // probe is destroyed finds this false and is dropped.
    bool alive = true;
    std::function<void(bool)> onReport;
    // Equal to neither 0 nor 1, so the first answer is reported whichever it is.
    int last = -1;
};

WebNetworkProbe::WebNetworkProbe(std::string url, int pollMs, int timeoutMs)
    : st_(std::make_shared<State>()), url_(std::move(url)), pollMs_(std::max(100, pollMs)),
      timeoutMs_(std::max(100, timeoutMs)) {}

WebNetworkProbe::~WebNetworkProbe() {
    st_->alive = false;
    if (id_) webProbeStop(id_);
}

void WebNetworkProbe::start(std::function<void(bool)> onReport) {
    // A second start only swaps the listener; the poll already running serves it.
    bool first = !st_->onReport;
    st_->onReport = std::move(onReport);
    if (!first) return;
    std::shared_ptr<State> st = st_;
    // Answers arrive from the browser between frames; they reach the game with the next pump, as on the desktop.
    id_ = webProbeStart(url_, pollMs_, timeoutMs_, [st](bool up) {
        services::post([st, up] {
            if (!st->alive || st->last == int(up)) return;
            st->last = int(up);
            if (st->onReport) st->onReport(up);
        });
    });
}

void WebStorePages::open(const std::string& url) {
    if (auto w = World::current()) w->recordCall("StorePages.open");
    if (!isWebUrl(url)) {
        std::fprintf(stderr, "boxcats: refusing to open \"%s\"\n", url.c_str());
        return;
    }
    webOpenUrlFromTouch(url);
}

std::string WebStorePages::manufacturer() { return webPlatformName(); }

Services makeWebServices(std::shared_ptr<const Settings> settings) {
    // Copied out first, because the next line moves settings away.
    std::string url = settings ? settings->networkProbeAddress : std::string();
    Services s = makeLocalServices(std::move(settings));
    s.makeProbe = [url]() -> std::unique_ptr<NetworkProbe> { return std::make_unique<WebNetworkProbe>(url); };
    s.stores = std::make_shared<WebStorePages>();
    return s;
}

} // namespace bc
