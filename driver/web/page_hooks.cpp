#include "driver/web/page_hooks.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/web/web_host.h"

EM_JS(void, bc_js_set_hooks, (void* hooks), { Module["boxcatsHooks"] = hooks; });

namespace bc {

namespace {

struct PageHooks {
    WebHost& host;
    World& world;
    PlayHooks hooks;
    long frames = 0;
    std::deque<double> drawMs;     // the last kKeep draw costs, oldest first
    std::deque<double> drawShare;  // and the share of the frame's pixels each repainted
    std::string reply;             // what the last call returned to the page
    static constexpr size_t kKeep = 600;

    const char* answer(std::string s) {
        reply = std::move(s);
        return reply.c_str();
    }
};

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

} // namespace

void attachPageHooks(WebHost& host, World& world, PlayHooks hooks) {
    auto* h = new PageHooks{host, world, std::move(hooks)};  // for the page's life
    host.onDrawn([h](double ms, double share) {
        ++h->frames;
        h->drawMs.push_back(ms);
        if (h->drawMs.size() > PageHooks::kKeep) h->drawMs.pop_front();
        h->drawShare.push_back(share);
        if (h->drawShare.size() > PageHooks::kKeep) h->drawShare.pop_front();
    });
    bc_js_set_hooks(h);
}

} // namespace bc

using bc::PageHooks;

extern "C" {

// One play-script expression: "true", "false" or "error: ...".
EMSCRIPTEN_KEEPALIVE const char* bc_web_query(PageHooks* h, const char* expr) {
    if (!h) return "error: the game is not running";
    return h->answer(bc::evalPlayExpr(h->world, h->hooks, expr ? expr : ""));
}

// The on-screen part of PATH in CSS pixels from the canvas's top left, as JSON; "null" when not shown.
EMSCRIPTEN_KEEPALIVE const char* bc_web_where(PageHooks* h, const char* path) {
    if (!h || !h->host.running()) return "null";
    auto r = bc::onScreenPart(h->world, path ? path : "");
    auto p = r ? h->host.sceneToPage(*r) : std::nullopt;
    if (!p) return "null";
    return h->answer("{\"x\":" + bc::num(p->x) + ",\"y\":" + bc::num(p->y) + ",\"w\":" + bc::num(p->w) +
                     ",\"h\":" + bc::num(p->h) + "}");
}

// Frames drawn so far, and the mean and median cost of the last `last` draws (all kept when <= 0).
EMSCRIPTEN_KEEPALIVE const char* bc_web_frame_stats(PageHooks* h, int last) {
    if (!h) return "{\"frames\":0,\"n\":0,\"meanMs\":0,\"medianMs\":0}";
    const auto& kept = h->drawMs;
    size_t n = last > 0 ? std::min(kept.size(), size_t(last)) : kept.size();
    std::vector<double> v(kept.end() - long(n), kept.end());
    double mean = 0, median = 0, share = 0;
    for (size_t i = h->drawShare.size() - std::min(n, h->drawShare.size()); i < h->drawShare.size(); ++i)
        share += h->drawShare[i] / double(n);
    if (!v.empty()) {
        for (double d : v) mean += d;
        mean /= double(v.size());
        std::sort(v.begin(), v.end());
        median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    return h->answer("{\"frames\":" + std::to_string(h->frames) + ",\"n\":" + std::to_string(v.size()) +
                     ",\"meanMs\":" + bc::num(mean) + ",\"medianMs\":" + bc::num(median) +
                     ",\"repainted\":" + bc::num(share) + "}");
}

// Sends the root to a frame label and stops there, as a play script's `goto` (benchmarks).
EMSCRIPTEN_KEEPALIVE int bc_web_goto(PageHooks* h, const char* label) {
    if (!h || !h->world.root() || !label) return 0;
    bc::Clip* r = h->world.root();
    if (!r->labelFrame(label)) return 0;
    r->gotoAndStop(label);
    h->host.wake();  // a loop at rest ticks the new screen
    return 1;
}

} // extern "C"
