#pragma once
#include <functional>
#include <memory>

#include "engine/world.h"
#include "services/services.h"
#include "services/settings.h"
#include "shell/save_store.h"

namespace bc {

class Host;
class WorkQueue;

// Makes a session's outside services for it.
using ServicesMaker = std::function<Services(const ServiceContext&)>;

// One running game on a host: its world, its work queue, its store (read through the host's saves)
// and its services (made for this session: they record into its world and post to its queue). Each
// composition root builds one; letting it go is the whole teardown, in one order. Nothing of a
// session is shared with another in the same process.
class Session : public WorldOwner {
public:
    // `services` unset: the local stand-ins (makeLocalServices).
    explicit Session(Host& host, std::shared_ptr<const Settings> settings = nullptr, ServicesMaker services = nullptr);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Puts `root` on the world (the game's AppRoot when null) and starts it.
    void start(ClipPtr root = nullptr);

    Host& host() { return host_; }
    World& world() { return world_; }
    WorkQueue& queue() { return *queue_; }
    SaveStore& store() { return *store_; }
    const std::shared_ptr<SaveStore>& storePtr() const { return store_; }
    Services& services() { return services_; }

    // The session a clip's (or a world's) game runs in; null for a clip in no session's tree.
    static Session* of(const Clip& c);
    static Session* of(World& w);

private:
    Host& host_;
    std::shared_ptr<const Settings> settings_;
    std::shared_ptr<WorkQueue> queue_;
    World world_;
    std::shared_ptr<SaveStore> store_;
    Services services_;
};

// The store of the clip's session; a store of nothing (empty, kept nowhere) for a clip in none.
std::shared_ptr<SaveStore> storeOf(const Clip& c);
// The services of the clip's session; null for a clip in none.
Services* servicesOf(const Clip& c);

} // namespace bc
