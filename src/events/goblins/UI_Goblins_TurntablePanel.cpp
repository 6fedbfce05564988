/*
 * Runs the prize wheel from click to payout. A click compares the tickets with the stake, then
 * UseTurnTable runs a callback that raises the global mask and starts TurntableRotate. That method
 * draws a row, grants its prize and starts the tweens, and Landed shows the effects and closes the
 * mask once the wheel rests. Slots and rows pair up by position in turntableList, so the drawn
 * index finds both the prize and the slot to animate. rewardMult is the shared stake behind the
 * labels, the ticket cost and the prize.
 */
#include "events/goblins/UI_Goblins_TurntablePanel.h"

#include <sstream>
#include <string>

#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/TweenUi.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "events/goblins/UI_Goblins_StorePanel.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"
#include "ui/UI_Message.h"

namespace {

std::shared_ptr<GoblinsSaveData> WheelRecord() {
    return GoblinsExtManager::Instance()->ActivityData();
}

// Without a record the count is 0, so a click leads to the shortage message instead of a turn.
int Tickets() {
    auto record = WheelRecord();
    return record ? record->turntableCount : 0;
}

// The slot labels and the grant in TurntableRotate both take this factor; applying it in one of
// them alone would make the shown and the granted amounts differ.
int Doubling() {
    auto record = WheelRecord();
    return record && record->turntableDouble == 1 ? 2 : 1;
}

// A 32-bit float in its shortest round-trip text, as the hours of a gold slot read ("1.5").
std::string FloatText(float v) {
    // The stream's default precision keeps six significant digits: 90 minutes give "1.5", 100
    // minutes give "1.66667".
    std::ostringstream out;
    out << v;
    return out.str();
}

// Null unless the HUD exists and is active in the hierarchy. ShowEffect needs it for the target
// positions of the floating numbers.
UI_Goblins_Game* OpenHud() {
    GoblinsManager* field = GoblinsManager::HeldInstance();
    UI_Goblins_Game* hud = field ? field->game_ui.get() : nullptr;
    return hud && hud->gameObject()->activeInHierarchy() ? hud : nullptr;
}

}  // namespace

// ---- slot

void GoblinsTurntableItem::Awake() {
    FindParts();
}

// Looks up just the references still empty, so it can run again at no harm. Init and RefreshCount
// call it because the panel's Awake may reach a slot, even an inactive one, before the slot's own
// Awake has run.
void GoblinsTurntableItem::FindParts() {
    if (!rewardIcon && transform()->childCount() > 0)
        rewardIcon = transform()->GetChild(0)->GetComponent<engine::Image>();
    if (!rewardCount && transform()->childCount() > 1)
        rewardCount = transform()->GetChild(1)->GetComponent<engine::Text>();
}

void GoblinsTurntableItem::Init(GoblinRewardType type, int count) {
    FindParts();
    RefreshCount(type, count);
    if (rewardIcon) {
        // Must follow RefreshCount, which sets the sprite: the native size is taken from the
        // sprite now shown.
        rewardIcon->SetNativeSize();
        rewardIcon->transform()->localScale({1.5f, 1.5f, 2});
    }
}

void GoblinsTurntableItem::RefreshCount(GoblinRewardType type, int count) {
    FindParts();
    // A gold count is in minutes and the factor is applied before the unit is chosen: 45 stays
    // minutes, but doubled it is 90, above 59, and reads as 1.5 hours.
    count *= Doubling();
    std::string label;
    switch (type) {
        case GoblinRewardType::ExpPoint:
            label = Utils::GetNumberString(BigNumber(static_cast<double>(count)), 1);
            break;
        case GoblinRewardType::Gold:
            label = count > 59
                        ? FloatText(static_cast<float>(count) / 60.0f) + LocalizationHelper::GetWord("小时")
                        : std::to_string(count) + LocalizationHelper::GetWord("分钟");
            break;
        default:
            label = std::to_string(count);
            break;
    }
    if (rewardCount) rewardCount->text(label);
    if (rewardIcon) rewardIcon->sprite(GoblinsExtManager::GetTurntableIcon(type));
}

// ---- screen

void UI_Goblins_TurntablePanel::Awake() {
    colorLights1.clear();
    colorLights2.clear();
    if (colorLightsRoot) {
        std::vector<engine::Image*> lights =
            colorLightsRoot->gameObject()->GetComponentsInChildren<engine::Image>(true);
        // Even positions go to the first list and odd ones to the second, so neighbouring lights
        // differ in colour.
        for (size_t i = 0; i < lights.size(); ++i)
            (i % 2 == 0 ? colorLights1 : colorLights2).emplace_back(lights[i]);
    }
    rewardItems.clear();
    const auto& rows = GoblinsExtManager::Instance()->turntableList;
    if (rewardItemRoot) {
        std::vector<GoblinsTurntableItem*> slots =
            rewardItemRoot->gameObject()->GetComponentsInChildren<GoblinsTurntableItem>(true);
        for (size_t i = 0; i < slots.size(); ++i) {
            rewardItems.emplace_back(slots[i]);
            // Slots past the last row keep what the prefab shows. The amounts set here are for a
            // stake of one; OnRewardMultChanged below writes the labels again.
            if (i < rows.size()) slots[i]->Init(rows[i].rewardType, rows[i].rewardCount);
        }
    }
    engine::Ref<UI_Goblins_TurntablePanel> self(this);
    if (multBtn) {
        engine::Ref<engine::Button> button = multBtn;
        ReplaceClick(multBtn.get(), [self, button] {
            if (!self) return;
            CustomExtension::ShowScaleEffect(button->transform());
            // The stake flips between 1 and 5; the labels, the cost on the turn button and the
            // slot amounts must all follow it.
            self->rewardMult = self->rewardMult == 1 ? 5 : 1;
            self->OnRewardMultChanged();
        });
    }
    rewardMult = 1;
    OnRewardMultChanged();
    StartCoroutine(Lights());
    ReplaceClick(rotateBtn.get(), [self] {
        if (self) self->OnRotateBtnClick();
    });
    for (engine::Button* button : {backBtn.get(), bgBtn.get()})
        ReplaceClick(button, [self] {
            if (self) self->Close(false);
        });
}

void UI_Goblins_TurntablePanel::OnView() {
    UIBase::OnView();
    RefreshOnTicketCountChanged();
}

engine::Routine UI_Goblins_TurntablePanel::Lights() {
    co_yield engine::WaitForSeconds(kLightStep);
    while (true) {
        // The wait at the end of the loop stands outside this test: with no colours the routine
        // must still yield, or it would spin forever within one frame.
        if (!rewardColors.empty()) {
            for (auto& light : colorLights2)
                if (light) light->color(rewardColors[static_cast<size_t>(colorIndex)]);
            // The index moves on between the two groups. With three colours, step one gives the
            // second group colour 0 and the first group colour 1; step two gives them 1 and 2, so
            // colours travel round the rim.
            colorIndex = (colorIndex + 1) % static_cast<int>(rewardColors.size());
            for (auto& light : colorLights1)
                if (light) light->color(rewardColors[static_cast<size_t>(colorIndex)]);
        }
        co_yield engine::WaitForSeconds(kLightStep);
    }
}

void UI_Goblins_TurntablePanel::RefreshOnTicketCountChanged() {
    if (rotateCountTex) rotateCountTex->text("x" + std::to_string(Tickets()));
}

void UI_Goblins_TurntablePanel::OnRewardMultChanged() {
    // Negated because the label shows a cost: a stake of 5 reads "-5".
    if (rotateBtnTex) rotateBtnTex->text(std::to_string(-rewardMult));
    if (multBtnTex) multBtnTex->text("x" + std::to_string(rewardMult));
    const auto& rows = GoblinsExtManager::Instance()->turntableList;
    for (size_t i = 0; i < rewardItems.size() && i < rows.size(); ++i)
        if (rewardItems[i])
            rewardItems[i]->RefreshCount(rows[i].rewardType, rewardMult * rows[i].rewardCount);
}

void UI_Goblins_TurntablePanel::OnRotateBtnClick() {
    engine::Ref<UI_Goblins_TurntablePanel> self(this);
    // The whole stake must be covered: 3 tickets are enough for a stake of 1 but lead to the store
    // message at a stake of 5.
    if (Tickets() < rewardMult) {
        UI_Message::Show(
            LocalizationHelper::GetWord("转盘券不足"),
            [self](bool confirmed) {
                if (!confirmed) return;
                UIMgr::Instance()->TryAsyncOpenUI<UI_Goblins_StorePanel>(UI_Goblins_StorePanel::kUIName,
                                                                         true);
                if (self) self->Close(false);
            },
            false, LocalizationHelper::GetWord("去补充"), true);
        return;
    }
    // The turn lives in the callback, so it starts when UseTurnTable calls back. The mask raised
    // there is closed by Landed, or by TurntableRotate when there are no rows.
    GoblinsExtManager::Instance()->UseTurnTable(
        [self] {
            if (!self) return;
            UI_GlobalMask::ShowMask();
            if (self->rotateBtn) CustomExtension::ShowScaleEffect(self->rotateBtn->transform());
            self->RefreshOnTicketCountChanged();
            self->TurntableRotate();
        },
        rewardMult);
}

void UI_Goblins_TurntablePanel::TurntableRotate() {
    RefreshOnTicketCountChanged();
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    if (ext->turntableList.empty()) {
        UI_GlobalMask::CloseMask();
        return;
    }
    const int index = ext->GetTurnTableItemRandom();
    // Row and stake are copied because Landed runs seconds later, when the list or rewardMult may
    // have changed.
    const GoblinsTurntable item = ext->turntableList[static_cast<size_t>(index)];
    const int stake = rewardMult;
    // Granted before the wheel moves: a game closed mid-spin keeps the prize.
    ext->GainReward(item.rewardType, item.rewardCount * stake * Doubling(), kGrantLabel);
    // The upper bound is exclusive, so the wheel makes 3, 4 or 5 full turns and takes 1.5, 2 or
    // 2.5 seconds.
    const int b = engine::Random::Range(3, 6);
    // The stop varies by up to 19 degrees inside the slot's 30. With angle 2, c is 20 to 39; c =
    // 25 and b = 4 give a target of 25 - 1440 = -1415. The full turns do not change where the
    // wheel rests, only how long it travels.
    const int c = engine::Random::Range(30 * item.angle - 40, 30 * item.angle - 20);
    lastTurn_ = static_cast<float>(c - 360 * b);
    lastSeconds_ = b * kSecondsPerTurn;
    if (tindelHead) {
        engine::Transform* head = tindelHead.get();
        // Tweens left from an earlier turn would fight the new ones over the same scale and
        // rotation.
        engine::DOKill(head);
        engine::DOScale(head, 0.5f, 0.2f)->OnComplete([head] {
            engine::DOScale(head, 1.f, 0.3f)->SetEase(engine::Ease::OutBack);
        });
        engine::DOShakeRotation(head, lastSeconds_, engine::Vector3{0, 0, 60}, 10, 90, true)
            ->SetEase(speedCurve);
    }
    engine::Ref<UI_Goblins_TurntablePanel> self(this);
    auto landed = [self, index, item, stake] {
        if (self) self->Landed(index, item.rewardType, item.rewardCount * stake, item.showEffect);
    };
    // Without a wheel to animate, landing follows at once, so that the mask is still closed.
    if (!turnTable) return landed();
    // FastBeyond360 is what allows several full turns; a plain rotation would take a short way to
    // the same final angle.
    engine::DOLocalRotate(turnTable.get(), engine::Vector3{0, 0, lastTurn_}, lastSeconds_,
                          engine::RotateMode::FastBeyond360)
        ->SetEase(speedCurve)
        ->OnComplete(landed);
}

void UI_Goblins_TurntablePanel::Landed(int index, GoblinRewardType type, int count, bool bigWin) {
    // The effect starts from the panel itself when the index has no slot or the slot has no icon.
    engine::Vector3 from = transform()->position();
    if (index >= 0 && index < static_cast<int>(rewardItems.size()) &&
        rewardItems[static_cast<size_t>(index)]) {
        engine::Transform* slot = rewardItems[static_cast<size_t>(index)]->transform();
        if (slot->childCount() > 0) {
            engine::Transform* icon = slot->GetChild(0);
            from = icon->position();
            engine::DOScale(icon, 1.5f, 0.3f)
                ->SetEase(engine::Ease::OutBack)
                ->SetLoops(2, engine::LoopType::Yoyo);
        }
    }
    // Sets the head upright again, whatever tilt the shake ended on.
    if (tindelHead) tindelHead->localRotation(engine::Quaternion::identity());
    ShowEffect(from, type, count);
    if (bigWin && winEffect) winEffect->Play();
    RefreshOnTicketCountChanged();
    UI_GlobalMask::CloseMask();
}

// Purely visual: the prize was granted before the spin, so returning without a HUD loses nothing
// of it.
void UI_Goblins_TurntablePanel::ShowEffect(engine::Vector3 position, GoblinRewardType type, int count) {
    UI_Goblins_Game* hud = OpenHud();
    if (!hud) return;
    GoblinsExtManager::Instance()->ShowEffect(position, transform(), type, count);
    if (type == GoblinRewardType::ExpPoint && hud->potionIcon)
        ShowAddNumTex("+" + Utils::GetNumberString(BigNumber(static_cast<double>(count)), 1),
                      hud->potionIcon->position());
    // The count is minutes of production, hence 60 times the output of all buildings: 30 minutes
    // show 1800 times that output.
    if (type == GoblinRewardType::Gold && hud->productIcon)
        if (GoblinsManager* field = GoblinsManager::HeldInstance())
            ShowAddNumTex(
                "+" + Utils::GetNumberString(field->allBuildingsProduct() * BigNumber(60.0 * count), 1),
                hud->productIcon->position());
}

void UI_Goblins_TurntablePanel::ShowAddNumTex(const std::string& text, engine::Vector3 position) {
    if (!addNumTex) return;
    engine::Text* label = addNumTex.get();
    engine::Transform* t = label->transform();
    // One label serves all prizes. Its running tweens are stopped and position, scale and colour
    // are set back, or a second prize would start half faded or still moving.
    engine::DOKill(t);
    engine::DOKill(label);
    label->text(text);
    t->position(position);
    t->localScale({0, 0, 0});
    label->color(engine::Color(1, 1, 1, 1));
    label->gameObject()->SetActive(true);
    // The sequence ends about 2.3 seconds later; the Ref lets the callback notice that the label
    // is gone by then.
    engine::Ref<engine::Text> held(label);
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::DOScale(t, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
    sequence->Append(engine::DOMoveY(t, position.y + 1, 1));
    sequence->Append(engine::DOColor(label, engine::Color(0, 0, 0, 0), 1));
    sequence->AppendCallback([held] {
        if (held) held->gameObject()->SetActive(false);
    });
}
