// The shop's battle-pass page: loads the pass from the server each time it is shown, shows the
// level progress bar, switches between the reward and mission tabs with their red dots, opens the
// rules, and settles the old-style pass once for players who owned its gold pass.
#pragma once

#include <functional>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "events/passes/BattlePassBodies.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_BattlePassMission.h"
#include "events/passes/UI_BattlePassReward.h"
#include "ui/UIBase.h"

class UI_Shopping_BattlePass : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Shopping_BattlePass";
    static constexpr const char* kIdleColour = "#F6EECE";
    static constexpr const char* kSelectedColour = "#010101";

    engine::Ref<UI_BattlePassMission> missonPage;
    engine::Ref<UI_BattlePassReward> rewardPage;
    engine::Ref<engine::Button> missionPage_btn;
    engine::Ref<engine::Button> rewardPage_btn;
    engine::Ref<engine::GameObject> progress_go;
    engine::Ref<engine::Button> btnTips;

    // The page in the shop screen the manager holds; null otherwise.
    static UI_Shopping_BattlePass* Find();

    void Awake() override;
    void OnEnable() override;
    // The tabs' red dots, every frame.
    void Update() override;

    // The loading sequence, with a step to run first (may be empty).
    void Init(std::function<void()> first = nullptr);
    // The old-style pass's settlement, until it has been done once.
    void InitForOldBP();
    void ReInit();
    void Refresh();
    void RefreshProgress();
    void OnMissionPageBtn();
    void OnRewardPageBtn();
    void OnBtnDown(engine::Button* button, engine::GameObject* page);
    void Reset();
    // The old pass's unclaimed rewards per track, from its info and reward table, when it was gold.
    static void OldPassRewards(const BattlePassInfoBody& info, const BattlePassMgr::RewardTable& table,
                               std::vector<RewardConfig>& freeList, std::vector<RewardConfig>& goldList);
    engine::Vector3 InitRewardPos() const { return initRewardPos; }

    ENGINE_COMPONENT_FIELDS(UI_Shopping_BattlePass, UIBase, missonPage, rewardPage, missionPage_btn,
                            rewardPage_btn, progress_go, btnTips)

private:
    engine::Routine InitRoutine(std::function<void()> first);
    engine::Routine OldBPRoutine();

    engine::Vector3 initRewardPos{0, 0, 0};
    engine::Ref<engine::Button> preSelectBtn;
    engine::Ref<engine::GameObject> preSelectPage;
};
