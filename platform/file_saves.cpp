/*
 * Maps store names to paths in one folder and reports how each operation ended through a status or
 * a reason string. Loading only reads; saving and setting aside put a file in place by rename, and
 * errno carries a failure from the system call up to the reason text. No file contents are kept
 * between calls, so a load sees what is on disk at that moment.
 */
#include "platform/file_saves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace bc {

namespace {

// Local time to the second: two calls within one second give the same text, which setAside tells
// apart by a number.
std::string timestamp() {
    auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// A write may take fewer bytes than asked, so it goes on from what is done; a signal (EINTR) only
// repeats the call.
bool writeAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// "a.sav" gives ".", "/a.sav" gives "/", "/d/a.sav" gives "/d".
std::string dirOf(const std::string& p) {
    auto slash = p.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
}

bool atomicWrite(const std::string& path, const std::string& content) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // close stands first in the condition, so the descriptor is closed after a failed write too.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        // unlink may change errno, and save() turns it into the reason.
        errno = e;
        return false;
    }
    // The rename itself must reach the disk too.
    int dfd = ::open(dirOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace

FileSaves::FileSaves(std::string dir) : dir_(std::move(dir)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

std::string FileSaves::where(const std::string& name) const { return dir_ + "/" + name; }

SaveBackend::Loaded FileSaves::load(const std::string& name) {
    Loaded got;
    std::string path = where(name);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return got;  // missing
    // From here on something exists under the name, so an early return must not look like a
    // missing file.
    got.status = Loaded::Unreadable;
    if (!S_ISREG(st.st_mode)) return got;
    std::ifstream in(path, std::ios::binary);
    if (!in) return got;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return got;
    got.bytes = ss.str();
    got.status = Loaded::Read;
    return got;
}

bool FileSaves::save(const std::string& name, const std::string& bytes, std::string& why) {
    if (atomicWrite(where(name), bytes)) return true;
    why = std::strerror(errno);
    return false;
}

// Under a name that does not exist yet.
bool FileSaves::setAside(const std::string& name, std::string& aside, std::string& why) {
    std::string path = where(name);
    std::string base = path + ".damaged-" + timestamp();
    aside = base;
    for (int n = 1; exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) == 0) return true;
    why = std::strerror(errno);
    return false;
}

} // namespace bc
