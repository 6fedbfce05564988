// The forced guide screens over the real main screen: the game root with its economy, the main
// screen with the Develop page open, and readers of the steps the analytics stand-in recorded.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "economy/UI_Object.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "support/AnalyticsLines.h"
#include "tutorial/SoftGuideManager.h"

namespace tutorialtest {

class GuideScreenTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        ::MilitaryManager::ResetForTests();
        ::SoftGuideManager::Close();
        ::DailyMissionManager::ResetForTests();
        official = settings().useOfficialServer;
        settings().useOfficialServer = true;  // the step reports go out only then
        root->MilitaryData = std::make_shared<::MilitaryData>();
        root->DailyMissionData = std::make_shared<::DailyMissionData>();
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
        ::MilitaryManager::Instance()->Init();
        // The main screen would open the due guide itself; each test opens its own.
        settings().useGuide = false;
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        ASSERT_NE(main, nullptr);
        main->OnDevelopButtonDown();
        Frames(2);
        settings().useGuide = true;
        list = UIMgr::Instance()->FindUI<::UI_Object>();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        ::SoftGuideManager::Close();
        ::MilitaryManager::ResetForTests();
        ::DailyMissionManager::ResetForTests();
        settings().useOfficialServer = official;
        TutorialTest::TearDown();
    }
    template <class T>
    T* OpenGuide() {
        guides()->CurGuideType = guideOf<T>();
        guide().guideIndex = static_cast<int>(guideOf<T>());
        T* screen = UIMgr::Instance()->OpenUI<T>(std::string("Guide/") + T::kTypeName, true);
        EXPECT_NE(screen, nullptr);
        guides()->InGuide = true;
        Frames(1);
        return screen;
    }
    template <class T>
    static GuideType guideOf() {
        return T::kGuide;
    }
    // The steps reported for the guide, in order.
    static std::vector<int> ReportedSteps(GuideType type) {
        std::vector<int> out;
        for (const auto& line : testsupport::AnalyticsLines()) {
            if (line.eventId != "guideDetails") continue;
            auto j = nlohmann::json::parse(line.data);
            if (j["id"] == static_cast<int>(type) + 1) out.push_back(j["steps"].get<int>());
        }
        return out;
    }
    static int Unlocks(const std::string& feature) {
        int n = 0;
        for (const auto& line : testsupport::AnalyticsLines())
            if (line.eventId == "quillo_game_unlock" &&
                nlohmann::json::parse(line.data)["unlocktype"] == feature)
                ++n;
        return n;
    }
    void Tap() {
        Press({5, 5});
        Release({5, 5});
    }
    template <class T>
    static bool IsOpen() {
        return UIMgr::Instance()->FindUI<T>(T::kGuideName) != nullptr;
    }
    // The balance set and every Develop row drawn again (after levels set by hand).
    void Coins(const BigNumber& coins) {
        root->curPower = coins;
        root->ReCalculatePower();
        for (auto& item : list->itemList) item->initView();
    }
    int& level(int id) { return root->PlayerData->objectLevel[static_cast<size_t>(id - 1)]; }

    ::UI_Main* main = nullptr;
    ::UI_Object* list = nullptr;
    bool official = false;
};

}  // namespace tutorialtest
