/*
 * Checks that the device id is made once, kept in the preference store and read back after a
 * reset, and that the platform version is cut out of a system description and compared with 14.5.
 * The fixture resets both the preference store and the class's own state before a test, because an
 * id left in either would carry over from one test into the next.
 */
#include "net/DeviceInfo.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/PlayerPrefsExtend.h"
#include "support/EngineFixture.h"

namespace device_info_test {

namespace {

class DeviceInfo : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefsExtend::ResetForTests();
        ::DeviceInfo::ResetForTests();
    }
    void TearDown() override {
        ::DeviceInfo::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(DeviceInfo, MakesTheDeviceIdOnceAndKeepsItInThePreferenceStore) {
    std::string id = ::DeviceInfo::getDeviceId();
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(::DeviceInfo::getDeviceId(), id);
    EXPECT_EQ(PlayerPrefsExtend::GetString(::DeviceInfo::kDeviceIdKey), id);

    ::DeviceInfo::ResetForTests();  // a new run reads it back
    EXPECT_EQ(::DeviceInfo::getDeviceId(), id);

    // A store that refuses writes still gives one id for the run.
    PlayerPrefsExtend::DeleteKey(::DeviceInfo::kDeviceIdKey);
    ::DeviceInfo::ResetForTests();
    PlayerPrefsExtend::SetIsNotSetData(true);
    // The stored key and the id in memory are both gone by now, so this id can live only in
    // memory, and the next call has to return the same one.
    std::string unstored = ::DeviceInfo::getDeviceId();
    EXPECT_EQ(::DeviceInfo::getDeviceId(), unstored);
    PlayerPrefsExtend::SetIsNotSetData(false);
}

TEST_F(DeviceInfo, ReadsThePlatformVersionFromTheSystemDescription) {
    struct Case {
        const char* os;
        const char* version;
        bool above145;
    } cases[] = {
        {"Linux 6.1.0-18-amd64", "6.1", false},
        {"iOS 14.4.2", "14.4", false},
        {"iOS 14.5", "14.5", true},
        {"iPhone OS 15.0", "15.0", true},
        {"Android OS 10 / API-29", "0.1", false},  // no two digit groups
        {"v1x2", "1x2", false},                    // any character between, but no integer parts
        {"", "0.1", false},
    };
    for (const Case& c : cases) {
        // "iOS 14.4.2" is cut to "14.4", which is below the limit, while "14.5" itself already
        // counts as above.
        EXPECT_EQ(::DeviceInfo::getPlatformVersion(c.os), c.version) << c.os;
        EXPECT_EQ(::DeviceInfo::isAbove145(::DeviceInfo::getPlatformVersion(c.os)), c.above145) << c.os;
    }
    EXPECT_FALSE(::DeviceInfo::getPlatformVersion().empty());
}

}  // namespace

}  // namespace device_info_test
