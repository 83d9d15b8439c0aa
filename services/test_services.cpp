#include "services/test_services.h"

#include <algorithm>

#include "engine/world.h"
#include "services/game_thread.h"

namespace bc {

namespace {
void record(std::vector<CallRecord>& log, const std::string& op, std::vector<std::string> args) {
    log.push_back({op, std::move(args)});
    if (auto w = World::current()) w->recordCall(op);
}
} // namespace

std::string RecordingAdService::initialise(const std::string& appId) {
    record(calls, "AdService.initialise", {appId});
    if (autoReady) {
        std::weak_ptr<int> alive = alive_;
        services::post([this, alive] {
            if (alive.lock()) reportReady();
        });
    }
    return "ok";
}
std::string RecordingAdService::showSplashAd(const std::string& a, const std::string& p) {
    record(calls, "AdService.showSplashAd", {a, p});
    return "ok";
}
std::string RecordingAdService::showBannerAd(const std::string& a, const std::string& p) {
    record(calls, "AdService.showBannerAd", {a, p});
    return "ok";
}
std::string RecordingAdService::preloadRewardedVideo(const std::string& a, const std::string& p) {
    record(calls, "AdService.preloadRewardedVideo", {a, p});
    return "ok";
}
std::string RecordingAdService::showRewardedVideo(const std::string& a, const std::string& p) {
    record(calls, "AdService.showRewardedVideo", {a, p});
    if (autoVideoComplete) {
        std::weak_ptr<int> alive = alive_;
        services::post([this, alive] {
            if (alive.lock() && onVideoCompleted) onVideoCompleted();
        });
    }
    return "ok";
}

std::string RecordingGameServices::startListening() {
    record(calls, "GameServices.startListening", {});
    return "ok";
}
std::string RecordingGameServices::initialise(const std::string& gameId, const std::string&) {
    record(calls, "GameServices.initialise", {gameId, "(key)"});  // the key is a secret even here
    return "ok";
}
std::string RecordingGameServices::requestExit() {
    record(calls, "GameServices.requestExit", {});
    return "ok";
}

std::string RecordingAnalytics::startTracking() {
    record(calls, "AnalyticsService.startTracking", {});
    return "ok";
}

// ---- fake network ----

struct FakeNetworkProbe::State {
    std::function<void(bool)> onReport;
    int last = -1;
    bool alive = true;
};

namespace {
struct Net {
    bool up = true;
    std::vector<std::weak_ptr<FakeNetworkProbe::State>> probes;
};
Net& net() {
    static Net n;
    return n;
}
void report(const std::shared_ptr<FakeNetworkProbe::State>& st) {
    std::weak_ptr<FakeNetworkProbe::State> w = st;
    services::post([w] {
        auto s = w.lock();
        if (!s || !s->alive || !s->onReport) return;
        bool up = net().up;
        if (s->last == int(up)) return;
        s->last = int(up);
        s->onReport(up);
    });
}
} // namespace

void FakeNetwork::set(bool up) {
    auto& n = net();
    n.up = up;
    n.probes.erase(std::remove_if(n.probes.begin(), n.probes.end(), [](auto& w) { return w.expired(); }),
                   n.probes.end());
    for (auto& w : n.probes)
        if (auto s = w.lock(); s && s->onReport) report(s);
}
bool FakeNetwork::up() { return net().up; }
void FakeNetwork::reset() {
    net().up = true;
    net().probes.clear();
}

FakeNetworkProbe::FakeNetworkProbe() : st_(std::make_shared<State>()) { net().probes.push_back(st_); }
FakeNetworkProbe::~FakeNetworkProbe() { st_->alive = false; }
void FakeNetworkProbe::start(std::function<void(bool)> onReport) {
    st_->onReport = std::move(onReport);
    report(st_);
}

void RecordingStorePages::open(const std::string& url) {
    opened.push_back(url);
    if (auto w = World::current()) w->recordCall("StorePages.open");
}

Services makeTestServices(std::shared_ptr<const Settings> settings) {
    Services s;
    s.ads = std::make_shared<RecordingAdService>();
    s.games = std::make_shared<RecordingGameServices>();
    s.analytics = std::make_shared<RecordingAnalytics>();
    s.makeProbe = []() -> std::unique_ptr<NetworkProbe> { return std::make_unique<FakeNetworkProbe>(); };
    s.stores = std::make_shared<RecordingStorePages>();
    s.settings = std::move(settings);
    return s;
}

} // namespace bc
