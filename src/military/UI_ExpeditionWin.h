// The expedition battle's win screen: the soldiers lost, three drawn rewards to choose from (one
// may ask for a video), a free redraw and one more for a video, the level's expedition points off
// the fifth levels, the giant points of the card effect, the piggy bank's gain, and after the last
// level the pass step. Taking a reward or passing sends the win and leaves the battle.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/ExpeditionDifficulty.h"
#include "shop/PiggyAddPanel.h"
#include "ui/UIBase.h"

class UI_ExpeditionWin : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ExpeditionWin";
    static constexpr const char* kRedrawAdPosition = "远征刷新加成";
    static constexpr const char* kWinClaim = "expeditionWin";
    static constexpr const char* kWinLabel = "获取远征点_远征胜利";

    engine::Ref<engine::GameObject> lossPanel;
    engine::Ref<engine::Transform> lossContent;
    engine::Ref<engine::GameObject> lossItem;  ///< the loss row template
    engine::Ref<engine::GameObject> noLoss_img;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Transform> rewardContent;
    engine::Ref<engine::GameObject> rewardItem;     ///< the reward row template
    engine::Ref<engine::Button> refreshReward_btn;  ///< children "Ad_img" and "txt"
    int refreshRewardCount = 0;                     ///< redraws on this screen
    engine::Ref<engine::Button> passLevel_btn;
    engine::Ref<engine::GameObject> passAllLevel_img;
    engine::Ref<engine::GameObject> expeditionPoint;
    engine::Ref<engine::Text> expeditionPoint_txt;
    engine::Ref<engine::Image> imgGod;
    engine::Ref<engine::Text> tvGp;
    engine::Ref<::PiggyAddPanel> PiggyAddPanel;
    engine::Ref<engine::Image> mask_img;  ///< catches all input while a request or a video runs
    std::vector<engine::Ref<engine::GameObject>> tempList;  ///< the reward rows shown

    void Awake() override;
    void OnView() override;
    void Refresh();
    void RefreshReward();
    void RefershRefreshReward();
    void OnRefreshRewardButtonDown();
    void ADFinish(bool couldReward);
    void OnPassLevelButtonDown();
    void Mask(bool on);

    // The points of a won level, the card bonus included; 0 on the fifth levels, whose treasure
    // pays them.
    static int WinExtraPoints(int level);
    // Missions 1003 and the difficulty's total, once the server took the win.
    static void AdvanceWinMissions(ExpeditionDifficulty difficulty);
    // The last-level pass mission, when the run's difficulty and epoch earn it.
    static void AdvancePassMission(int level, int epoch, ExpeditionDifficulty difficulty);
    // Keeps or clears the won level in the run, so a game ended on this screen keeps its win.
    static void SetPendingWin(int level);
    // Sends the win of a level (its points, the reward taken: none when empty) through the
    // change journal as one claim. On the server's success its device part (ApplyWin) is applied
    // whether or not this screen still exists; done only redraws. False: a win of that level is
    // open already, and nothing is sent.
    static bool SendWin(int level, int points, const std::string& rewardId, bool isAd,
                        std::function<void(bool)> done);
    static bool WinOpen(int level);
    // The device part of a win the server took: the run's points, the missions, the reward taken
    // and the kept win cleared. False while the records are not loaded.
    static bool ApplyWin(const nlohmann::ordered_json& of);
    // Sends the win of a level whose screen was left by the game ending, with its points and
    // missions. The untaken reward is gone, as a redrawn one is.
    static void ResendPendingWin();

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionWin, UIBase, lossPanel, lossContent, lossItem, noLoss_img,
                            rewardPanel, rewardContent, rewardItem, refreshReward_btn, passLevel_btn,
                            passAllLevel_img, expeditionPoint, expeditionPoint_txt, imgGod, tvGp,
                            PiggyAddPanel, mask_img)
};
