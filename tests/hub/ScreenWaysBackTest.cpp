// Every screen template the screen manager can open has a way back: Escape, which presses the
// screen's close, back or background button where a click reaches it, or the one button that takes
// a display away (a claim, a confirm). The few screens that must not be left by the player are
// listed with their reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PrefabLoader.h"
#include "support/DevServerFixture.h"
#include "support/MainScreenTest.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideType.h"
#include "ui/UIMgr.h"
#include "ui/UI_Retry.h"

namespace screen_ways_back_test {

namespace fs = std::filesystem;

// Screens the player does not leave by a button of their own, and why.
const std::map<std::string, std::string> kNoWayBack = {
    {"UI_Main", "the main screen never closes"},
    {"UI_Object", "the development page, the main screen's home"},
    {"UI_War", "a page of the main screen, left by the page bar"},
    {"UI_Shopping", "a page of the main screen, left by the page bar"},
    {"UI_World", "a page of the main screen, left by the page bar"},
    {"Guide/UI_Guide1", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide2", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide3", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide4", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide5", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide6", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide7", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide8", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide8_1", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide9", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide10", "a guide holds the player until its target is pressed"},
    {"Guide/UI_Guide_IM", "a guide holds the player until its target is pressed"},
    {"UI_IMMainPanel", "the event's own guide comes first on a fresh record"},
    {"Item_BattlePassMission", "a row of the pass page, not a screen of its own"},
    {"Item_BattlePassReward", "a row of the pass page, not a screen of its own"},
    {"UI_RechargePanel", "a page of the shop, left with the shop"},
    {"UI_GrowthFund", "a page of the shop, left with the shop"},
    {"Store/UI_IMStore_GiftPanel", "a page of the event store, left with the store"},
    {"Store/UI_IMStore_BattlePassPanel", "a page of the event store, left with the store"},
    {"Goblins/UI_Goblins_Store_FundPanel", "a page of the goblins' store, left with the store"},
    {"Goblins/UI_Goblins_Store_GiftPanel", "a page of the goblins' store, left with the store"},
    {"UI_IMCardDetail", "a panel of the event card screen, left with it"},
    {"UI_IMCardDetail_CardPanel", "a panel of the event card screen, left with it"},
    {"UI_LoadScene", "a loading cover that its load takes away"},
    {"UI_GlobalMask", "an input blocker that its step takes away"},
    {"UI_RewardPanel", "the flights' overlay, gone when they land"},
    {"UI_RewardTips", "a tip that goes by itself"},
    {"UI_RewardTips2", "a tip that goes by itself"},
    {"UI_GainWayTips", "a tip that goes by itself"},
    {"UI_ActivityNotification", "a banner that goes by itself"},
    {"UI_Plot", "a story told to its end, page by page"},
    {"UI_ComicsPlay", "a story told to its end, page by page"},
    {"UI_LinkageComic", "a story told to its end, page by page"},
    {"UI_Warn", "the warning stops the game until it is restarted"},
    {"UI_Network", "a network failure box: closing it tries again until the network answers"},
    {"UI_Message", "\"下载存档\" and the other boxes opened with ignoreClose keep their one answer"},
    {"UI_PassLevelPopups", "a result or reward display, left once its reward is taken"},
    {"UI_RevolutionSuccess", "a result or reward display, left once its reward is taken"},
    {"UI_ShoppingReward", "a result or reward display, left once its reward is taken"},
    {"UI_RewardShow", "a result or reward display, left once its reward is taken"},
    {"UI_RewardPopups", "a result or reward display, left once its reward is taken"},
    {"UI_ArenaResult", "a result or reward display, left once its reward is taken"},
    {"UI_IMActivityReward", "a result or reward display, left once its reward is taken"},
    {"UI_BindSuccess", "a result or reward display, left once its reward is taken"},
    {"UI_RookieRankReward", "a result or reward display, left once its reward is taken"},
    {"UI_BattlePassRewardPanel", "a result or reward display, left once its reward is taken"},
    {"Goblins/UI_Goblins_Reward", "a result or reward display, left once its reward is taken"},
    {"Goblins/UI_Goblins_OpenTreasurePanel", "a result or reward display, left once its reward is taken"},
    {"UI_Battle", "left through its battle, which this walk does not run"},
    {"UI_ExpeditionFormation", "left through its battle, which this walk does not run"},
    {"UI_ExpeditionLose", "left through its battle, which this walk does not run"},
    {"UI_ExpeditionWin", "left through its battle, which this walk does not run"},
    {"UI_ExpeditionSelectDifficulty", "a step of the expedition's entry, left by choosing"},
    {"UI_ExpeditionSelectEpoch", "a step of the expedition's entry, left by choosing"},
    {"UI_CogmarchDrag", "left through its mini-game, which this walk does not run"},
    {"UI_ZizUzevur", "left through its mini-game, which this walk does not run"},
    {"UI_ZizUzevurResurgence", "left through its mini-game, which this walk does not run"},
    {"UI_DeleteFriend", "a dialog opened with its data, whose buttons answer it"},
    {"UI_ConfirmAgain", "a dialog opened with its data, whose buttons answer it"},
    {"UI_Feedback", "a dialog opened with its data, whose buttons answer it"},
    {"UI_GameArchive", "a dialog opened with its data, whose buttons answer it"},
};

// Tabs that are only ever opened inside their holder, which their back button leaves with them.
const std::map<std::string, std::string> kTabOf = {
    {"UI_Friend", "UI_TeacherFriend"},
    {"UI_Teacher", "UI_TeacherFriend"},
};

// Every template under Prefabs/UI, by the key the screen manager opens it with.
std::vector<std::string> TemplateKeys() {
    std::vector<std::string> keys;
    const fs::path root = fs::path(TINDELS_SOURCE_ASSETS) / "Prefabs/UI";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string key = fs::relative(entry.path(), root).replace_extension().generic_string();
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

class ScreenWaysBack : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        SetUpPastTheGuides();
        Frames(2);
    }
    // The screen is gone from view: hidden, destroyed, or under a hidden parent.
    static bool Left(const engine::Ref<UIBase>& screen) {
        return !screen || !screen->gameObject()->activeInHierarchy();
    }
    // The single buttons a display is taken away with, active and clickable, that are not a way
    // back of the screen manager's (Escape presses those).
    static std::vector<engine::Ref<engine::Button>> DoneButtons(UIBase* screen) {
        static const std::regex kDone("confirm|^ok|sure|continue|click|next|claim|receive|get",
                                      std::regex::icase);
        const std::vector<engine::Button*> back = UIMgr::WaysBack(screen);
        std::vector<engine::Ref<engine::Button>> done;
        for (engine::Button* b : screen->gameObject()->GetComponentsInChildren<engine::Button>(false)) {
            if (!b->gameObject()->activeInHierarchy() || !b->interactable()) continue;
            if (std::find(back.begin(), back.end(), b) != back.end()) continue;
            if (std::regex_search(b->gameObject()->name(), kDone)) done.emplace_back(b);
        }
        return done;
    }
    engine::Ref<UIBase> Open(const std::string& key) {
        UIMgr* mgr = UIMgr::Instance();
        auto tab = kTabOf.find(key);
        if (tab != kTabOf.end()) mgr->OpenUI<UIBase>(tab->second);
        engine::Ref<UIBase> screen(tab == kTabOf.end() ? mgr->OpenUI<UIBase>(key)
                                                       : mgr->OpenUI2<UIBase>(key, tab->second));
        Frames(2);
        Seconds(1);  // opening tweens end
        ClearRequestScreens(key);
        return screen;
    }
    // No server answers here: a request's wait mask comes down as its answer would take it, the
    // server warning a failed request raises (at a moment of the wall clock) is put away, and its
    // retry prompt is given up as a player closes it.
    void ClearRequestScreens(const std::string& key) {
        for (const char* request : {"UI_RewardPanel", "UI_Warn"})
            if (key != request) UIMgr::Instance()->CloseUI(request);
        if (key != "UI_Retry") UI_Retry::ClickClose();
        Frames(1);
    }
    void Escape() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(2);
    }
    // How the screen was left, or empty when no way back worked.
    std::string WayBack(const std::string& key) {
        engine::Ref<UIBase> screen(Open(key));
        if (!screen) return "not opened";
        // Escape, once more where the close ignores presses until its opening effect has ended; a
        // close that plays its own effect first is waited for.
        for (int press = 0; press < 2 && !Left(screen); ++press) {
            if (press > 0) ClearRequestScreens(key);
            Escape();
            for (int wait = 0; wait < 8 && !Left(screen); ++wait) Seconds(0.5);
        }
        if (Left(screen)) return "Escape";
        for (size_t i = 0;; ++i) {
            // Each button is tried on the screen as it opened, not under what an earlier press
            // opened over it.
            if (i > 0) {
                Reset();
                screen = Open(key);
            }
            if (!screen) return "";
            std::vector<engine::Ref<engine::Button>> buttons = DoneButtons(screen.get());
            if (i >= buttons.size()) break;
            engine::Ref<engine::Button> button = buttons[i];
            ClearRequestScreens(key);
            if (!UIMgr::ClickReaches(button.get(), Center(button->gameObject()))) continue;
            const std::string name = button->gameObject()->name();
            // A close that ignores presses until its opening effect has ended takes a second one.
            for (int press = 0; press < 2 && button && !Left(screen); ++press) {
                if (press > 0) ClearRequestScreens(key);
                Click(button->gameObject());
                // A claim closes its screen once the reward's flight has landed.
                for (int wait = 0; wait < 8 && !Left(screen); ++wait) Seconds(0.5);
            }
            if (Left(screen)) return name;
        }
        return "";
    }
    // Every screen away, the main screen opened anew.
    void Reset() {
        UIMgr* mgr = UIMgr::Instance();
        for (int round = 0; round < 3; ++round) {
            mgr->ClearAllUI();
            Frames(2);
        }
        main = mgr->OpenUI<::UI_Main>();
        Frames(2);
    }
};

TEST_F(ScreenWaysBack, EveryScreenHasAWayBack) {
    std::vector<std::string> screens, missing;
    for (const std::string& key : TemplateKeys()) {
        std::shared_ptr<engine::GameObject> original =
            engine::PrefabLoader::Load(std::string("Prefabs/UI/") + key);
        if (!original || !original->GetComponent<UIBase>()) continue;
        screens.push_back(key);
        if (kNoWayBack.count(key)) continue;
        // A screen that waits for a load or a reply of the wall clock may miss its first try; a
        // screen without a way back misses every try.
        std::string way;
        for (int attempt = 0; attempt < 3 && way.empty(); ++attempt) {
            if (attempt > 0) {
                Reset();
                testsupport::Settle(2);
            }
            way = WayBack(key);
        }
        if (way.empty()) missing.push_back(key);
        Reset();
    }
    EXPECT_GT(screens.size(), 100u);
    for (const auto& [key, why] : kNoWayBack)
        EXPECT_NE(std::find(screens.begin(), screens.end(), key), screens.end())
            << key << " is no screen template";
    std::string list;
    for (const std::string& key : missing) list += key + "\n";
    EXPECT_TRUE(missing.empty()) << "screens with no way back:\n" << list;
}

}  // namespace screen_ways_back_test
