#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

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
    // Copies files out to the lasting storage: the ones named, or every file when `names` is empty
    // (after a file was set aside); an empty `why` means they are kept.
    virtual void sync(const std::vector<std::string>& names, std::function<void(const std::string& why)> done) = 0;
};

// A small text kept at once, before save() returns (the page's localStorage): what the lasting copy
// may not hold yet when the page is closed right after a change. read() tells a missing journal from
// one that could not be read.
class Journal {
public:
    virtual ~Journal() = default;
    virtual SaveBackend::Loaded read() = 0;
    virtual bool write(const std::string& text, std::string& why) = 0;
};

// Saves to `files`, each change then copied on to `copy`. The copy is opened once before the game
// starts; without one, or when it could not be read, the game plays on with what the files hold and
// nothing is copied back, so what could not be read is never written over. One sync runs at a time:
// a change during a sync asks for one more pass after it. A failed sync is said once and the next
// change tries again.
//
// Every change also numbers itself (the file boxcats.seq, copied with it) and goes into the journal
// with its number and every file this visit changed. At the next open the journal wins over the copy
// when its number is higher: the copy's sync had not finished when the page went. A damaged journal is
// said and left out.
class SyncedSaves : public SaveBackend {
public:
    SyncedSaves(SaveBackend& files, LastingCopy& copy, Journal* journal = nullptr);

    // Opens the lasting copy; `ready` runs once the files hold what it kept (or there is none).
    void open(std::function<void()> ready);
    bool lasting() const { return state_ == State::Lasting; }  // changes reach the lasting copy
    bool syncing() const { return busy_ > 0; }
    uint64_t sequence() const { return seq_; }
    // Runs once, the first time the progress is found not to last: no lasting copy, or one that could
    // not be read (at open), or a sync that failed.
    void onNotKept(std::function<void()> fn) { notKept_ = std::move(fn); }
    // Copies what waits for the running sync at once (the page is being hidden and may not return).
    void flushNow();

    Loaded load(const std::string& name) override { return files_.load(name); }
    bool save(const std::string& name, const std::string& bytes, std::string& why) override;
    bool setAside(const std::string& name, std::string& aside, std::string& why) override;
    std::string where(const std::string& name) const override { return files_.where(name); }

    static constexpr const char* kSequenceFile = "boxcats.seq";
    // The journal's text for a sequence number and files, and back (false: damaged).
    static std::string journalText(uint64_t seq, const std::map<std::string, std::string>& files);
    static bool parseJournal(const std::string& text, uint64_t& seq, std::map<std::string, std::string>& files);

private:
    enum class State { Closed, Lasting, ThisVisitOnly };
    void reconcile();
    void requestSync();
    void startSync();
    void synced(const std::string& why);
    void notKept();

    SaveBackend& files_;
    LastingCopy& copy_;
    Journal* journal_;
    State state_ = State::Closed;
    int busy_ = 0;
    bool again_ = false, warned_ = false, toldNotKept_ = false, all_ = false;
    uint64_t seq_ = 0;
    std::map<std::string, std::string> changed_;  // every file saved this visit, for the journal
    std::set<std::string> pending_;               // saved since the last sync began
    std::function<void()> notKept_;
};

} // namespace bc
