// The crossover event's main screen: the points and their bar with the four stage rewards, the
// free and ad-paid daily challenges, today's missions and the rules, comic and back buttons.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/passes/LinkageOpenState.h"
#include "ui/UIBase.h"

class LinkageData;
class LinkageConfig;

class UI_Linkage : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Linkage";

    std::vector<engine::Ref<engine::GameObject>> rewardItemList;  ///< the four stage slots, in order
    std::map<std::string, engine::Ref<engine::GameObject>> rewardItemMap;
    engine::Ref<engine::GameObject> missionItem;  ///< a mission row template
    engine::Ref<engine::Transform> missionContent;
    engine::Ref<engine::GameObject> missionPanel;
    engine::Ref<engine::Button> dailyChallenge_btn_noAd;
    engine::Ref<engine::Button> dailyChallenge_btn_ad;
    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::Button> tips_btn;
    engine::Ref<engine::Button> comic_btn;
    engine::Ref<engine::Button> refreshMission_btn;
    engine::Ref<engine::Text> linkagePoint_txt;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Transform> progressHandle;
    engine::Ref<engine::Text> linkageDescText;
    engine::Ref<engine::GameObject> loadintTex;
    std::string linkageDesc;
    std::shared_ptr<LinkageData> data;
    std::shared_ptr<LinkageConfig> config;
    LinkageOpenState openState;  ///< the state the screen was opened with
    bool hasOpenState = false;
    std::vector<engine::Ref<engine::GameObject>> missionCache;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    // Redraws the whole screen with openState.
    void Refresh();
    // The free and ad buttons from today's counts.
    void RefreshButtons();
    void RefreshRewardPanel();
    // The panel's part once the stage map is in.
    void ApplyStageMap(const std::map<std::string, bool>& stages);
    void RefreshMissionPanel();
    // Today's battle entered with the extra level and the guest hero's skills, this screen
    // disposed; without an army to fight, a toast.
    void OnChallenge();
    void OnAdChallenge();
    void OnRefreshMission();
    // The claimed stage's card or rewards shown (the claim paid them).
    void ShowStage(const std::string& stage);

    // The rules time: the time text under a day, else the whole days + 1 and "天".
    static std::string RuleTimeText(double duringTime);
    static std::string RuleText(double duringTime);
    // Shown when (c and x) or (not c and not x), usable only with c; the ad one when not c and x.
    static bool FreeShown(bool c, bool x) { return c == x; }
    static bool AdShown(bool c, bool x) { return !c && x; }

    ENGINE_COMPONENT_FIELDS(UI_Linkage, UIBase, rewardItemList, missionItem, missionContent, missionPanel,
                            dailyChallenge_btn_noAd, dailyChallenge_btn_ad, back_btn, tips_btn, comic_btn,
                            refreshMission_btn, linkagePoint_txt, progressImg, progressHandle,
                            linkageDescText, loadintTex)

private:
    bool disposed_ = false;
};
