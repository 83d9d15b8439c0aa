#include "services/settings.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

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
    if (auto colon = auth.rfind(':'); colon != std::string::npos && auth[0] != '[') {
        host = auth.substr(0, colon);
        port = auth.substr(colon + 1);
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

struct Rule {
    const char* name;
    std::string Settings::*member;
    std::function<bool(const std::string&)> check;
    const char* want;
    bool secret = false;
};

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

} // namespace

SettingsResult parseSettings(const std::string& text, const std::string& origin) {
    SettingsResult res;
    std::map<std::string, const Rule*> byName;
    for (auto& r : rules()) byName[r.name] = &r;
    std::map<std::string, int> seen;
    std::istringstream in(text);
    std::string line;
    int no = 0;
    auto fail = [&](const std::string& msg) {
        res.ok = false;
        res.error = origin + ":" + std::to_string(no) + ": " + msg;
        return res;
    };
    while (std::getline(in, line)) {
        ++no;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';') continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) return fail("expected 'name = value'");
        std::string name = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
        auto it = byName.find(name);
        if (it == byName.end()) return fail("unknown setting '" + name + "'");
        if (seen.count(name)) return fail("setting " + name + " is given twice (first on line " +
                                          std::to_string(seen[name]) + ")");
        seen[name] = no;
        const Rule& r = *it->second;
        if (!r.check(value)) {
            if (r.secret) return fail("setting " + name + " must be " + r.want + " (value not shown)");
            return fail("setting " + name + " must be " + r.want + ", not \"" + value + "\"");
        }
        res.settings.*r.member = value;
    }
    for (auto& r : rules())
        if (!seen.count(r.name)) {
            no = 0;
            res.error = origin + ": setting " + r.name + " is missing (" + r.want + ")";
            return res;
        }
    res.ok = true;
    return res;
}

SettingsResult loadSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SettingsResult r;
        r.error = path + ": cannot read the settings file";
        return r;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parseSettings(ss.str(), path);
}

} // namespace bc
