#pragma once
// What the game core needs from outside: the host it runs on. The core declares it and calls it;
// platform/ implements it for the desktop, the browser and tests (the null host). Everything here
// is called on the game's thread unless it says otherwise.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform_api.h"

namespace bc {

class World;

// Saves that last: whole files, each named by a plain file name ("boxcats.store").
class SaveBackend {
public:
    struct Loaded {
        enum Status { Missing, Read, Unreadable } status = Missing;
        std::string bytes;  // what was read
    };
    virtual ~SaveBackend() = default;
    virtual Loaded load(const std::string& name) = 0;
    // Replaces the file with `bytes` at once: after a failure (`why` says what failed) the file last
    // saved is still whole.
    virtual bool save(const std::string& name, const std::string& bytes, std::string& why) = 0;
    // Moves a damaged file out of the way under a name of its own (`aside`, as where() names it);
    // false, with `why`, when it stays where it is.
    virtual bool setAside(const std::string& name, std::string& aside, std::string& why) = 0;
    // Where the file lives, for messages.
    virtual std::string where(const std::string& name) const = 0;
};

// The network probe's transport: whether one address answers, asked again and again.
class NetTransport {
public:
    class Watch {
    public:
        virtual ~Watch() = default;  // once it is gone, no report runs or is still running
    };
    virtual ~NetTransport() = default;
    // Asks `url` now and every `pollMs` after (one request gives up after `timeoutMs`), and again when
    // the device goes on or off line where the host hears of it. `report` hears every answer, on any
    // thread, until the watch is destroyed.
    virtual std::unique_ptr<Watch> watch(const std::string& url, int pollMs, int timeoutMs,
                                         std::function<void(bool up)> report) = 0;
};

class Host {
public:
    virtual ~Host() = default;
    virtual Clock& clock() = 0;
    virtual AudioOut& audio() = 0;
    virtual SaveBackend& saves() = 0;
    virtual NetTransport& net() = 0;
    // Opens a web address outside the game (the system browser, a new tab); false when it cannot.
    virtual bool openUrl(const std::string& url) = 0;
    // The platform as store links tell stores apart: "Linux", "Windows", "Mac OS X", "Emscripten iOS", ...
    virtual std::string platformName() = 0;
    // The frame: ticks the world at World::kTickRate, hands it input as it comes, draws when the
    // picture changed and stops ticking while the world rests (World::resting) until input comes or
    // it is woken, until the world asks to quit. Returns the exit code; a host whose frames come
    // from outside (a page) returns at once and goes on there.
    virtual int run(World& world) = 0;
    // Something changed outside the frame (work posted by a worker or the page): a host at rest
    // ticks again soon. Any thread.
    virtual void wake() {}
};

} // namespace bc
