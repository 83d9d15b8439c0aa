/*
 * Writes a map of typed values as lines of text closed by a checksum, reads such text back, and
 * keeps it in one backend file. A store loads once, in its constructor; after that the getters and
 * setters touch only the map in memory, and nothing reaches the file until flush() encodes the
 * whole map again. Loading keeps whatever lines it can read, and when it can neither trust nor
 * move the file it sets keepOff_, which flush() obeys. The key helpers are a matched pair: what
 * escapeKey() writes, unescapeKey() must read back unchanged.
 */
#include "shell/save_store.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "host/host.h"

namespace bc {

// Run through fileName() this gives "boxcats.store". Changing it makes the game open a different
// file, so existing progress would no longer be found.
const char* const kAppId = "boxcats";

// File layout, one entry a line, all text:
//   boxcats-store 1
//   <kind> <key> <value>      kind: b (0/1), i (int32), d (double)
//   sum <crc32 of everything above, hex>
// The checksum tells a damaged file from a good one; readable lines of a damaged file are still used.

namespace {

// Bitwise CRC-32 without a table. `0u - (c & 1u)` is all ones when the low bit is set and zero
// otherwise, so the polynomial is mixed in without a branch.
uint32_t crc32(const std::string& s) {
    uint32_t c = 0xffffffffu;
    for (unsigned char ch : s) {
        c ^= ch;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// The ranges are spelled out so the answer does not depend on the locale. Key escaping and file
// naming both rest on this set, so widening it changes both.
bool plainKeyChar(unsigned char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '-' || ch == '.';
}

// The result holds no space or newline, which the line format needs because parseEntry() splits on
// whitespace: "a b" becomes "a%20b". Reading bytes as unsigned keeps `ch >> 4` within 0..15.
std::string escapeKey(const std::string& k) {
    std::string out;
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char ch : k) {
        if (plainKeyChar(ch)) {
            out += char(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    if (out.empty()) out = "%";  // the empty key
    return out;
}

// On failure `out` may hold the part decoded so far, so use it only when this returns true.
bool unescapeKey(const std::string& s, std::string& out) {
    out.clear();
    if (s == "%") return true;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char ch = s[i];
        if (ch == '%') {
            // Both hex digits must lie inside the string: "%41" has i + 2 = 2 against size 3 and
            // passes, "%4" has 2 against 2 and fails.
            if (i + 2 >= s.size()) return false;
            auto hv = [](char h) -> int {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                return -1;
            };
            int a = hv(s[i + 1]), b = hv(s[i + 2]);
            if (a < 0 || b < 0) return false;
            out += char(a * 16 + b);
            i += 2;
        } else if (plainKeyChar(ch)) {
            out += char(ch);
        } else {
            return false;
        }
    }
    return true;
}

// Seventeen significant digits are enough for a double to come back exactly. NaN and infinity are
// spelled by hand so their text is the same everywhere; strtod reads these spellings.
std::string formatNumber(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The map is sorted by key, so equal maps give identical text. The sum covers the header and the
// entries, newlines included, and decode() must count the same bytes.
std::string encode(const std::map<std::string, StoreValue>& values) {
    std::string body = "boxcats-store 1\n";
    for (auto& [k, v] : values) {
        if (auto b = std::get_if<bool>(&v)) body += "b " + escapeKey(k) + (*b ? " 1\n" : " 0\n");
        else if (auto i = std::get_if<int32_t>(&v)) body += "i " + escapeKey(k) + " " + std::to_string(*i) + "\n";
        else body += "d " + escapeKey(k) + " " + formatNumber(std::get<double>(v)) + "\n";
    }
    char sum[32];
    std::snprintf(sum, sizeof sum, "sum %08x\n", crc32(body));
    return body + sum;
}

bool parseEntry(const std::string& line, std::string& key, StoreValue& val) {
    std::istringstream in(line);
    std::string kind, ek, vs, extra;
    // Exactly three fields are accepted; a fourth marks the line as damaged.
    if (!(in >> kind >> ek >> vs) || (in >> extra)) return false;
    if (!unescapeKey(ek, key)) return false;
    const char* s = vs.c_str();
    char* end = nullptr;
    errno = 0;
    if (kind == "b") {
        if (vs != "0" && vs != "1") return false;
        val = vs == "1";
        return true;
    }
    if (kind == "i") {
        long long n = std::strtoll(s, &end, 10);
        // errno catches numbers too big for long long, the two limits those too big for int32:
        // 3000000000 parses without error and is still refused. `*end` rejects trailing
        // characters, as in "12x".
        if (errno || *end || end == s || n < std::numeric_limits<int32_t>::min() ||
            n > std::numeric_limits<int32_t>::max())
            return false;
        val = int32_t(n);
        return true;
    }
    if (kind == "d") {
        double d = std::strtod(s, &end);
        // errno is not consulted here, because strtod may report a range error for a tiny
        // subnormal number that was stored correctly.
        if (*end || end == s) return false;
        val = d;
        return true;
    }
    return false;
}

// Reads a store file. Returns false when the file is damaged; `values` then holds what could be read.
bool decode(const std::string& text, std::map<std::string, StoreValue>& values) {
    values.clear();
    bool ok = true;
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        // encode() ends each line with a newline, so a last line without one means the file was
        // cut short. The line is still tried as an entry.
        if (nl == std::string::npos) { lines.push_back(text.substr(pos)); ok = false; break; }
        lines.push_back(text.substr(pos, nl - pos));
        pos = nl + 1;
    }
    if (lines.empty() || lines[0] != "boxcats-store 1") ok = false;
    bool summed = false;
    // Length of the text before the current line, counting one newline per line; the checksum is
    // taken over exactly that prefix.
    size_t bodyLen = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (i == 0 && l == "boxcats-store 1") { bodyLen += l.size() + 1; continue; }
        if (l.rfind("sum ", 0) == 0) {
            char want[16];
            std::snprintf(want, sizeof want, "%08x", crc32(text.substr(0, bodyLen)));
            // The sum counts only as the last line, with nothing wrong before it. Text after it,
            // or a second sum line, therefore makes the file damaged.
            summed = l.substr(4) == want && i + 1 == lines.size() && ok;
            if (!summed) ok = false;
            continue;
        }
        std::string key;
        StoreValue v;
        // If a key appears twice, the later line wins.
        if (!summed && parseEntry(l, key, v)) values[key] = v;
        else ok = false;
        bodyLen += l.size() + 1;
    }
    // A file cut off exactly between two lines parses without error but has no sum line, so
    // `summed` is what reveals the loss.
    return ok && summed;
}

} // namespace

// Path separators turn into "_", so a name cannot point into another folder. An empty name gives
// "_.store", and ".x" gives "_.x.store" rather than a dot file.
std::string SaveStore::fileName(const std::string& name) {
    std::string f;
    for (unsigned char ch : name) f += plainKeyChar(ch) ? char(ch) : '_';
    if (f.empty() || f[0] == '.') f = "_" + f;
    return f + ".store";
}

SaveStore::SaveStore(SaveBackend& backend, const std::string& name) : backend_(&backend), file_(fileName(name)) {
    load();
}

// Any status other than Missing or Read takes the damaged path too; decode() is then not run and
// the map stays empty.
void SaveStore::load() {
    SaveBackend::Loaded got = backend_->load(file_);
    if (got.status == SaveBackend::Loaded::Missing) return;  // a fresh installation
    if (got.status == SaveBackend::Loaded::Read && decode(got.bytes, values_)) return;
    std::string path = backend_->where(file_), aside, why;
    if (backend_->setAside(file_, aside, why)) {
        std::fprintf(stderr,
                     "boxcats: the saved progress in %s was damaged; kept it as %s and went on with the %zu "
                     "entries that could be read\n",
                     path.c_str(), aside.c_str(), values_.size());
    } else {
        // From here on flush() returns false before it reaches the backend, so the only copy of
        // the damaged file is not replaced.
        keepOff_ = true;
        std::fprintf(stderr,
                     "boxcats: the saved progress in %s is damaged and could not be set aside (%s); "
                     "playing on with %zu readable entries, progress will not be saved\n",
                     path.c_str(), why.c_str(), values_.size());
    }
}

std::optional<StoreValue> SaveStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Readers convert what is stored to the kind of their field.
bool SaveStore::getBool(const std::string& key) const {
    auto v = get(key);
    if (!v) return false;
    if (auto b = std::get_if<bool>(&*v)) return *b;
    if (auto i = std::get_if<int32_t>(&*v)) return *i != 0;
    double d = std::get<double>(*v);
    // NaN compares unequal to 0, so without the explicit test it would read as true.
    return !std::isnan(d) && d != 0;
}

int32_t SaveStore::getInt(const std::string& key) const {
    auto v = get(key);
    if (!v) return 0;
    if (auto b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    if (auto i = std::get_if<int32_t>(&*v)) return *i;
    double d = std::get<double>(*v);
    if (std::isnan(d)) return 0;
    // The limits come before the cast because converting an out-of-range double to int is
    // undefined. 1e10 gives 2147483647, 2.9 gives 2 and -2.9 gives -2.
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return int32_t(d);  // towards zero
}

double SaveStore::getNumber(const std::string& key) const {
    auto v = get(key);
    if (!v) return 0;
    if (auto b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    if (auto i = std::get_if<int32_t>(&*v)) return *i;
    return std::get<double>(*v);
}

// A set replaces the stored kind as well as the value: a key held as an int becomes a Boolean
// after setBool().
void SaveStore::setBool(const std::string& key, bool v) { values_[key] = v; }
void SaveStore::setInt(const std::string& key, int32_t v) { values_[key] = v; }
void SaveStore::setNumber(const std::string& key, double v) { values_[key] = v; }

// A store with no backend reports success, as it has nothing to write. After a failed save each
// later call tries again, but only the first failure is printed.
bool SaveStore::flush() {
    if (!backend_) return true;
    if (keepOff_) return false;
    std::string why;
    if (backend_->save(file_, encode(values_), why)) return true;
    if (!warnedFlush_) {
        warnedFlush_ = true;
        std::fprintf(stderr, "boxcats: could not save progress to %s (%s); it is kept for this run\n",
                     backend_->where(file_).c_str(), why.c_str());
    }
    return false;
}

} // namespace bc
