// The weekly-boss challenge screen: the boss of an activity with its skills, the player's
// tickets, score and layers broken, the way into the battle and the ranking, the countdown of
// the activity's phase, and in the reward period the collection of the two diamond shares.
// Opened anew (with a fresh info request) from the world page's tile and after every battle.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/passes/AcTicketInfo.h"
#include "events/passes/GameActivityEntity.h"
#include "ui/UIBase.h"

class Item_BossSkill;

class UI_Boss : public UIBase {
public:
    static constexpr float kToastSeconds = 2;
    static constexpr double kRefreshSeconds = 1;  ///< of real time between refreshes
    static constexpr int kFlyingDiamonds = 10;

    engine::Ref<engine::Text> tvTicket;
    engine::Ref<engine::Button> btnTicketAdd;
    engine::Ref<engine::Button> btnChallenge;
    engine::Ref<engine::Button> btnRank;  ///< the damage ranking
    engine::Ref<engine::Transform> SkillGroup;
    engine::Ref<engine::GameObject> skillDetailPop;  ///< children "SkillName", "SkillDetail"
    engine::Ref<engine::Text> tvCountDown;
    engine::Ref<engine::Text> tvCountDownDesc;
    std::shared_ptr<engine::Sprite> boxOpenSprite;
    engine::Ref<engine::GameObject> diamondObject;  ///< a diamond counter with a text child
    engine::Ref<engine::Text> tvScore;
    engine::Ref<engine::Text> tvTotalStep;
    engine::Ref<engine::Button> btnCollect;     ///< the normal share; children "Reward", "HasCollect"
    engine::Ref<engine::Button> btnCollectAll;  ///< the privilege share; the same children
    engine::Ref<engine::GameObject> bossEffect;
    engine::Ref<engine::GameObject> HelpPanel;
    engine::Ref<engine::GameObject> tvTips;
    engine::Ref<engine::Button> tips_btn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> tvBossName;
    engine::Ref<engine::GameObject> boss_1;
    engine::Ref<engine::GameObject> boss_2;

    std::shared_ptr<GameActivityEntity> gameActivityEntity;
    std::optional<AcTicketInfo> Ticket;
    bool fromBattle = false;
    bool collecting = false;     ///< a collection runs
    bool activityCanGo = false;  ///< the last refresh saw the activity before or in its open phase
    double lastRefreshTime = 0;  ///< real seconds since start-up
    std::string tvDiamondCache;
    std::string curSkillName;  ///< the skill whose detail shows; empty when none

    // The way in, from the world page's tile and after every world-boss battle; both pass false
    // (true opens the screen before the data arrive).
    static void Open(const std::string& activityId, bool fromBattle);
    const std::string& getActivityId() const { return activityId_; }
    // Redraws the tickets from Ticket.
    void RefreshTicket();
    // The collect buttons from the server's collect state and the privilege card.
    void RefreshCollectBtn();
    // Whether the challenge and ticket-add buttons may act: only while the activity is open;
    // before it a toast "活动未开放", after it "本次活动已结束".
    bool CheckBtnState() const;
    void OnChallenge();
    void OnTicketAdd();
    void Collect(int gainType);
    void ShowSkillDetail(Item_BossSkill* item);
    // The once-a-second refresh, by itself; Update runs it at most once per second of real time.
    void RefreshOnce();

    void Awake() override;
    void Update() override;
    void OnDisView() override;

    ENGINE_COMPONENT_FIELDS(UI_Boss, UIBase, tvTicket, btnTicketAdd, btnChallenge, btnRank, SkillGroup,
                            skillDetailPop, tvCountDown, tvCountDownDesc, boxOpenSprite, diamondObject,
                            tvScore, tvTotalStep, btnCollect, btnCollectAll, bossEffect, HelpPanel, tvTips,
                            tips_btn, closeBtn, tvBossName, boss_1, boss_2)

    // Fills the screen, once it is there, with the activity and the player's standing in it.
    void Show(const std::string& activityId, const AcTicketInfo& info);

private:
    void BuildView();
    void RefreshRewards();
    void CloseScreen();

    std::string activityId_;
};
