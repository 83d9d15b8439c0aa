/*
 * Keeps named byte strings in a map, and a journal's text in a string, behind switches that make
 * each operation fail on demand. A failing call returns before it touches the stored data or the
 * counters, so what was there can still be compared afterwards.
 */
#include "platform/memory_saves.h"

namespace bc {

SaveBackend::Loaded MemorySaves::load(const std::string& name) {
    Loaded got;
    // Checked before the lookup, so a name that was never saved is unreadable too.
    if (unreadable) {
        got.status = Loaded::Unreadable;
        return got;
    }
    auto it = files.find(name);
    if (it == files.end()) return got;
    got.status = Loaded::Read;
    got.bytes = it->second;
    return got;
}

bool MemorySaves::save(const std::string& name, const std::string& bytes, std::string& why) {
    if (failSaves) {
        why = "no space left on device";
        return false;
    }
    files[name] = bytes;
    ++saves;
    return true;
}

bool MemorySaves::setAside(const std::string& name, std::string& aside, std::string& why) {
    if (failSetAside) {
        why = "read-only file system";
        return false;
    }
    std::string base = name + ".damaged", n = base;
    // The first free name: "a.damaged", then "a.damaged-1", "a.damaged-2".
    for (int i = 1; files.count(n); ++i) n = base + "-" + std::to_string(i);
    auto it = files.find(name);
    // A name with no file still succeeds and leaves an empty copy.
    files[n] = it == files.end() ? std::string() : it->second;
    if (it != files.end()) files.erase(name);
    aside = where(n);
    return true;
}

SaveBackend::Loaded MemoryJournal::read() {
    SaveBackend::Loaded got;
    if (unreadable) got.status = SaveBackend::Loaded::Unreadable;
    else if (present) {
        got.status = SaveBackend::Loaded::Read;
        got.bytes = text;
    }
    return got;
}

bool MemoryJournal::write(const std::string& t, std::string& why) {
    if (failWrites) {
        why = "QuotaExceededError";
        return false;
    }
    // Set apart from the text, so an empty text written once reads back as present.
    present = true;
    text = t;
    ++writes;
    return true;
}

} // namespace bc

