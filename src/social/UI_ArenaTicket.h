// The weekly boss's ticket pop-up: the day's free tickets by rewarded video, counted from the boss
// screen's ticket record, and the privilege card's mark.
#pragma once

#include "battle/BattleMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Boss;

class UI_ArenaTicket : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ArenaTicket";
    static constexpr const char* kBossAdPosition = "bossTicket";
    static constexpr const char* kBossAdReport = "获取道具_Boss战门票";
    static constexpr int kAdPositionType = 14;

    engine::Ref<engine::Button> BtnAD;
    engine::Ref<engine::Text> adCountText;
    engine::Ref<engine::GameObject> ArenaTicket;
    engine::Ref<engine::GameObject> ActivityTicket;
    engine::Ref<engine::GameObject> right_img;

    engine::Ref<UI_Boss> boss;  ///< the boss screen while the pop-up shows
    BattleMode mode = BattleMode::PVE;

    void Awake() override;
    void OnEnable() override;
    void Show(BattleMode battleMode);
    void RefreshTicket();
    void Finish(bool rewarded);
    void SubmitTicket();

    ENGINE_COMPONENT_FIELDS(UI_ArenaTicket, UIBase, BtnAD, adCountText, ArenaTicket, ActivityTicket,
                            right_img)

private:
    void PlayBossVideo();
    void SetLabel(const std::string& text);
};
