#pragma once
#include <map>
#include <string>

#include "host/host.h"
#include "platform/synced_saves.h"

namespace bc {

// Store files in memory: the null host's saves, and a disk or a browser's storage that tests can make
// fail. Nothing outlives the object.
class MemorySaves : public SaveBackend {
public:
    std::map<std::string, std::string> files;  // name -> bytes; set-aside copies keep their new names
    bool unreadable = false;   // every load finds a file that cannot be read
    bool failSaves = false;    // every save fails, the file stays as it was
    bool failSetAside = false; // a damaged file cannot be moved
    int saves = 0;             // saves that succeeded

    Loaded load(const std::string& name) override;
    bool save(const std::string& name, const std::string& bytes, std::string& why) override;
    bool setAside(const std::string& name, std::string& aside, std::string& why) override;
    std::string where(const std::string& name) const override { return "memory:" + name; }
};

// A journal in memory that tests can damage or make fail.
class MemoryJournal : public Journal {
public:
    bool present = false;
    std::string text;
    bool unreadable = false, failWrites = false;
    int writes = 0;

    SaveBackend::Loaded read() override;
    bool write(const std::string& t, std::string& why) override;
};

} // namespace bc
