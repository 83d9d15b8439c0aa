#pragma once
#include <functional>
#include <string>

#include "host/host.h"

namespace bc {

// A copy of the store files that outlives the files themselves: the browser keeps the page's memory
// files in IndexedDB. Both calls answer later, once each, on the game's thread.
class LastingCopy {
public:
    enum class Opened { Ready, Unavailable, Unreadable };
    virtual ~LastingCopy() = default;
    // Brings what was kept into the files. Unavailable: there is no lasting storage at all (`why`);
    // Unreadable: there is, but what it holds could not be read.
    virtual void open(std::function<void(Opened, const std::string& why)> done) = 0;
    // Copies the files out to the lasting storage; an empty `why` means they are kept.
    virtual void sync(std::function<void(const std::string& why)> done) = 0;
};

// Saves to `files`, each change then copied on to `copy`. The copy is opened once before the game
// starts; without one, or when it could not be read, the game plays on with what the files hold and
// nothing is copied back, so what could not be read is never written over. One sync runs at a time:
// a change during a sync asks for one more pass after it. A failed sync is said once and the next
// change tries again.
//
// Room for a journal: a synchronous copy (the page's localStorage) written in save() with a sequence
// number before the sync is asked for, and reconciled with the lasting copy by that number in open().
class SyncedSaves : public SaveBackend {
public:
    SyncedSaves(SaveBackend& files, LastingCopy& copy);

    // Opens the lasting copy; `ready` runs once the files hold what it kept (or there is none).
    void open(std::function<void()> ready);
    bool lasting() const { return state_ == State::Lasting; }  // changes reach the lasting copy
    bool syncing() const { return busy_; }

    Loaded load(const std::string& name) override { return files_.load(name); }
    bool save(const std::string& name, const std::string& bytes, std::string& why) override;
    bool setAside(const std::string& name, std::string& aside, std::string& why) override;
    std::string where(const std::string& name) const override { return files_.where(name); }

private:
    enum class State { Closed, Lasting, ThisVisitOnly };
    void requestSync();
    void synced(const std::string& why);

    SaveBackend& files_;
    LastingCopy& copy_;
    State state_ = State::Closed;
    bool busy_ = false, again_ = false, warned_ = false;
};

} // namespace bc
