/*
 * Runs the prize wheel: a spin costs as many keys as the multiplier, and the prize is drawn and
 * granted before the wheel starts to turn. OnRotateBtnClick checks the keys and asks the manager
 * to spend them, its callback raises the input mask, and TurntableRotate draws, grants and
 * animates. Landed then plays the effects and releases the mask and the spinning flag. The
 * animation and the flying pictures only display the result, and the multiplier is shared by the
 * cost, the labels and the grant.
 */
#include "events/im/UI_IMTurntablePanel.h"

#include <string>

#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/TweenUi.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMRewardItem.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMRewardPanel.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"
#include "ui/UI_Message.h"

namespace {

// The static empty list lets this return a reference even without a config, so loops over it
// simply do not run.
const std::vector<IMTurntableItem>& Rows() {
    static const std::vector<IMTurntableItem> none;
    IMActivityManager* im = IMActivityManager::Instance();
    return im->TurntableConfig ? im->TurntableConfig->itemList : none;
}

// No record counts as 0 keys, which sends a spin to the shortage message.
int Keys() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    return record ? record->keyCount : 0;
}

}  // namespace

IMRewardItem* UI_IMTurntablePanel::Label(int index) const {
    // Config rows and label objects are separate lists that may differ in length, so the index is
    // checked against the labels here.
    if (!rewardItemRoot || index < 0 || index >= rewardItemRoot->childCount()) return nullptr;
    return rewardItemRoot->GetChild(index)->GetComponent<IMRewardItem>();
}

void UI_IMTurntablePanel::Awake() {
    if (colorLightsRoot) {
        std::vector<engine::Image*> lights =
            colorLightsRoot->gameObject()->GetComponentsInChildren<engine::Image>(true);
        // Alternate lights go to two groups, which ColorAnim paints in neighbouring colours.
        for (size_t i = 0; i < lights.size(); ++i)
            (i % 2 == 0 ? colorLights1 : colorLights2).emplace_back(lights[i]);
    }
    const std::vector<IMTurntableItem>& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (IMRewardItem* label = Label(static_cast<int>(i)))
            label->Init(rows[i].rewardType, rows[i].rewardCount);
    engine::Ref<UI_IMTurntablePanel> self(this);
    ReplaceClick(multBtn.get(), [self] {
        if (!self) return;
        if (self->multBtn) CustomExtension::ShowScaleEffect(self->multBtn->transform());
        // Switches between 1 and 5, then redraws everything that depends on the multiplier.
        self->rewardMult = self->rewardMult == 1 ? 5 : 1;
        self->OnRewardMultChanged();
    });
    ReplaceClick(rotateBtn.get(), [self] {
        if (self) self->OnRotateBtnClick();
    });
    for (engine::Button* close : {backBtn.get(), bgBtn.get()})
        ReplaceClick(close, [self] {
            if (self) self->Close();
        });
    // Set before OnRewardMultChanged, which reads it for the cost and the labels.
    rewardMult = 1;
    OnRewardMultChanged();
    IMActivityManager* im = IMActivityManager::Instance();
    if (addExpText)
        addExpText->text(
            engine::NetFormat::Format("+{0}", im->GlobalConfig ? im->GlobalConfig->turntableExpCount : 0));
    StartCoroutine(ColorAnim());
}

void UI_IMTurntablePanel::OnView() {
    UIBase::OnView();
    RefreshOnKeyCountChanged();
}

void UI_IMTurntablePanel::RefreshOnKeyCountChanged() {
    if (rotateCountTex) rotateCountTex->text(engine::NetFormat::Format("x{0}", Keys()));
}

void UI_IMTurntablePanel::OnRewardMultChanged() {
    // The cost is shown as a negative number: multiplier 5 gives "-5".
    if (rotateBtnTex) rotateBtnTex->text(std::to_string(-rewardMult));
    if (multBtnTex) multBtnTex->text("x" + std::to_string(rewardMult));
    const std::vector<IMTurntableItem>& rows = Rows();
    // Counts are worked out from the config, not from the label, so repeated switching does not
    // build up: 20 becomes 100 and then 20 again.
    for (size_t i = 0; i < rows.size(); ++i)
        if (IMRewardItem* label = Label(static_cast<int>(i)))
            label->RefreshCount(rows[i].rewardType, rows[i].rewardCount * rewardMult);
}

engine::Routine UI_IMTurntablePanel::ColorAnim() {
    while (true) {
        // The wait comes before the empty check, so the loop gives up control on every pass even
        // when there are no colours.
        co_yield engine::WaitForSeconds(0.2f);
        if (rewardColors.empty()) continue;
        // With three colours and colorIndex 0, the second group takes colour 0 and the first takes
        // colour 1. The next tick gives them 1 and 2, so each colour passes from one group to the
        // other, and the remainder wraps the index round.
        for (auto& light : colorLights2)
            if (light) light->color(rewardColors[static_cast<size_t>(colorIndex)]);
        colorIndex = (colorIndex + 1) % static_cast<int>(rewardColors.size());
        for (auto& light : colorLights1)
            if (light) light->color(rewardColors[static_cast<size_t>(colorIndex)]);
    }
}

void UI_IMTurntablePanel::OnRotateBtnClick() {
    // Ignores clicks while the wheel turns; Landed clears the flag.
    if (spinning) return;
    // The price equals the multiplier, so 4 keys are enough at 1 but not at 5. Confirming the
    // message opens the store and closes this panel.
    if (Keys() < rewardMult) {
        engine::Ref<UI_IMTurntablePanel> self(this);
        UI_Message::Show(
            LocalizationHelper::GetWord("转盘券不足"),
            [self](bool confirmed) {
                if (!confirmed) return;
                if (UI_IMMainPanel* main = UIMgr::Instance()->FindUI<UI_IMMainPanel>())
                    main->OpenStorePanel();
                if (self) self->Close();
            },
            true, LocalizationHelper::GetWord("去补充"));
        return;
    }
    engine::Ref<UI_IMTurntablePanel> self(this);
    IMActivityManager::Instance()->UseTurnTable(
        [self] {
            if (!self) return;
            // Blocks input for the whole spin. The mask comes down in TurntableRotate when no
            // valid prize is drawn, otherwise in Landed.
            UI_GlobalMask::ShowMask();
            if (self->rotateBtn) CustomExtension::ShowScaleEffect(self->rotateBtn->transform());
            self->RefreshOnKeyCountChanged();
            self->TurntableRotate();
        },
        rewardMult);
}

void UI_IMTurntablePanel::TurntableRotate() {
    RefreshOnKeyCountChanged();
    const std::vector<IMTurntableItem>& rows = Rows();
    const int index = IMActivityManager::Instance()->GetTurnTableItemRandom();
    // No prize was drawn. Nothing has been granted and spinning is not yet set, so only the mask
    // has to be undone.
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        UI_GlobalMask::CloseMask();
        return;
    }
    const IMTurntableItem item = rows[static_cast<size_t>(index)];
    // The prize is kept before anything moves: closing the app mid-spin loses only the show.
    AddTurntableReward(item);
    spinning = true;
    lastIndex = index;
    lastTurns = engine::Random::Range(3, 6);
    // Picks a stopping angle inside a band tied to the prize. For angle 2 the band runs from 20 to
    // 40; a pick of 30 with 4 turns gives a rotation of 30 - 1440 = -1410, and the spin lasts 2
    // seconds.
    lastAngle = engine::Random::Range(30 * item.angle - 40, 30 * item.angle - 20);
    lastRotation = static_cast<float>(lastAngle - 360 * lastTurns);
    const float seconds = 0.5f * static_cast<float>(lastTurns);
    if (tindelHead) {
        engine::Transform* head = tindelHead.get();
        // Ends tweens left from an earlier spin, which would otherwise fight with the new ones
        // over the same transform.
        engine::DOKill(head);
        engine::DOScale(head, 0.5f, 0.2f)->OnComplete([head] {
            engine::DOScale(head, 1.f, 0.3f)->SetEase(engine::Ease::OutBack);
        });
        engine::DOShakeRotation(head, seconds, engine::Vector3{0, 0, 60}, 10, 90, true)->SetEase(speedCurve);
    }
    engine::Ref<UI_IMTurntablePanel> self(this);
    auto landed = [self, index] {
        if (self) self->Landed(index);
    };
    // Without a wheel the result is settled at once, so the mask and the spinning flag are still
    // released.
    if (!turnTable) {
        landed();
        return;
    }
    engine::DOKill(turnTable.get());
    // The target lies several turns away, and FastBeyond360 makes the tween travel all of them,
    // not just the shortest way to the final angle.
    engine::DOLocalRotate(turnTable.get(), engine::Vector3{0, 0, lastRotation}, seconds,
                          engine::RotateMode::FastBeyond360)
        ->SetEase(speedCurve)
        ->OnComplete(landed);
}

void UI_IMTurntablePanel::Landed(int index) {
    const std::vector<IMTurntableItem>& rows = Rows();
    // The panel's own position is the starting point when the prize has no label to fly from.
    engine::Vector3 from = transform()->position();
    if (IMRewardItem* label = Label(index); label && label->transform()->childCount() > 0) {
        engine::Transform* pulse = label->transform()->GetChild(0);
        // Two yoyo loops grow the label to 1.5 and bring it back.
        engine::DOScale(pulse, 1.5f, 0.3f)
            ->SetEase(engine::Ease::OutBack)
            ->SetLoops(2, engine::LoopType::Yoyo);
        from = pulse->position();
    }
    // Straightens the head, in case the shake left it tilted.
    if (tindelHead) tindelHead->localRotation(engine::Quaternion::identity());
    if (index >= 0 && index < static_cast<int>(rows.size())) {
        const IMTurntableItem& item = rows[static_cast<size_t>(index)];
        ShowEffect(from, item.rewardType, item.rewardCount * rewardMult);
        if (item.showEffect && winEffect) winEffect->Play();
    }
    RefreshOnKeyCountChanged();
    // Reached even when the index no longer fits the rows, so the button and the mask never depend
    // on the effects.
    spinning = false;
    UI_GlobalMask::CloseMask();
}

// Books the prize into the activity record. Without a record it returns before granting or
// counting anything.
void UI_IMTurntablePanel::AddTurntableReward(const IMTurntableItem& item) {
    IMActivityManager* im = IMActivityManager::Instance();
    std::shared_ptr<IMActivityData> record = im->ActivityData();
    if (!record) return;
    // Counts one spin whatever the multiplier.
    record->turntableCount += 1;
    // A row of 2 at multiplier 5 gives 10, and 20 while the record's doubling is on.
    int n = item.rewardCount * rewardMult;
    if (record->turntableDouble()) n *= 2;
    switch (item.rewardType) {
        case IMRewardType::Key:
            im->AddKey(n);
            break;
        case IMRewardType::ExpPoint:
            // Widened before the multiplication, so a large product does not overflow int.
            im->AddExpPoint(static_cast<int64_t>(n) * im->ExpPointPerMin());
            break;
        case IMRewardType::Ticket:
            im->AddTicket(n);
            break;
        case IMRewardType::Gold:
            // Pays n minutes of production: at 3 per second, n = 10 gives 3 * 10 * 60 = 1800.
            im->AddPower(im->PowerPerSec * BigNumber(n) * BigNumber(60), true);
            break;
        case IMRewardType::Diamond:
            // Nothing to add to the record here; diamonds are paid after the save below.
            break;
    }
    im->SaveData();
    // The ledger's diamonds go through the journal, committed with the keys spent: the prize is
    // paid once whether or not the wheel is still open when the server answers.
    if (item.rewardType == IMRewardType::Diamond)
        RewardH::Gain(RewardConfig(GameRewardType::Diamond, n), kDiamondLabel);
}

// Display only: it sends pictures to the matching spot on the main panel and changes no balance.
void UI_IMTurntablePanel::ShowEffect(engine::Vector3 startPos, IMRewardType rewardType, int rewardCount) {
    UI_IMMainPanel* main = UIMgr::Instance()->FindUI<UI_IMMainPanel>();
    GameManager* root = GameManager::Instance();
    if (!main || !root) return;
    IMActivityManager* im = IMActivityManager::Instance();
    engine::Transform* target = nullptr;
    // Keys and tickets replace this with one picture per unit, so 5 keys send 5 pictures; the
    // other rewards keep 10.
    int pictures = 10;
    std::string floating;
    switch (rewardType) {
        case IMRewardType::Key:
            target = main->turntableBtn ? main->turntableBtn->transform() : nullptr;
            pictures = rewardCount;
            break;
        case IMRewardType::ExpPoint:
            target = main->expPos.get();
            floating = "+" + std::to_string(static_cast<long long>(rewardCount) * im->ExpPointPerMin());
            break;
        case IMRewardType::Ticket:
            target = main->drawBtn ? main->drawBtn->transform() : nullptr;
            pictures = rewardCount;
            break;
        case IMRewardType::Gold:
            target = main->goldPos.get();
            floating =
                "+" + Utils::GetNumberString(im->PowerPerSec * BigNumber(rewardCount) * BigNumber(60), 1);
            break;
        case IMRewardType::Diamond:
            target = main->diamondPos.get();
            break;
    }
    // A missing target skips the flight and the floating number, but the main panel below is still
    // refreshed.
    if (target) {
        root->ShowAwardEffect(startPos, target->position(), transform(),
                              IMActivityManager::GetRewardItemPrefab(rewardType), 100, pictures, nullptr,
                              0.5f, false, false);
        if (!floating.empty()) ShowAddNumTex(floating, target->position());
    }
    main->RefreshAll();
}

void UI_IMTurntablePanel::ShowAddNumTex(const std::string& tex, engine::Vector3 pos) {
    if (!addNumTex) return;
    engine::Transform* t = addNumTex->transform();
    // Scale and move run on the transform and the fade runs on the text, so both are stopped. An
    // old fade left running would hide the new number when it completes.
    engine::DOKill(t);
    engine::DOKill(addNumTex.get());
    // The last showing left the text moved, transparent and inactive, so each of these is set back
    // before the new tweens start.
    t->position(pos);
    t->localScale({0, 0, 0});
    addNumTex->color(engine::Color::white());
    addNumTex->text(tex);
    addNumTex->gameObject()->SetActive(true);
    engine::DOScale(t, 1.f, 0.3f)->SetEase(engine::Ease::OutBack);
    engine::DOMoveY(t, pos.y + 1.f, 1.f);
    engine::Ref<engine::Text> text = addNumTex;
    // The fade's completion holds its own Ref and tests it, as the text may be gone by then.
    engine::DOFade(addNumTex.get(), 0.f, 1.f)->OnComplete([text] {
        if (text) text->gameObject()->SetActive(false);
    });
}
