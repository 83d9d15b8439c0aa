#include "platform/synced_saves.h"

#include <cstdio>

namespace bc {

SyncedSaves::SyncedSaves(SaveBackend& files, LastingCopy& copy) : files_(files), copy_(copy) {}

void SyncedSaves::open(std::function<void()> ready) {
    copy_.open([this, ready](LastingCopy::Opened how, const std::string& why) {
        if (how == LastingCopy::Opened::Ready) {
            state_ = State::Lasting;
        } else {
            state_ = State::ThisVisitOnly;
            if (how == LastingCopy::Opened::Unavailable)
                std::fprintf(stderr,
                             "boxcats: no lasting storage for the saved progress (%s); it is kept for this visit\n",
                             why.c_str());
            else
                std::fprintf(stderr,
                             "boxcats: the saved progress could not be read from the browser's storage (%s); playing "
                             "on with what could be read, progress will not be kept\n",
                             why.c_str());
        }
        if (ready) ready();
    });
}

bool SyncedSaves::save(const std::string& name, const std::string& bytes, std::string& why) {
    if (!files_.save(name, bytes, why)) return false;
    requestSync();
    return true;
}

bool SyncedSaves::setAside(const std::string& name, std::string& aside, std::string& why) {
    if (!files_.setAside(name, aside, why)) return false;
    requestSync();
    return true;
}

void SyncedSaves::requestSync() {
    if (state_ != State::Lasting) return;
    if (busy_) {
        again_ = true;
        return;
    }
    busy_ = true;
    copy_.sync([this](const std::string& why) { synced(why); });
}

void SyncedSaves::synced(const std::string& why) {
    if (!why.empty() && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "boxcats: could not keep the saved progress in the browser's storage (%s)\n", why.c_str());
    }
    busy_ = false;
    if (again_) {
        again_ = false;
        requestSync();
    }
}

} // namespace bc
