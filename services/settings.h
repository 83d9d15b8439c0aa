#pragma once
#include <string>
#include <vector>

namespace bc {

// Deployment settings: identifiers of the outside services and the addresses the game opens.
// Shipped beside the game in assets/settings.ini; `--settings FILE` picks another file.
struct Settings {
    std::string appId;                // names the user data directory
    std::string adAppId;              // 10 digits
    std::string splashAdId;           // 13 digits
    std::string bannerAdId;           // 13 digits
    std::string rewardedVideoId;      // 13 digits
    std::string gameServicesGameId;   // 7 digits
    std::string gameServicesKey;      // 32 lowercase hex digits; secret: never print it
    std::string networkProbeAddress;  // http(s)
    std::string tosivanStoreAddress, tosivanStoreAddressIos;
    std::string lumasetStoreAddress, lumasetStoreAddressIos;
    std::string ownStoreAddress, developerPageAddressIos;
};

struct SettingsResult {
    bool ok = false;
    Settings settings;
    std::string error;  // names the setting and what is wrong; never holds the secret
};

// Parses "name = value" lines ('#' starts a comment; "\r\n", "\r" or "\n" ends a line; a UTF-8 byte order
// mark may start the text). Every setting must
// be present once and well formed. An error shows at most a short, printable part of a bad value.
SettingsResult parseSettings(const std::string& text, const std::string& origin = "settings");
// A path that is no readable plain file (or is over kMaxSettingsBytes) gives
// "cannot read the settings file PATH".
SettingsResult loadSettings(const std::string& path);
constexpr size_t kMaxSettingsBytes = 64 * 1024;

// Form checks, exposed for tests.
bool isDigits(const std::string& s, size_t n);
bool isLowerHex(const std::string& s, size_t n);
bool isWebAddress(const std::string& s);

} // namespace bc
