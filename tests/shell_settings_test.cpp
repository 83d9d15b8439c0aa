#include <gtest/gtest.h>

#include <map>

#include "platform/paths.h"
#include "services/settings.h"

using namespace bc;

namespace {

const char* kKey = "0123456789abcdef0123456789abcdef";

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
    for (std::string bad : {"0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde",
                            "0123456789abcdef0123456789abcdefa", "0123456789abcdeg0123456789abcdef"}) {
        auto m = good();
        m["gameServicesKey"] = bad;
        auto r = parseSettings(text(m));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("gameServicesKey"), std::string::npos);
        EXPECT_EQ(r.error.find(bad), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("0123456789"), std::string::npos) << r.error;
    }
}

TEST(Settings, MissingUnknownTwiceAndMalformedLines) {
    auto m = good();
    m.erase("bannerAdId");
    auto r = parseSettings(text(m));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("bannerAdId is missing"), std::string::npos) << r.error;

    r = parseSettings(text(good()) + "adAppID = 1234567890\n");
    EXPECT_NE(r.error.find("unknown setting 'adAppID'"), std::string::npos) << r.error;

    r = parseSettings(text(good()) + "adAppId = 1234567890\n");
    EXPECT_NE(r.error.find("adAppId is given twice"), std::string::npos) << r.error;

    r = parseSettings(text(good()) + "just words\n");
    EXPECT_NE(r.error.find("expected 'name = value'"), std::string::npos) << r.error;

    r = loadSettings("/nonexistent/boxcats.ini");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("/nonexistent/boxcats.ini"), std::string::npos);
}
