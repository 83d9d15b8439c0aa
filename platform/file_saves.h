#pragma once
#include <string>

#include "host/host.h"

namespace bc {

// Store files in one folder of the file system: the desktop's user data folder, a headless run's
// --store folder, the page's memory file system in the browser. A save writes a temporary file,
// syncs it, renames it over the old one and syncs the folder, so a crash leaves the old file or the
// new one, never half of either; a damaged file is renamed NAME.damaged-DATE.
class FileSaves : public SaveBackend {
public:
    explicit FileSaves(std::string dir);
    const std::string& dir() const { return dir_; }

    Loaded load(const std::string& name) override;
    bool save(const std::string& name, const std::string& bytes, std::string& why) override;
    bool setAside(const std::string& name, std::string& aside, std::string& why) override;
    std::string where(const std::string& name) const override;

private:
    std::string dir_;
};

} // namespace bc
