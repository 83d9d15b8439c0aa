/*
 * Checks the parser and the loader of the settings file: what they accept, and what their error
 * messages say and hide. Parser tests start from good(), a complete valid set that text() turns
 * into a file, change a setting or a line and parse the result. A message about a bad value must
 * name the setting, and must not print the game services key even when it turns up in the wrong
 * place. loadSettings is tried on real paths, including some that are no ordinary files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/sdl/paths.h"
#include "services/settings.h"

using namespace bc;

namespace {

// Has the accepted form of 32 lower-case hexadecimal digits. Tests search messages for pieces of
// it, so the other values in good() must not contain those pieces.
const char* kKey = "0123456789abcdef0123456789abcdef";

// The addresses include forms that must pass: "=" inside a value, a port, plain http, and a "#"
// that does not start a comment.
std::map<std::string, std::string> good() {
    return {
        {"appId", "boxcats"},
        {"adAppId", "1234567890"},
        {"splashAdId", "1234567890123"},
        {"bannerAdId", "1234567890124"},
        {"rewardedVideoId", "1234567890125"},
        {"gameServicesGameId", "1234567"},
        {"gameServicesKey", kKey},
        {"networkProbeAddress", "https://example.com/"},
        {"tosivanStoreAddress", "https://example.com/a?id=1&x=y"},
        {"tosivanStoreAddressIos", "https://example.com/b"},
        {"lumasetStoreAddress", "http://example.com:8080/c"},
        {"lumasetStoreAddressIos", "https://example.com/d"},
        {"ownStoreAddress", "https://example.com/e#top"},
        {"developerPageAddressIos", "https://sub.example.com/f"},
    };
}

std::string text(const std::map<std::string, std::string>& m) {
    std::string t = "# comment\n\n";
    for (auto& [k, v] : m) t += k + " = " + v + "\n";
    return t;
}

} // namespace

TEST(Settings, ShippedFileAndAGoodFileLoad) {
    auto shipped = loadSettings(assetPath("assets/settings.ini"));
    ASSERT_TRUE(shipped.ok) << shipped.error;
    EXPECT_EQ(shipped.settings.adAppId.size(), 10u);

    auto r = parseSettings(text(good()));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.settings.gameServicesKey, kKey);
    EXPECT_EQ(r.settings.lumasetStoreAddress, "http://example.com:8080/c");
}

TEST(Settings, EachBadValueStopsWithTheSettingsName) {
    // Many rows sit right beside a limit: 9 and 11 digits where 10 are needed, 12 for 13, 6 for 7,
    // and a port above 65535. "-123456" has seven characters but only six digits, and the
    // bannerAdId row has digits that are not ASCII.
    struct Case {
        const char* name;
        const char* value;
    } cases[] = {
        {"adAppId", "123456789"},       {"adAppId", "12345678901"},    {"adAppId", "12345678x0"},
        {"splashAdId", "123456789012"}, {"bannerAdId", "١٢٣٤٥٦٧٨٩٠١٢٣"}, {"rewardedVideoId", ""},
        {"gameServicesGameId", "123456"}, {"gameServicesGameId", "-123456"},
        {"networkProbeAddress", "ftp://example.com/"}, {"networkProbeAddress", "https://"},
        {"networkProbeAddress", "example.com"},        {"ownStoreAddress", "https://exa mple.com/"},
        {"tosivanStoreAddress", "https://user:pw@example.com/"}, {"lumasetStoreAddressIos", "https://example.com:99999/"},
        {"developerPageAddressIos", "javascript:alert(1)"}, {"appId", "../evil"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value);
        auto m = good();
        m[c.name] = c.value;
        auto r = parseSettings(text(m), "test.ini");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.name), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("test.ini:"), std::string::npos) << r.error;
    }
}

TEST(Settings, TheKeyIsNeverShownEvenWhenWrong) {
    // In turn: upper case, 31 digits, 33 digits, and a letter beyond f.
    for (std::string bad : {"0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde",
                            "0123456789abcdef0123456789abcdefa", "0123456789abcdeg0123456789abcdef"}) {
        auto m = good();
        m["gameServicesKey"] = bad;
        auto r = parseSettings(text(m));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("gameServicesKey"), std::string::npos);
        EXPECT_EQ(r.error.find(bad), std::string::npos) << r.error;
        // Showing just the start of the key would also give it away, so its first ten characters
        // are searched for too.
        EXPECT_EQ(r.error.find("0123456789"), std::string::npos) << r.error;
    }
}

TEST(Settings, MissingUnknownTwiceAndMalformedLines) {
    auto m = good();
    m.erase("bannerAdId");
    auto r = parseSettings(text(m));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("bannerAdId is missing"), std::string::npos) << r.error;

    // Names match by exact case, so adAppID is unknown and not a second adAppId.
    r = parseSettings(text(good()) + "adAppID = 1234567890\n");
    EXPECT_NE(r.error.find("unknown setting 'adAppID'"), std::string::npos) << r.error;

    // A repeated setting is an error in itself, even when the second value is valid.
    r = parseSettings(text(good()) + "adAppId = 1234567890\n");
    EXPECT_NE(r.error.find("adAppId is given twice"), std::string::npos) << r.error;

    r = parseSettings(text(good()) + "just words\n");
    EXPECT_NE(r.error.find("expected 'name = value'"), std::string::npos) << r.error;

    r = loadSettings("/nonexistent/boxcats.ini");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("/nonexistent/boxcats.ini"), std::string::npos);
}

namespace {
// Accepts only 0x20 to 0x7e, so line ends, escape bytes and the bytes of non-ASCII UTF-8
// characters all fail.
bool printable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7f) return false;
    return true;
}
std::string withLineEnds(std::string t, const std::string& end) {
    std::string out;
    for (char c : t) out += c == '\n' ? end : std::string(1, c);
    return out;
}
// good() written out with one setting replaced by a raw line (or dropped when empty).
std::string textWith(const std::string& name, const std::string& line) {
    // The raw line goes to the end of the file, not to the setting's old place.
    auto m = good();
    m.erase(name);
    return text(m) + line + (line.empty() ? "" : "\n");
}
} // namespace

TEST(Settings, AnyLineEndEndsALine) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(end)));
        auto r = parseSettings(withLineEnds(text(good()), end));
        ASSERT_TRUE(r.ok) << r.error;
        r = parseSettings("\xEF\xBB\xBF" + withLineEnds(text(good()), end));  // as some editors save it
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.settings.gameServicesKey, kKey);
        EXPECT_EQ(r.settings.developerPageAddressIos, "https://sub.example.com/f");
    }
    // a bad value on a CR-only file names its own line and shows only its own value
    auto m = good();
    m["adAppId"] = "12345";
    auto r = parseSettings(withLineEnds(text(m), "\r"), "cr.ini");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cr.ini:3: setting adAppId must be 10 decimal digits, not \"12345\""), std::string::npos)
        << r.error;
}

TEST(Settings, MalformedFilesNeverShowTheKeyOrRawBytes) {
    const std::string key = kKey;
    // Some rows repeat a setting that good() already holds, such as gameServicesGameId in the
    // first. The message has to name it whether the bad value or the repetition is found first.
    struct Case {
        const char* what;
        std::string file;
        const char* names;  // the setting the message must name
    } cases[] = {
        {"key joined to the line before", textWith("gameServicesKey", "") + "gameServicesGameId = 1234567 gameServicesKey = " + key,
         "gameServicesGameId"},
        {"key joined to appId", textWith("appId", "appId = boxcats gameServicesKey = " + key), "appId"},
        {"CR ends with the key line joined", withLineEnds(textWith("gameServicesKey", "adAppId = 1 gameServicesKey = " + key), "\r"),
         "adAppId"},
        {"the key in another setting's value", textWith("adAppId", "adAppId = " + key), "adAppId"},
        {"part of the key in another setting's value", textWith("splashAdId", "splashAdId = " + key.substr(0, 12)), "splashAdId"},
        {"the key as a setting's name", text(good()) + key + " = 1\n", "unknown setting"},
        {"the key after a NUL", textWith("gameServicesGameId", "gameServicesGameId = 1234567" + std::string(1, '\0') + key),
         "gameServicesGameId"},
        {"binary junk", textWith("bannerAdId", "bannerAdId = \x01\x02\xff\xfe\x1b[31mred\x7f\t" + key), "bannerAdId"},
        {"a very long value", textWith("ownStoreAddress", "ownStoreAddress = " + std::string(5000, 'x')), "ownStoreAddress"},
        {"a wrong key", textWith("gameServicesKey", "gameServicesKey = " + key + "\x1b[2J"), "gameServicesKey"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = parseSettings(c.file, "bad.ini");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.names), std::string::npos) << r.error;
        // Pieces from the start and the middle, "01234567" and "cdef0123", catch a key that is
        // shown only in part.
        EXPECT_EQ(r.error.find(key.substr(0, 8)), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find(key.substr(12, 8)), std::string::npos) << r.error;
        EXPECT_TRUE(printable(r.error)) << r.error;
        // Holds for the 5000-character value as well, so long input has to be cut down in the
        // message.
        EXPECT_LT(r.error.size(), 160u) << r.error;
    }
    // a short printable value is still shown, a long one only in part
    auto r = parseSettings(textWith("adAppId", "adAppId = 12345"));
    EXPECT_NE(r.error.find("not \"12345\""), std::string::npos) << r.error;
    r = parseSettings(textWith("adAppId", "adAppId = " + std::string(200, '7')));
    // At least ten of the 200 digits appear, but fewer than 40 in a row.
    EXPECT_NE(r.error.find("not \"7777777777"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find(std::string(40, '7')), std::string::npos) << r.error;
}

TEST(Settings, AFolderOrAMissingFileCannotBeRead) {
    std::string dir = (std::filesystem::temp_directory_path() / "bc_settings_test_XXXXXX").string();
    // mkdtemp writes the real name over the X's in dir itself, so the paths below are built after
    // it.
    ASSERT_TRUE(mkdtemp(dir.data()));
    // Opening a FIFO for reading blocks while it has no writer, so a loader that did a plain open
    // would hang here.
    ASSERT_EQ(mkfifo((dir + "/fifo.ini").c_str(), 0600), 0);
    // Only its size is wrong: the run of "#" starts on a new line and reads as a comment, and with
    // good() in front the file exceeds kMaxSettingsBytes. The temporary stream closes at the end
    // of the statement, so the file is complete before it is loaded.
    std::ofstream(dir + "/huge.ini") << text(good()) << std::string(kMaxSettingsBytes, '#');
    for (const std::string& p : {dir, std::string("/nonexistent/boxcats.ini"), dir + "/fifo.ini",
                                 std::string("/dev/zero"), dir + "/huge.ini"}) {
        // /dev/zero never ends, so a loader that read until end of file would not return. All five
        // paths must give the same message.
        auto r = loadSettings(p);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "cannot read the settings file " + p);
    }
    std::filesystem::remove_all(dir);
}
