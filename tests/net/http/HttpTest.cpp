// The client's addresses, headers, query texts and time-zone labels (no request is sent).
#include "net/Http.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "HttpServerTest.h"
#include "core/PlayerPrefsExtend.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "net/DeviceInfo.h"

namespace httptest {
namespace {

// CleanUrl returns the address and also rewrites AccountServer, so each row gives the server
// before and after. A full address is returned without the server, even behind a leading slash,
// yet the server still gains its api/ part. An empty path changes nothing.
TEST_F(Http, CleanUrlAppendsApiToTheGameServerOnceAndPassesFullAddresses) {
    struct Case {
        const char* server;  ///< AccountServer before
        const char* url;
        const char* address;
        const char* serverAfter;
    } cases[] = {
        {"http://h:1/", "/game/getTimeStamp", "http://h:1/api/game/getTimeStamp", "http://h:1/api/"},
        {"http://h:1", "game/getTimeStamp", "http://h:1/api/game/getTimeStamp", "http://h:1/api/"},
        {"http://h:1/api/", "game/x", "http://h:1/api/game/x", "http://h:1/api/"},
        {"http://192.168.31.100:8080/", "game/x", "http://192.168.31.100:8080/game/x",
         "http://192.168.31.100:8080/"},
        {"http://h:1/", "http://gw/api/player/playerLogin", "http://gw/api/player/playerLogin",
         "http://h:1/api/"},
        {"http://h:1/", "/https://gw/x", "https://gw/x", "http://h:1/api/"},
        {"", "game/x", "game/x", ""},  // before the first login a path goes out bare
        {"http://h:1/", "", "", "http://h:1/"},
    };
    for (const Case& c : cases) {
        // Set anew for each row, because the row before left its own rewritten server here.
        Client::AccountServer = c.server;
        EXPECT_EQ(Client::CleanUrl(c.url), c.address) << c.server << " + " << c.url;
        EXPECT_EQ(Client::AccountServer, c.serverAfter) << c.server << " + " << c.url;
        // The server may now end in api/ already; this second call shows that the part is not
        // added twice.
        EXPECT_EQ(Client::CleanUrl(c.url), c.address) << "and stays so";
    }
}

TEST_F(Http, LabelsTheZoneByTheWholeHoursOfItsStandardOffset) {
    struct Case {
        // POSIX zone texts count hours west of Greenwich as positive, so IST-5:30 lies east and
        // NST3:30 lies west.
        const char* tz;
        // Minutes are cut toward zero: 5:30 east gives +5, 3:30 west gives -3 rather than -4, and
        // half an hour gives 0 without a sign.
        const char* label;
    } cases[] = {
        {"Asia/Shanghai", "GMT+8"},
        {"IST-5:30", "GMT+5"},
        {"NST3:30", "GMT-3"},
        {"XST-0:30", "GMT0"},
        {"UTC0", "GMT0"},
        {"EST5EDT,M3.2.0,M11.1.0", "GMT-5"},  // daylight saving is not applied
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", "GMT+12"},
    };
    for (const Case& c : cases) {
        // The last argument makes setenv overwrite; with 0 a zone that is already set would stay
        // and the rows would not take effect.
        setenv("TZ", c.tz, 1);
        EXPECT_EQ(Client::getGMTTime(), c.label) << c.tz;
        EXPECT_EQ(Client::GetRealGMTTime(), c.label) << c.tz << ": no player record";
    }
}

TEST_F(Http, HeadersCarryTheDeviceTheZoneAndTheTokenOnlyOnceThereIsOne) {
    Client::Headers headers = Client::GetCommonHeader();
    std::vector<std::string> names;
    for (const auto& [n, v] : headers) names.push_back(n);
    // Comparing the whole list fixes the order of the headers and also proves that no
    // Authorization entry is there before a token is set.
    EXPECT_EQ(names, (std::vector<std::string>{"deviceId", "appVersion", "GMT", "language", "user-agent",
                                               "platform"}));
    EXPECT_EQ(Header(headers, "deviceId"), DeviceInfo::getDeviceId());
    EXPECT_EQ(Header(headers, "appVersion"), DeviceInfo::kAppVersion);
    // No player record exists yet, so the zone and language here are the values used without one.
    EXPECT_EQ(Header(headers, "GMT"), "GMT+8");
    EXPECT_EQ(Header(headers, "language"), "ZH_CN");
    EXPECT_EQ(Header(headers, "user-agent"),
              std::string("Pavo-Tindel Android -p1 -v") + DeviceInfo::kAppVersion);
    EXPECT_EQ(Header(headers, "platform"), "2");
    EXPECT_EQ(Header(Client::GetCommonHeader(), "deviceId"), Header(headers, "deviceId"))
        << "stable per device";

    Client::token = "abc";
    headers = Client::GetCommonHeader();
    // The token header comes last, with the token behind a "Game-" prefix.
    EXPECT_EQ(headers.back(), (std::pair<std::string, std::string>{"Authorization", "Game-abc"}));

    // With a loaded record: its zone label (the first start's) and its language.
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    // Both values differ from the ones seen without a record, so the checks can tell which source
    // was used. The headers are fetched again because an earlier list is a copy of its moment.
    root->PlayerData->GMT = "GMT-3";
    root->PlayerData->language = "EN";
    headers = Client::GetCommonHeader();
    EXPECT_EQ(Header(headers, "GMT"), "GMT-3");
    EXPECT_EQ(Header(headers, "language"), "EN");
    // An unknown name falls back to ZH_CN; the EN read just before is not remembered.
    root->PlayerData->language = "en";  // names are case-sensitive
    EXPECT_EQ(Header(Client::GetCommonHeader(), "language"), "ZH_CN");
}

TEST_F(Http, TakesTheGatewaysFromTheServerTableAndThePlatformFromTheSettings) {
    Client::SetRemoteServerDict({{"ReleaseServer", "http://gw/api/"},
                                 {"TestServer", ""},
                                 {"DefaultTestServer", "http://dt/api/"},
                                 {"HttpOperateUrl", "http://mail/"}});
    EXPECT_EQ(Client::ReleaseServer, "http://gw/api/");
    EXPECT_EQ(Client::getDnsServer(), "http://gw/api/");
    // A blank entry in the table cannot erase a gateway: the built-in address stays in use.
    EXPECT_EQ(Client::TestServer, Client::kTestGateway) << "an empty value is skipped";
    EXPECT_EQ(Client::DefaultTestServer, "http://dt/api/");
    EXPECT_TRUE(engine::Debug::CaptureContains("setRemoteServerDict notFind item.Key:"));

    // Checked before the assignment below, since Editor is what is reported while no platform has
    // been set.
    EXPECT_EQ(Client::getPlatForm(), SPlatform::Editor);
    Client::Platform = SPlatform::Android;
    EXPECT_EQ(Client::getPlatForm(), SPlatform::Android);
}

}  // namespace
}  // namespace httptest
