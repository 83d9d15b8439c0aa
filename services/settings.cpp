/*
 * Turns settings text into a Settings struct, or into one error message that names the problem.
 * loadSettings() vets and reads the file and hands its text to parseSettings(), which checks each
 * line against the table from rules(). Before the first line is judged, secretsIn() gathers
 * whatever in the text may be the key, and shown() uses that list to decide whether a rejected
 * name or value may be quoted. The first problem ends the parse.
 */
#include "services/settings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>

#include "host/text_lines.h"

namespace bc {

bool isDigits(const std::string& s, size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isLowerHex(const std::string& s, size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Accepts a lowercase http or https scheme, then a host of ASCII letters, digits, dots and
// hyphens, with an optional port. Path, query and fragment are only held to the printable ASCII
// test. If game-1:8080/x follows the scheme, auth is game-1:8080, host is game-1 and port is 8080.
bool isWebAddress(const std::string& s) {
    size_t p;
    if (s.rfind("https://", 0) == 0) p = 8;
    else if (s.rfind("http://", 0) == 0) p = 7;
    else return false;
    for (unsigned char c : s)
        if (c <= 0x20 || c >= 0x7f) return false;  // no spaces, controls or raw non-ASCII
    size_t end = s.find_first_of("/?#", p);
    std::string auth = s.substr(p, end == std::string::npos ? std::string::npos : end - p);
    if (auth.find('@') != std::string::npos) return false;  // no credentials in a shipped address
    std::string host = auth, port;
    // A bracketed IPv6 host keeps its colons here and is then refused by the character check
    // below.
    if (auto colon = auth.rfind(':'); colon != std::string::npos && auth[0] != '[') {
        host = auth.substr(0, colon);
        port = auth.substr(colon + 1);
        // At most five digits reach std::stoi, so it cannot overflow or throw; 0 and 65536 are
        // refused by the range test.
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
        if (std::stoi(port) == 0 || std::stoi(port) > 65535) return false;
    }
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
            return false;
    return host.find("..") == std::string::npos;
}

namespace {

// One row per setting: its name in the file, the field it fills, its form check and the wording
// for errors. secret keeps a bad value from being quoted at all.
struct Rule {
    const char* name;
    std::string Settings::*member;
    std::function<bool(const std::string&)> check;
    const char* want;
    bool secret = false;
};

// Built once and kept for the whole run, so parseSettings() can hold pointers to the rows. Row
// order decides which of several missing settings is reported first.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> r = {
        {"appId", &Settings::appId,
         [](const std::string& s) {
             if (s.empty() || s.size() > 64) return false;
             for (char c : s)
                 if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_'))
                     return false;
             return s.front() != '.';
         },
         "1 to 64 of a-z, 0-9, '.', '-', '_'"},
        {"adAppId", &Settings::adAppId, [](const std::string& s) { return isDigits(s, 10); }, "10 decimal digits"},
        {"splashAdId", &Settings::splashAdId, [](const std::string& s) { return isDigits(s, 13); }, "13 decimal digits"},
        {"bannerAdId", &Settings::bannerAdId, [](const std::string& s) { return isDigits(s, 13); }, "13 decimal digits"},
        {"rewardedVideoId", &Settings::rewardedVideoId, [](const std::string& s) { return isDigits(s, 13); },
         "13 decimal digits"},
        {"gameServicesGameId", &Settings::gameServicesGameId, [](const std::string& s) { return isDigits(s, 7); },
         "7 decimal digits"},
        {"gameServicesKey", &Settings::gameServicesKey, [](const std::string& s) { return isLowerHex(s, 32); },
         "32 lowercase hexadecimal digits", true},
        {"networkProbeAddress", &Settings::networkProbeAddress, isWebAddress, "an http:// or https:// address"},
        {"tosivanStoreAddress", &Settings::tosivanStoreAddress, isWebAddress, "an http:// or https:// address"},
        {"tosivanStoreAddressIos", &Settings::tosivanStoreAddressIos, isWebAddress, "an http:// or https:// address"},
        {"lumasetStoreAddress", &Settings::lumasetStoreAddress, isWebAddress, "an http:// or https:// address"},
        {"lumasetStoreAddressIos", &Settings::lumasetStoreAddressIos, isWebAddress, "an http:// or https:// address"},
        {"ownStoreAddress", &Settings::ownStoreAddress, isWebAddress, "an http:// or https:// address"},
        {"developerPageAddressIos", &Settings::developerPageAddressIos, isWebAddress, "an http:// or https:// address"},
    };
    return r;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool isHexChar(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Everything in the file that could be the secret key: the value after each mention of its name
// (wherever that stands, on its own line or joined to another), and every long run of hex digits
// with a letter in it.
std::vector<std::string> secretsIn(const std::string& text) {
    std::vector<std::string> out;
    const std::string name = "gameServicesKey";
    for (size_t p = text.find(name); p != std::string::npos; p = text.find(name, p + 1)) {
        size_t a = p + name.size();
        while (a < text.size() && (text[a] == ' ' || text[a] == '\t' || text[a] == '=' || text[a] == ':')) ++a;
        size_t b = a;
        while (b < text.size() && (unsigned char)text[b] > 0x20 && (unsigned char)text[b] < 0x7f) ++b;
        if (b > a) out.push_back(text.substr(a, b - a));
    }
    for (size_t i = 0; i < text.size();) {
        size_t j = i;
        bool letter = false;
        for (; j < text.size() && isHexChar(text[j]); ++j) letter = letter || text[j] > '9';
        if (j - i >= 16 && letter) out.push_back(text.substr(i, j - i));  // plain numbers are ids, not keys
        // Skips past a run, or one character when there is none, so the loop always moves on.
        i = j > i ? j : i + 1;
    }
    return out;
}

// Tells whether a and b have n consecutive characters in common, by looking for each n-long window
// of a in b. With n = 6, abcdefg and xbcdefgh match on bcdefg; a string shorter than n matches
// nothing.
bool shareRun(const std::string& a, const std::string& b, size_t n) {
    if (a.size() < n || b.size() < n) return false;
    for (size_t i = 0; i + n <= a.size(); ++i)
        if (b.find(a.substr(i, n)) != std::string::npos) return true;
    return false;
}

// A rejected value or name as a message may show it: at most a short printable part, and
// nothing at all that shares six characters in a row with anything that may be the key.
constexpr size_t kShown = 20;
std::string shown(const std::string& v, const std::vector<std::string>& secrets, bool* hidden = nullptr) {
    std::string part;
    for (size_t i = 0; i < v.size() && i < kShown; ++i) {
        unsigned char c = (unsigned char)v[i];
        // Control and non-ASCII bytes each become '?', so a message cannot carry line breaks or
        // terminal codes from the file; a two-byte UTF-8 letter shows as two marks.
        part += c >= 0x20 && c < 0x7f ? char(c) : '?';
    }
    bool secret = v.find("gameServicesKey") != std::string::npos;
    // Only part is compared, since nothing of v past it is shown.
    for (auto& s : secrets) secret = secret || shareRun(part, s, 6);
    // Lets the caller tell a withheld value from one that is empty.
    if (hidden) *hidden = secret;
    if (secret) return "";
    return v.size() > kShown ? part + "..." : part;
}

} // namespace

SettingsResult parseSettings(const std::string& text, const std::string& origin) {
    SettingsResult res;
    std::map<std::string, const Rule*> byName;
    for (auto& r : rules()) byName[r.name] = &r;
    std::map<std::string, int> seen;
    const std::vector<std::string> secrets = secretsIn(text);
    int no = 0;
    auto fail = [&](const std::string& msg) {
        res.ok = false;
        res.error = origin + ":" + std::to_string(no) + ": " + msg;
        return res;
    };
    for (const std::string& line : splitLines(text)) {
        ++no;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';') continue;
        // The first '=' splits the line, so a value may hold more of them, as a web address with a
        // query does.
        auto eq = t.find('=');
        if (eq == std::string::npos) return fail("expected 'name = value'");
        std::string name = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
        auto it = byName.find(name);
        if (it == byName.end()) {
            bool hidden = false;
            std::string n = shown(name, secrets, &hidden);
            return fail(hidden ? std::string("unknown setting (name not shown)") : "unknown setting '" + n + "'");
        }
        if (seen.count(name)) return fail("setting " + name + " is given twice (first on line " +
                                          std::to_string(seen[name]) + ")");
        seen[name] = no;
        const Rule& r = *it->second;
        if (!r.check(value)) {
            // The key is withheld by its rule alone; other values are withheld when shown() finds
            // an overlap, as when the key was pasted into the wrong setting.
            bool hidden = r.secret;
            std::string v = hidden ? "" : shown(value, secrets, &hidden);
            if (hidden) return fail("setting " + name + " must be " + r.want + " (value not shown)");
            return fail("setting " + name + " must be " + r.want + ", not \"" + v + "\"");
        }
        res.settings.*r.member = value;
    }
    // Reached only when each given line was good; an absent setting has no line, so the message
    // carries origin alone.
    for (auto& r : rules())
        if (!seen.count(r.name)) {
            no = 0;
            res.error = origin + ": setting " + r.name + " is missing (" + r.want + ")";
            return res;
        }
    res.ok = true;
    return res;
}

// Failures before parsing return the same prepared error, and the error_code overloads report
// trouble without throwing. A file of exactly 65536 bytes is still accepted; one byte more is
// refused.
SettingsResult loadSettings(const std::string& path) {
    SettingsResult cannot;
    cannot.error = "cannot read the settings file " + path;
    // Only a plain file of sensible size: a folder, a device or a pipe is no settings file.
    std::error_code ec;
    auto st = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(st)) return cannot;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxSettingsBytes) return cannot;
    // Binary mode hands parseSettings() the bytes as they stand, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannot;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return cannot;
    return parseSettings(text, path);
}

} // namespace bc
