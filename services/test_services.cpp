/*
 * Stands in for the outside services in tests by noting calls and answering at once. Ads, games
 * and analytics keep each operation with its arguments in calls and put the bare name in the World
 * log; the store pages keep addresses in opened instead. The ad service can also post its ready
 * and video-completed notifications to the work queue, governed by autoReady and
 * autoVideoComplete. makeTestServices() pairs these doubles with the transport probe factory.
 */
#include "services/test_services.h"

#include "engine/world.h"
#include "host/host.h"
#include "services/network_probe.h"
#include "services/settings.h"
#include "services/work_queue.h"

namespace bc {

namespace {
void record(World& w, std::vector<CallRecord>& log, const std::string& op, std::vector<std::string> args) {
    log.push_back({op, std::move(args)});
    w.recordCall(op);
}
} // namespace

RecordingAdService::RecordingAdService(const ServiceContext& ctx) : world_(ctx.world), queue_(ctx.queue) {}

void RecordingAdService::record(const std::string& op, std::vector<std::string> args) {
    // Qualified, because the member of the same name hides the free function.
    bc::record(world_, calls, op, std::move(args));
}

std::string RecordingAdService::initialise(const std::string& appId) {
    record("AdService.initialise", {appId});
    // With autoReady off nothing is posted, so a test can go on without the ready report. When on,
    // the weak token keeps a queued call from touching a destroyed service.
    if (autoReady) {
        std::weak_ptr<int> alive = alive_;
        queue_->post([this, alive] {
            if (alive.lock()) reportReady();
        });
    }
    return "ok";
}
std::string RecordingAdService::showSplashAd(const std::string& a, const std::string& p) {
    record("AdService.showSplashAd", {a, p});
    return "ok";
}
std::string RecordingAdService::showBannerAd(const std::string& a, const std::string& p) {
    record("AdService.showBannerAd", {a, p});
    return "ok";
}
std::string RecordingAdService::preloadRewardedVideo(const std::string& a, const std::string& p) {
    record("AdService.preloadRewardedVideo", {a, p});
    return "ok";
}
std::string RecordingAdService::showRewardedVideo(const std::string& a, const std::string& p) {
    record("AdService.showRewardedVideo", {a, p});
    // The reply is "ok" whether or not completion follows; onVideoCompleted is read when the
    // queued function runs, so a listener set after this call still counts.
    if (autoVideoComplete) {
        std::weak_ptr<int> alive = alive_;
        queue_->post([this, alive] {
            if (alive.lock() && onVideoCompleted) onVideoCompleted();
        });
    }
    return "ok";
}

std::string RecordingGameServices::startListening() {
    record(world_, calls, "GameServices.startListening", {});
    return "ok";
}
std::string RecordingGameServices::initialise(const std::string& gameId, const std::string&) {
    record(world_, calls, "GameServices.initialise", {gameId, "(key)"});  // the key is a secret even here
    return "ok";
}
std::string RecordingGameServices::requestExit() {
    record(world_, calls, "GameServices.requestExit", {});
    return "ok";
}

std::string RecordingAnalytics::startTracking() {
    record(world_, calls, "AnalyticsService.startTracking", {});
    return "ok";
}

void RecordingStorePages::open(const std::string& url) {
    // The address is kept but not opened, since the host is not called.
    opened.push_back(url);
    world_.recordCall("StorePages.open");
}

Services makeTestServices(const ServiceContext& ctx) {
    Services s;
    s.ads = std::make_shared<RecordingAdService>(ctx);
    s.games = std::make_shared<RecordingGameServices>(ctx);
    s.analytics = std::make_shared<RecordingAnalytics>(ctx);
    s.stores = std::make_shared<RecordingStorePages>(ctx);
    s.settings = ctx.settings;
    // Probes are made as in the local set: they watch through ctx.host, so the host's transport
    // decides what a test sees.
    s.makeProbe = transportProbes(ctx);
    return s;
}

} // namespace bc
