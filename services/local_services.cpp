/*
 * Answers the game's service calls in-process, logging them in the World. Ad notifications are
 * posted to the work queue rather than made inside the request. The exit request puts an
 * ExitConfirmClip on the world's root, and store links go to the host after a URL check.
 * makeLocalServices() bundles the four services with the settings and a probe factory.
 */
#include "services/local_services.h"

#include <cstdio>

#include "engine/world.h"
#include "host/host.h"
#include "host/web_url.h"
#include "services/exit_confirm.h"
#include "services/network_probe.h"
#include "services/work_queue.h"

namespace bc {

// ---- ads ----

LocalAdService::LocalAdService(const ServiceContext& ctx) : world_(ctx.world), queue_(ctx.queue) {}

std::string LocalAdService::initialise(const std::string&) {
    world_.recordCall("AdService.initialise");
    // The queued function holds only a weak token, so it can outlive the service: once the service
    // and its alive_ are gone, lock() fails and the members are not touched.
    std::weak_ptr<int> alive = alive_;
    queue_->post([this, alive] {
        if (alive.lock() && onAdReady) onAdReady();
    });
    return "ok";
}
std::string LocalAdService::showSplashAd(const std::string&, const std::string&) {
    world_.recordCall("AdService.showSplashAd");
    return "none";
}
std::string LocalAdService::showBannerAd(const std::string&, const std::string&) {
    world_.recordCall("AdService.showBannerAd");
    return "none";
}
std::string LocalAdService::preloadRewardedVideo(const std::string&, const std::string&) {
    world_.recordCall("AdService.preloadRewardedVideo");
    return "ok";
}
std::string LocalAdService::showRewardedVideo(const std::string&, const std::string&) {
    world_.recordCall("AdService.showRewardedVideo");
    std::weak_ptr<int> alive = alive_;
    // The return value already says completed, yet onVideoCompleted comes from the work queue; a
    // listener set before the queue runs still gets it.
    queue_->post([this, alive] {
        if (alive.lock() && onVideoCompleted) onVideoCompleted();
    });
    return "completed";
}

// ---- game services ----

LocalGameServices::LocalGameServices(const ServiceContext& ctx) : world_(ctx.world) {}

std::string LocalGameServices::startListening() {
    world_.recordCall("GameServices.startListening");
    return "ok";
}

std::string LocalGameServices::initialise(const std::string& gameId, const std::string& key) {
    world_.recordCall("GameServices.initialise");
    gameId_ = gameId;
    key_ = key;
    return "ok";
}

// Returns "asking" both when it opens the dialog and when one is already open, and "no screen"
// when the world has no root. The player's answer is not in the return value: yes arrives through
// onExitConfirmed, and no just closes the dialog, as its callback is null.
std::string LocalGameServices::requestExit() {
    world_.recordCall("GameServices.requestExit");
    Clip* root = world_.root();
    if (!root) return "no screen";
    if (root->child(ExitConfirmClip::kName)) return "asking";  // one question at a time
    std::function<void()> yes = [this] {
        if (onExitConfirmed) onExitConfirmed();
    };
    root->addChild(make<ExitConfirmClip>(yes, nullptr));
    return "asking";
}

// ---- analytics ----

LocalAnalytics::LocalAnalytics(const ServiceContext& ctx) : world_(ctx.world) {}

std::string LocalAnalytics::startTracking() {
    world_.recordCall("AnalyticsService.startTracking");
    ++activations_;
    return "ok";
}

// ---- store pages ----

HostStorePages::HostStorePages(const ServiceContext& ctx) : world_(ctx.world), host_(ctx.host) {}

void HostStorePages::open(const std::string& url) {
    world_.recordCall("StorePages.open");
    // Only an address isWebUrl() accepts reaches the host; a refused one is still in the call log,
    // as recording comes first.
    if (!isWebUrl(url)) {
        std::fprintf(stderr, "boxcats: refusing to open \"%s\"\n", url.c_str());
        return;
    }
    host_.openUrl(url);
}

std::string HostStorePages::manufacturer() { return host_.platformName(); }

Services makeLocalServices(const ServiceContext& ctx) {
    Services s;
    s.ads = std::make_shared<LocalAdService>(ctx);
    s.games = std::make_shared<LocalGameServices>(ctx);
    s.analytics = std::make_shared<LocalAnalytics>(ctx);
    s.stores = std::make_shared<HostStorePages>(ctx);
    s.settings = ctx.settings;
    s.makeProbe = transportProbes(ctx);
    return s;
}

} // namespace bc
