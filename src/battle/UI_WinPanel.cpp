/*
 * Shows a won battle's rewards, claims its diamonds and giant points from the server, and leaves
 * the battle scene. Awake wires the buttons; Refresh then names the win in winOf_, which both
 * claims share, so it has to run before a button is pressed. A press locks the buttons and goes to
 * GainDiamond, either directly or after a video or payment reports to ADFinish or
 * ADFinish_Addition. A granted claim exits the scene; a failed one leaves the panel up for another
 * press. Asynchronous callbacks test a Ref to the panel first, since it may be gone by then.
 */
#include "battle/UI_WinPanel.h"

#include <string>

#include "battle/BattleManager.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/ItemCard.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "net/RequestId.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "shop/Item_MicroPayment.h"
#include "shop/PiggyAddPanel.h"
#include "shop/PiggyManager.h"
#include "ui/Item_RewardStickyNote.h"
#include "warmap/WarData.h"

namespace {

constexpr const char* kWinPanelPlacement = "battlewin";
const engine::Vector2 kWinPanelNoteIcon{30, 30};

// A null component is passed over, so the layout code can list optional widgets without testing
// each one.
void WinPanelShow(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void WinPanelShowChild(engine::Component* c, const char* child, bool shown) {
    if (!c) return;
    if (engine::Transform* t = c->transform()->Find(child)) t->gameObject()->SetActive(shown);
}

// The caption is the direct child named "txt". The result is null when the component, the child or
// its Text is absent, so callers test it before use.
engine::Text* WinPanelLabel(engine::Component* c) {
    engine::Transform* t = c ? c->transform()->Find("txt") : nullptr;
    return t ? t->GetComponent<engine::Text>() : nullptr;
}

// Gives an empty Ref when the component, the child or the wanted component on it is absent;
// Refresh tests these Refs before it uses them.
template <class T>
engine::Ref<T> WinPanelChildComponent(engine::Component* c, const char* child) {
    engine::Transform* t = c ? c->transform()->Find(child) : nullptr;
    return engine::Ref<T>(t ? t->GetComponent<T>() : nullptr);
}

// A win's diamonds and its kills' giant points: one claim each per win, named by the win (its
// mode, stage and an id made when the panel opened on it), so that a second press or a resend
// pays nothing. The server keeps both kinds and its read-back brings the totals: the device has
// nothing more to apply.
constexpr const char* kWinDiamondClaim = "battleWinDiamond";
constexpr const char* kWinGiantPointClaim = "battleWinGiantPoint";

bool WinClaimMark(const nlohmann::ordered_json&, bool) {
    return true;
}

// The two constants are never read. Their initialisers register the claim kinds during static
// initialisation, before a panel can open a claim of either kind.
[[maybe_unused]] const bool kWinDiamondRegistered = RewardH::RegisterClaim(kWinDiamondClaim, WinClaimMark);
[[maybe_unused]] const bool kWinGiantPointRegistered =
    RewardH::RegisterClaim(kWinGiantPointClaim, WinClaimMark);

int WinPanelAwardDiamond() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    return config ? config->awardDiamond : 0;
}

}  // namespace

// The comparison is strict: with unlockDiamondADLevel at 5, stage 5 is still free and stage 6 is
// the first to need a video. Without config or war data the answer is false, which gives the free
// layout.
bool UI_WinPanel::IsVideoLayout() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    return config && war && war->curWarLevel > config->unlockDiamondADLevel;
}

// Each entry is cut to a whole number before it is added, so coefficients of 1.5 and 1.5 would
// give 2, not 3. Without a held CardManager there is no bonus.
int UI_WinPanel::GetAdditionDiamond() {
    CardManager* cards = CardManager::HeldInstance();
    if (!cards) return 0;
    int sum = 0;
    for (const AdditionData& e : cards->GetAdditionList(EffectType::关卡结束奖励增加x))
        sum += static_cast<int>(e.coe1());
    return sum;
}

void UI_WinPanel::Awake() {
    // Makes Refresh show the prominent copy built below in place of claim_btn2; just one of the
    // two is visible at a time.
    _isObviousBtn2 = true;
    engine::Ref<UI_WinPanel> self(this);
    // Ties a button to a member function through a Ref, so a click that comes after the panel is
    // destroyed does nothing. Missing buttons are skipped.
    auto bind = [self](engine::Button* button, void (UI_WinPanel::*handler)()) {
        if (button)
            button->onClick().AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(claim_btn1.get(), &UI_WinPanel::OnClaimButton1);
    bind(claim_btn1_addition.get(), &UI_WinPanel::OnClaimButton1_Addition);
    bind(claim_btn2.get(), &UI_WinPanel::OnClaimButton2);
    // The prominent give-up is a clone of the claim button, placed at claim_btn2's parent, sibling
    // index and position, so that either can stand in the same spot.
    if (claim_btn1 && claim_btn2) {
        engine::Transform* giveUp = claim_btn2->transform();
        engine::GameObject* copy = engine::Instantiate(claim_btn1->gameObject(), giveUp->parent());
        copy->name("claim_obviousBtn2");
        copy->transform()->SetSiblingIndex(giveUp->GetSiblingIndex());
        copy->transform()->position(giveUp->position());
        claim_obviousBtn2 = copy->GetComponent<engine::Button>();
        // Listeners that came along with the clone are dropped before the give-up handler is
        // added; otherwise a give-up press could also claim the diamonds.
        claim_obviousBtn2->onClick().RemoveAllListeners();
        bind(claim_obviousBtn2.get(), &UI_WinPanel::OnClaimButton2);
        for (const char* child : {"Ad_img", "Diamond_txt", "Item_RewardStickyNote"})
            WinPanelShowChild(claim_obviousBtn2.get(), child, false);
        // With the ad icon and the amount hidden, the caption is moved to the middle and reworded
        // from claiming to giving up.
        if (engine::Text* label = WinPanelLabel(claim_obviousBtn2.get())) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(label->transform()))
                rect->anchoredPosition({0, 0});
            label->text(LocalizationHelper::GetWord("放弃"));
        }
    }
    _itemMicroPayment = WinPanelChildComponent<Item_MicroPayment>(claim_btn1_addition.get(), "MicroPayment");
    // The payment reports to the same handler as the bonus button's video, so both ways pay the
    // same amount.
    if (_itemMicroPayment)
        _itemMicroPayment->InitData(MicroPaymentId::BattleWinSkill, [self](bool ok) {
            if (self) self->ADFinish_Addition(ok);
        });
    _item_RewardStickyNoteClaim =
        WinPanelChildComponent<Item_RewardStickyNote>(claim_btn1.get(), "Item_RewardStickyNote");
    _item_RewardStickyNoteClaimAddition =
        WinPanelChildComponent<Item_RewardStickyNote>(claim_btn1_addition.get(), "Item_RewardStickyNote");
}

// Sets every widget for the current stage, then starts the giant-point grant and, in PVE, the
// piggy bank's share. The friend and linkage modes run it too and then hide what they do not need.
void UI_WinPanel::Refresh() {
    // Laid out once per win: the win's claims are named from here on.
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    // The new id tells this win apart from another win of the same mode and stage. A second call
    // for the same win would name fresh claims, and the guard against paying twice works by name.
    // It is set before ShowGiantPoints, which uses it further down.
    winOf_ = {{"mode", static_cast<int>(BattleManager::Instance()->CurBattleMode)},
              {"level", war ? war->curWarLevel : 0},
              {"win", RequestId::New()}};
    if (_itemMicroPayment) _itemMicroPayment->TryShow();
    Counter::AdButtonShow(kAdPosition, kAdPositionType);
    engine::Text* label = WinPanelLabel(claim_btn1.get());
    if (label) label->text(LocalizationHelper::GetWord("领取"));
    // d is the stage's base award and b the card bonus. With d = 10 and b = 5, the video layout
    // offers +10 on the plain button and +15 on the bonus button, while the free layout pays 15 on
    // the single button.
    const int d = WinPanelAwardDiamond();
    const int b = GetAdditionDiamond();
    if (IsVideoLayout()) {
        // Shifted right to make room for the ad icon; the free layout puts it back at the centre,
        // as the same label serves both.
        if (label) label->transform()->localPosition({20, 0, 0});
        WinPanelShowChild(claim_btn1.get(), "Ad_img", true);
        WinPanelShow(claim_btn1.get(), true);
        WinPanelShow(claim_obviousBtn2.get(), _isObviousBtn2);
        WinPanelShow(claim_btn2.get(), !_isObviousBtn2);
        if (engine::Text* giveUp = WinPanelLabel(claim_btn2.get()))
            giveUp->text(LocalizationHelper::GetWord("放弃"));
        if (diamond_txt) diamond_txt->text(engine::NetFormat::Format("+{0}", d));
        // The bonus button is offered only when there is a bonus, since it would otherwise pay the
        // same as the plain one.
        WinPanelShow(claim_btn1_addition.get(), b > 0);
        if (b > 0) {
            if (giantItemCard) giantItemCard->SetCard(kBonusCard, true, true, false, false);
            WinPanelShowChild(claim_btn1_addition.get(), "Ad_img", true);
            // The label shows the whole payout, base and bonus together, to match what
            // ADFinish_Addition claims.
            if (diamond_txt_addition) diamond_txt_addition->text(engine::NetFormat::Format("+{0}", b + d));
        }
        if (_item_RewardStickyNoteClaim)
            _item_RewardStickyNoteClaim->SetRewardCfg({GameRewardType::Diamond, d}, kWinPanelNoteIcon);
        if (_item_RewardStickyNoteClaimAddition)
            _item_RewardStickyNoteClaimAddition->SetRewardCfg({GameRewardType::Diamond, b + d},
                                                              kWinPanelNoteIcon);
    } else {
        if (label) label->transform()->localPosition({0, 0, 0});
        WinPanelShowChild(claim_btn1.get(), "Ad_img", false);
        WinPanelShow(claim_btn1.get(), true);
        WinPanelShow(claim_btn1_addition.get(), false);
        WinPanelShow(claim_btn2.get(), false);
        WinPanelShow(claim_obviousBtn2.get(), false);
        // The bonus is set apart in red rich text: 10 and 5 read as "+10(+5)", and with no bonus
        // just "+10".
        if (diamond_txt)
            diamond_txt->text(
                b != 0 ? engine::NetFormat::Format("+{0}<color={1}>(+{2})</color>", d, "#FF0000", b)
                       : engine::NetFormat::Format("+{0}", d));
        if (_item_RewardStickyNoteClaim)
            _item_RewardStickyNoteClaim->SetRewardCfg({GameRewardType::Diamond, b + d}, kWinPanelNoteIcon);
    }
    ShowGiantPoints();
    // Hidden until the piggy bank reports a positive amount, so a battle that adds nothing, or a
    // mode other than PVE, shows no piggy panel.
    WinPanelShow(piggyAddPanel.get(), false);
    if (BattleManager::Instance()->CurBattleMode == BattleMode::PVE) {
        engine::Ref<UI_WinPanel> self(this);
        PiggyManager::Instance()->SubmitActivityData(PiggyActivityType::Battle, [self](int added) {
            if (self && added > 0 && self->piggyAddPanel) self->piggyAddPanel->Refresh(added);
        });
    }
}

// Turns the battle's count of dead enemies into giant points and claims them under winOf_. It runs
// without a button press, so giving up the diamonds does not affect it.
void UI_WinPanel::ShowGiantPoints() {
    WinPanelShow(imgGod.get(), false);
    BattleManager* mgr = BattleManager::Instance();
    const int points = CardEffectManager::Instance()->GetBattleGiantPoint(mgr->countableDeadEnemy.Count());
    // Fewer than one point opens no claim, and the line stays hidden.
    if (points < 1) return;
    // The line waits for the server: a refused grant never shows points the player lacks.
    engine::Ref<UI_WinPanel> self(this);
    RewardH::GainClaim(
        {RewardConfig(GameRewardType::GiantPoint, points)},
        "战斗胜利 " + EnumExtension::GetName(mgr->CurBattleMode), kWinGiantPointClaim, winOf_,
        [self, points](bool ok) {
            if (!self) return;
            if (!ok) {
                Fennick::LogMgr::LogWaring("UI_WinPanel: the giant points are not granted yet: " +
                                           std::to_string(points));
                return;
            }
            // The line appears only once the grant has succeeded. The avatar is set if the god
            // card is found; the amount is written either way.
            WinPanelShow(self->imgGod.get(), true);
            if (const GodCard* god = CardUtils::Instance()->GetCardByID(kGiantPointGod, true))
                CustomExtension::SetAvatar(self->imgGod.get(), god->GetAvatarName());
            if (self->tvGp) self->tvGp->text(engine::NetFormat::Format("+{0}", points));
        });
}

// Refresh goes first because it shows the claim buttons that HandleCommonBtn then hides; in the
// other order they would come back. The giant points are still claimed.
void UI_WinPanel::SetFriendBattleMode() {
    Refresh();
    HandleCommonBtn();
}

void UI_WinPanel::SetLinkageMode() {
    Refresh();
    HandleCommonBtn();
    // Without the label there is nothing more to show. Its parent is switched on with it, and a
    // missing linkage config reads as "+0".
    if (!linkagePoint_txt) return;
    if (engine::Transform* parent = linkagePoint_txt->transform()->parent())
        parent->gameObject()->SetActive(true);
    ConfigManager* configs = ConfigManager::Instance();
    const int points =
        configs && configs->linkageConfig ? configs->linkageConfig->challengeGainLinkagePoint : 0;
    linkagePoint_txt->text(engine::NetFormat::Format("+{0}", points));
}

void UI_WinPanel::HandleCommonBtn() {
    for (engine::Button* b :
         {claim_btn1.get(), claim_btn1_addition.get(), claim_btn2.get(), claim_obviousBtn2.get()})
        WinPanelShow(b, false);
    // The parent is hidden, not just the text, so that whatever sits beside the number goes with
    // it.
    if (diamond_txt)
        if (engine::Transform* parent = diamond_txt->transform()->parent())
            parent->gameObject()->SetActive(false);
    if (diamond_effect) diamond_effect->SetActive(false);
    if (continue_win_btn) {
        continue_win_btn->gameObject()->SetActive(true);
        continue_win_btn->interactable(true);
    }
    if (continue_tip) continue_tip->SetActive(true);
}

// Locks or frees the claim and give-up buttons together, so that one press cannot be followed by
// another while its outcome is pending. The continue button is left alone.
void UI_WinPanel::UpdateBtnStatu(bool interactable) {
    for (engine::Button* b :
         {claim_btn1.get(), claim_btn1_addition.get(), claim_btn2.get(), claim_obviousBtn2.get()})
        if (b) b->interactable(interactable);
}

// In the free layout one press pays base and bonus without the gift offer. In the video layout
// this button pays the base only, and only after the video reports a reward.
void UI_WinPanel::OnClaimButton1() {
    UpdateBtnStatu(false);
    if (!IsVideoLayout()) {
        GainDiamond(WinPanelAwardDiamond() + GetAdditionDiamond(), false);
        return;
    }
    Counter::AdButtonClick(kAdPosition, kAdPositionType);
    RequestVideo(&UI_WinPanel::ADFinish);
}

void UI_WinPanel::ADFinish(bool couldReward) {
    // A video that was not rewarded pays nothing and frees the buttons for another try.
    if (!couldReward) {
        UpdateBtnStatu(true);
        return;
    }
    GainDiamond(WinPanelAwardDiamond(), true);
}

void UI_WinPanel::OnClaimButton1_Addition() {
    UpdateBtnStatu(false);
    Counter::AdButtonClick(kAdPosition, kAdPositionType);
    // When CheckRun takes the press, no video is requested and the buttons stay locked; the
    // outcome comes through the callback given to InitData in Awake.
    if (_itemMicroPayment && _itemMicroPayment->CheckRun()) return;
    RequestVideo(&UI_WinPanel::ADFinish_Addition);
}

// Both video buttons share this request and differ only in the handler passed as a member pointer,
// which decides the amount.
void UI_WinPanel::RequestVideo(void (UI_WinPanel::*finish)(bool)) {
    engine::Ref<UI_WinPanel> self(this);
    ADHelper::showReward(kWinPanelPlacement, ADHelper::AdFinish([self, finish](bool rewarded) {
                             if (self) (self.get()->*finish)(rewarded);
                         }),
                         kAdPosition, kAdPositionType);
}

void UI_WinPanel::ADFinish_Addition(bool couldReward) {
    if (!couldReward) {
        UpdateBtnStatu(true);
        return;
    }
    GainDiamond(WinPanelAwardDiamond() + GetAdditionDiamond(), true);
}

// Leaves without claiming the diamonds, yet still asks for the gift offer. The flag is set before
// the exit, so it is already in place when the scene closes.
void UI_WinPanel::OnClaimButton2() {
    UpdateBtnStatu(false);
    BattleManager* mgr = BattleManager::Instance();
    mgr->shouldShowGift = true;
    mgr->ExitBattleScene(true, true);
}

void UI_WinPanel::GainDiamond(int amount, bool showGift) {
    engine::Ref<UI_WinPanel> self(this);
    auto done = [self, showGift](bool ok) {
        if (!self) return;
        // Freed before the result is looked at, so that a failed claim can be pressed again. On
        // success the scene is left right after.
        self->UpdateBtnStatu(true);
        if (!ok) return;
        BattleManager* mgr = BattleManager::Instance();
        // The flag is only ever raised here; a claim without the gift leaves an earlier value as
        // it was.
        if (showGift) mgr->shouldShowGift = true;
        mgr->ExitBattleScene(true, true);
    };
    // Open already (a kept failure gave the buttons back): sent again under its id, not paid again.
    if (RewardH::RetryClaim(kWinDiamondClaim, winOf_, done)) return;
    // The retry takes no amount, so `amount` counts only when a new claim is opened here. `done`
    // can be moved now because this is its last use.
    RewardH::GainClaim({RewardConfig(GameRewardType::Diamond, amount)}, kDiamondReason, kWinDiamondClaim,
                       winOf_, std::move(done));
}
