// The revolution guide against a devserver: opened on the revolution tab it points straight at
// the start button; a refused revolution leaves the copy pressable; success moves the guide on
// and unlocks the revolution pack.
#include "tutorial/UI_Guide9.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "core/SaveDataMgr.h"
#include "economy/MissionData.h"
#include "economy/RevolutionPage.h"
#include "economy/research/ResearchFixture.h"
#include "engine/ui/Button.h"
#include "net/ChangeJournal.h"
#include "shop/PurchaseData.h"
#include "shop/ShopProduct.h"
#include "shop/ShoppingConfig.h"
#include "support/AnalyticsLines.h"
#include "support/StoredRecord.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"

namespace ui_guide9_test {

using nlohmann::ordered_json;
using Steps = std::vector<int>;

// SetUp places the player at the ninth guide with enough power for a revolution. A test opens the
// guide with Open, with OpenTab before it when the revolution tab should already be showing, then
// drives the guide's copies and reads the outcome from the root's records, the server's counts and
// the reported steps.
class UI_Guide9 : public researchtest::ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be asked about here before root is used.
        if (IsSkipped() || HasFatalFailure()) return;
        GuideManager::ResetForTests();
        // Kept so that TearDown can put the shared setting back after the test has changed it.
        official = settings().useOfficialServer;
        settings().useOfficialServer = true;  // the step reports go out only then
        root->GuideData = std::make_shared<::GuideData>();
        root->GuideData->guideIndex = static_cast<int>(GuideType::Guide9);
        root->PurchaseData = std::make_shared<::PurchaseData>();
        GuideManager::Instance()->CurGuideType = GuideType::Guide9;
        // Exactly the power the next revolution asks for, so a press on the start button is not
        // turned down for lack of it.
        root->totalPower = player().getNextRevolutionPower();
        player().lastTechnologyTime = "0";
    }
    void TearDown() override {
        GuideManager::ResetForTests();
        // Put back before the base tears down, and only if there is a ConfigManager to hold the
        // settings.
        if (ConfigManager::Instance()) settings().useOfficialServer = official;
        ResearchFixture::TearDown();
    }
    ::UI_Guide9* Open() {
        auto* guide = UIMgr::Instance()->OpenUI<::UI_Guide9>("Guide/UI_Guide9", true);
        EXPECT_NE(guide, nullptr);
        Frames(1);
        return guide;
    }
    static Steps Reported() {
        Steps out;
        for (const auto& line : testsupport::AnalyticsLines()) {
            if (line.eventId != "guideDetails") continue;
            auto j = nlohmann::json::parse(line.data);
            // A report's id is the guide's enum value plus one, so lines of other guides are
            // passed over here.
            if (j["id"] == static_cast<int>(GuideType::Guide9) + 1) out.push_back(j["steps"].get<int>());
        }
        return out;
    }
    bool official = false;
    RevolutionPage* OpenTab() {
        UI_Intensify* screen = OpenResearch();
        if (!screen) return nullptr;
        screen->OnRevolutionButtonDown();
        Frames(1);
        return screen->revolutionPage.get();
    }
};

TEST_F(UI_Guide9, OnTheRevolutionTabItPointsAtTheStartAndARefusalLeavesItPressable) {
    // The revolution pack's row, as the catalogue will list it.
    ShoppingConfig& shop = *ConfigManager::Instance()->ShoppingConfig;
    // Added only when the catalogue has no such row, so the name stays unique and the lookup at
    // the end of the test finds one pack.
    if (!shop.getConfigByName(ShopProduct::变革基石)) {
        ProductConfig row;
        row.name = "变革基石";
        row.iOSId = "tindels.revolution.pack";
        shop.ProductConfigs.push_back(row);
    }
    ASSERT_NE(shop.getConfigByName(ShopProduct::变革基石), nullptr);
    ASSERT_NE(OpenTab(), nullptr);
    ::UI_Guide9* guide = Open();
    ASSERT_NE(guide->beginRevolution_btn, nullptr);
    // With the tab already open the guide goes past its research copy, which is why only step 0 is
    // reported below.
    EXPECT_EQ(guide->research_btn, nullptr);
    EXPECT_FALSE(guide->hint->gameObject()->activeSelf());
    Shot("UI_Guide9");
    Seconds(0.5);
    EXPECT_EQ(Reported(), (Steps{0})) << "steps 1 to 3 are not reported";

    // One failing answer is scripted, so it meets the first press and the second press gets the
    // server's own reply. The wrapper is needed because a fatal failure inside Script would
    // otherwise end only Script.
    ASSERT_NO_FATAL_FAILURE(Script("user/updateUserInfoCountry", ordered_json::array({{{"code", 500}}})));
    auto* copy = guide->beginRevolution_btn->GetComponent<engine::Button>();
    Click(guide->beginRevolution_btn.get());
    EXPECT_FALSE(copy->interactable()) << "one press";
    // The copy is locked while the request is under way; becoming interactable again is the sign
    // that the refusal has arrived.
    ASSERT_TRUE(Until([&] { return copy->interactable(); }));
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_Guide9>(::UI_Guide9::kGuideName), nullptr);
    EXPECT_EQ(root->GuideData->guideIndex, static_cast<int>(GuideType::Guide9));

    Click(guide->beginRevolution_btn.get());
    ASSERT_TRUE(Until([&] { return root->GuideData->guideIndex != static_cast<int>(GuideType::Guide9); }));
    Frames(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Guide9>(::UI_Guide9::kGuideName), nullptr);
    // Step 0 was seen above, so the list is not empty. Step 4 is reported only once the revolution
    // has gone through.
    EXPECT_EQ(Reported().back(), 4);
    const ProductConfig* pack =
        ConfigManager::Instance()->ShoppingConfig->getConfigByName(ShopProduct::变革基石);
    ASSERT_NE(pack, nullptr);
    const auto& once = root->PurchaseData->playOnlyOnce;
    EXPECT_NE(std::find(once.begin(), once.end(), pack->iOSId), once.end());
}

// A kill after the guide's revolution was committed but before the guide's own save: the next
// start replays the guide, and its start button ends it without a second revolution or spend.
TEST_F(UI_Guide9, AReplayAfterAKillMakesNoSecondRevolution) {
    SaveDataMgr* saves = SaveDataMgr::Instance();
    // Loaded through the save manager, unlike the plain GuideData made in SetUp, so that the index
    // written here is in the store when the records are read again after the kill.
    root->MissionData = saves->LoadPlayerData<::MissionData>();
    root->GuideData = saves->LoadPlayerData<::GuideData>();
    root->GuideData->guideIndex = static_cast<int>(GuideType::Guide9);
    root->GuideData->SetDirty();
    saves->WriteDirtyNow();
    ASSERT_NE(OpenTab(), nullptr);
    ::UI_Guide9* guide = Open();
    ASSERT_NE(guide->beginRevolution_btn, nullptr);
    // The first run's press, up to the revolution's commit; the kill comes before the rest.
    std::optional<bool> made;
    // Called directly and not through the guide's copy, so the revolution is made while the
    // guide's index stays at Guide9. That is the state a kill between the two saves leaves behind.
    RevolutionPage::Revolve(false, 0, [&](bool ok) { made = ok; });
    // The optional tells no answer yet from a refusal. Waiting for the journal to empty as well
    // means no change of the first run is left to be sent again later, which would blur the count
    // of revolutions.
    ASSERT_TRUE(Until([&] { return made.has_value() && ::ChangeJournal::All().empty(); }));
    ASSERT_TRUE(*made);
    // Taken after the first revolution, so any later rise in this value would mean a second one.
    const int tech = player().unlockTechnology;
    ASSERT_EQ(ServerCount("revolutionCount"), 1);

    engine::Object::DestroyImmediate(guide->gameObject());
    // Destroyed at once and then reset, so that the next Instance call builds a new manager and
    // the loads below read the store, not objects left in memory.
    engine::Object::DestroyImmediate(saves->gameObject());
    SaveDataMgr::ResetForTests();
    saves = SaveDataMgr::Instance();
    root->PlayerData = saves->LoadPlayerData<PlayerData>();
    root->MissionData = saves->LoadPlayerData<::MissionData>();
    root->GuideData = saves->LoadPlayerData<::GuideData>();
    ASSERT_EQ(root->GuideData->guideIndex, static_cast<int>(GuideType::Guide9)) << "the guide replays";
    ASSERT_EQ(player().unlockTechnology, tech);

    ASSERT_NE(OpenTab(), nullptr);
    guide = Open();
    ASSERT_NE(guide->beginRevolution_btn, nullptr);
    Click(guide->beginRevolution_btn.get());
    ASSERT_TRUE(Until([&] { return root->GuideData->guideIndex != static_cast<int>(GuideType::Guide9); }));
    // Waits for requests to finish before counting, since a second revolution still on its way
    // would otherwise go unseen.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerCount("revolutionCount"), 1) << "one spend";
    EXPECT_EQ(player().unlockTechnology, tech) << "one revolution";
    // Read from the store as well, because the value in memory could be right while the saved one
    // is not.
    EXPECT_EQ(testsupport::StoredRecord<PlayerData>()->unlockTechnology, tech);
}

TEST_F(UI_Guide9, FromTheMainScreenThroughBothTabs) {
    ::UI_Guide9* guide = Open();
    Seconds(0.2);
    ASSERT_NE(guide->research_btn, nullptr);
    auto* copy = guide->research_btn->GetComponent<engine::Button>();
    ASSERT_TRUE(copy && copy->interactable() && guide->research_btn->activeInHierarchy());
    guide->OnResearchButtonDown();  // what the copy's press runs
    ASSERT_TRUE(Until([&] { return guide->revolution_btn != nullptr; }, 3))
        << "once the research screen shows";
    guide->OnRevolutionButtonDown();
    Seconds(0.5);
    ASSERT_NE(guide->beginRevolution_btn, nullptr);
    // Coming from the main screen, steps 1 to 3 are passed and reported; step 4 is absent because
    // the start button is not pressed here.
    EXPECT_EQ(Reported(), (Steps{0, 1, 2, 3}));
}

}  // namespace ui_guide9_test
