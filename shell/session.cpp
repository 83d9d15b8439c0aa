#include "shell/session.h"

#include "host/host.h"
#include "services/local_services.h"
#include "services/work_queue.h"
#include "shell/app_root.h"

namespace bc {

Session::Session(Host& host, std::shared_ptr<const Settings> settings, ServicesMaker services)
    : host_(host),
      settings_(settings ? std::move(settings) : std::make_shared<const Settings>()),
      queue_(std::make_shared<WorkQueue>()),
      world_(host.clock(), host.audio(), this),
      store_(std::make_shared<SaveStore>(host.saves(), kAppId)) {
    // work posted from a worker or the page is pumped at the next tick: a host at rest ticks again
    queue_->onPost([h = &host_] { h->wake(); });
    ServiceContext ctx{world_, queue_, host_, settings_};
    services_ = services ? services(ctx) : makeLocalServices(ctx);
}

// The screens go first (they hold probes and handles on the services), then the work they left
// queued, then the services; the store and the world go last.
Session::~Session() {
    world_.setRoot(nullptr);
    queue_->clear();
    services_ = {};
}

void Session::start(ClipPtr root) { world_.setRoot(root ? std::move(root) : make<AppRoot>()); }

Session* Session::of(World& w) { return dynamic_cast<Session*>(w.owner()); }

Session* Session::of(const Clip& c) {
    World* w = c.world();
    return w ? of(*w) : nullptr;
}

std::shared_ptr<SaveStore> storeOf(const Clip& c) {
    if (Session* s = Session::of(c)) return s->storePtr();
    return std::make_shared<SaveStore>();
}

Services* servicesOf(const Clip& c) {
    Session* s = Session::of(c);
    return s ? &s->services() : nullptr;
}

} // namespace bc
