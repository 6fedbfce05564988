// The victory panel inside the battle HUD. In the campaign it pays the stage's diamonds: free up
// to the configured stage, past it through a rewarded video (or the small payment), with the
// card bonus on its own button and a prominent give-up; it grants the kills' giant points and
// shows the piggy bank's share. Friend and crossover victories only continue.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "cards/ItemCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/Item_MicroPayment.h"
#include "shop/PiggyAddPanel.h"
#include "ui/Item_RewardStickyNote.h"

class UI_WinPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_WinPanel";
    static constexpr const char* kAdPosition = "多倍奖励_双倍钻石";
    static constexpr int kAdPositionType = 3;
    static constexpr const char* kDiamondReason = "钻石获取_关卡";
    static constexpr const char* kBonusCard = "29";     ///< the card shown behind the bonus
    static constexpr const char* kGiantPointGod = "8";  ///< the god card of the giant-point line

    engine::Ref<engine::Button> claim_btn1;
    engine::Ref<engine::Button> claim_btn1_addition;
    engine::Ref<engine::Button> claim_btn2;
    engine::Ref<engine::Text> diamond_txt;
    engine::Ref<engine::Text> diamond_txt_addition;
    engine::Ref<engine::Text> linkagePoint_txt;
    engine::Ref<engine::GameObject> diamond_effect;
    engine::Ref<engine::Button> continue_win_btn;
    engine::Ref<engine::GameObject> continue_tip;
    engine::Ref<ItemCard> giantItemCard;
    engine::Ref<PiggyAddPanel> piggyAddPanel;
    engine::Ref<engine::Image> imgGod;
    engine::Ref<engine::Text> tvGp;
    engine::Ref<engine::Button> claim_obviousBtn2;  ///< built at creation from claim_btn1
    bool _isObviousBtn2 = false;
    engine::Ref<Item_MicroPayment> _itemMicroPayment;
    engine::Ref<Item_RewardStickyNote> _item_RewardStickyNoteClaim;
    engine::Ref<Item_RewardStickyNote> _item_RewardStickyNoteClaimAddition;

    // Wires the buttons, builds the prominent give-up and finds the optional children.
    void Awake() override;

    // Lays the panel out for the stage and grants the giant points.
    void Refresh();
    void SetFriendBattleMode();
    void SetLinkageMode();
    // The continue-only layout.
    void HandleCommonBtn();

    void OnClaimButton1();
    void OnClaimButton1_Addition();
    void OnClaimButton2();
    void ADFinish(bool couldReward);
    void ADFinish_Addition(bool couldReward);
    void UpdateBtnStatu(bool interactable);
    // B: the card effects' stage-end bonus.
    static int GetAdditionDiamond();
    // Past the configured stage the diamonds come through a video.
    static bool IsVideoLayout();

    ENGINE_COMPONENT_FIELDS(UI_WinPanel, engine::MonoBehaviour, claim_btn1, claim_btn1_addition, claim_btn2,
                            diamond_txt, diamond_txt_addition, linkagePoint_txt, diamond_effect,
                            continue_win_btn, continue_tip, giantItemCard, piggyAddPanel, imgGod, tvGp)

private:
    // The win's diamonds, one claim through the journal; on success the battle is left, with the
    // gift offer when asked. The buttons come back either way; a press while the claim is open
    // sends it again.
    void GainDiamond(int amount, bool showGift);
    // The rewarded video of the claims, its outcome to `finish`.
    void RequestVideo(void (UI_WinPanel::*finish)(bool));
    void ShowGiantPoints();

    nlohmann::ordered_json winOf_;  ///< the win the panel shows, which names its claims
};
