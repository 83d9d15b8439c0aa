#include "services/desktop_services.h"

#include "engine/world.h"
#include "services/exit_confirm.h"
#include "services/game_thread.h"
#include "platform/system.h"

namespace bc {

namespace {
void record(const char* op) {
    if (auto w = World::current()) w->recordCall(op);
}
} // namespace

// ---- ads ----

std::string DesktopAdService::initialise(const std::string&) {
    record("AdService.initialise");
    // The posted call may run after this service is gone; the weak pointer lets it find that out
    // before it touches `this`.
    std::weak_ptr<int> alive = alive_;
    services::post([this, alive] {
        if (alive.lock() && onAdReady) onAdReady();
    });
    return "ok";
}
std::string DesktopAdService::showSplashAd(const std::string&, const std::string&) {
    record("AdService.showSplashAd");
    return "none";
}
std::string DesktopAdService::showBannerAd(const std::string&, const std::string&) {
    record("AdService.showBannerAd");
    return "none";
}
std::string DesktopAdService::preloadRewardedVideo(const std::string&, const std::string&) {
    record("AdService.preloadRewardedVideo");
    return "ok";
}
std::string DesktopAdService::showRewardedVideo(const std::string&, const std::string&) {
    record("AdService.showRewardedVideo");
    std::weak_ptr<int> alive = alive_;
    // No video plays: completion is posted straight away, so the code waiting for onVideoCompleted
    // still runs.
    services::post([this, alive] {
        if (alive.lock() && onVideoCompleted) onVideoCompleted();
    });
    return "completed";
}

// ---- game services ----

std::string DesktopGameServices::startListening() {
    record("GameServices.startListening");
    return "ok";
}

std::string DesktopGameServices::initialise(const std::string& gameId, const std::string& key) {
    record("GameServices.initialise");
    gameId_ = gameId;
    key_ = key;
    return "ok";
}

std::string DesktopGameServices::requestExit() {
    record("GameServices.requestExit");
    World* w = World::current();
    if (!w || !w->root()) return "no screen";
    Clip* root = w->root();
    // The open question is found by its name among the root's children, so a repeated request adds
    // no second one.
    if (root->child(ExitConfirmClip::kName)) return "asking";  // one question at a time
    std::function<void()> yes = [this] {
        if (onExitConfirmed) onExitConfirmed();
    };
    root->addChild(make<ExitConfirmClip>(yes, nullptr));
    return "asking";
}

// ---- analytics ----

std::string LocalAnalytics::startTracking() {
    record("AnalyticsService.startTracking");
    ++activations_;
    return "ok";
}

// ---- store pages ----

void SdlStorePages::open(const std::string& url) {
    record("StorePages.open");
    openUrl(url);
}

std::string SdlStorePages::manufacturer() { return platformName(); }

Services makeLocalServices(std::shared_ptr<const Settings> settings) {
    Services s;
    s.ads = std::make_shared<DesktopAdService>();
    s.games = std::make_shared<DesktopGameServices>();
    s.analytics = std::make_shared<LocalAnalytics>();
    s.stores = std::make_shared<SdlStorePages>();
    // May be null; it is passed on unchecked. makeProbe is not assigned here: makeDesktopServices
    // adds it.
    s.settings = std::move(settings);
    return s;
}

} // namespace bc
