/*
 * Drives the wheel screen from the counts and prizes that TurntableManager holds. A press leads,
 * directly or after a rewarded ad, to SendSpin; a successful answer starts Spin, which turns the
 * wheel, and Landed then shows the prize. Two flags guard the press: refreshSuccess is false while
 * fresh counts are awaited, and isRotating is true from Spin to Landed. The rim lights run apart
 * from this in a coroutine started by Awake.
 */
#include "hub/UI_Turntable.h"

#include <string>

#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardConfig.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "hub/TurntableManager.h"
#include "hub/UI_TurntableBack.h"
#include "hub/UI_TurntableReward.h"
#include "hub/UI_TurntableTip.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "platform/ADHelper.h"
#include "platform/CounterHelper.h"
#include "ui/SoundMgr.h"
#include "ui/UI_GlobalMask.h"

void TurntableRewardItemUI::Awake() {
    if (transform()->childCount() > 1) numTex = transform()->GetChild(1)->GetComponent<engine::Text>();
}

void TurntableRewardItemUI::SetNumber(int n) {
    if (!numTex) Awake();  // the wheel screen may number its tiles before their own creation step
    if (numTex) numTex->text(std::to_string(n));
}

void UI_Turntable::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<UI_Turntable>();
    engine::PrefabLoader::RegisterComponent<TurntableRewardItemUI>();
    engine::PrefabLoader::RegisterComponent<UI_TurntableReward>();
    engine::PrefabLoader::RegisterComponent<UI_TurntableTip>();
    engine::PrefabLoader::RegisterComponent<UI_TurntableBack>();
}

void UI_Turntable::Awake() {
    if (colorLightsRoot) {
        std::vector<engine::Image*> lights =
            colorLightsRoot->gameObject()->GetComponentsInChildren<engine::Image>(true);
        // Neighbours in the list fall into different groups: lights 0, 2 and 4 go to the first, 1,
        // 3 and 5 to the second.
        for (size_t i = 0; i < lights.size(); ++i)
            (i % 2 == 0 ? colorLights1 : colorLights2).emplace_back(lights[i]);
    }
    StartCoroutine(Lights());
    // The callbacks test this reference before use, as the screen may be gone when they run.
    engine::Ref<UI_Turntable> self(this);
    if (rotateBtn) {
        rotateBtn->onClick().RemoveAllListeners();
        rotateBtn->onClick().AddListener([self] {
            if (self) self->OnRotateButtonDown();
        });
    }
    if (backBtn) {
        backBtn->onClick().RemoveAllListeners();
        backBtn->onClick().AddListener([self] {
            if (self) self->Close(true);
        });
    }
    if (tipBtn) {
        tipBtn->onClick().RemoveAllListeners();
        tipBtn->onClick().AddListener(
            [] { UI_TurntableTip::ShowTip(LocalizationHelper::GetWord("转盘玩法说明")); });
    }
    TurntableManager* wheel = TurntableManager::Instance();
    if (rewardItemRoot)
        for (int i = 0; i < rewardItemRoot->childCount(); ++i)
            if (auto* tile = rewardItemRoot->GetChild(i)->GetComponent<TurntableRewardItemUI>()) {
                // Prize ids start at 1 and child indices at 0, so the tiles must stand under the
                // root in id order.
                tile->SetNumber(wheel->GetRewardCount(i + 1));
                rewardItemList.emplace_back(tile);
            }
}

engine::Routine UI_Turntable::Lights() {
    co_yield engine::WaitForSeconds(0.2f);
    while (true) {
        // An empty colour list would make the remainder below divide by zero.
        if (!rewardColors.empty()) {
            // The second group takes the colour the first group showed a step earlier. With three
            // colours the pairs (second, first) run 0 and 1, 1 and 2, 2 and 0, so the colours seem
            // to travel.
            for (auto& light : colorLights2)
                if (light) light->color(rewardColors[static_cast<size_t>(colorIndex)]);
            colorIndex = (colorIndex + 1) % static_cast<int>(rewardColors.size());
            for (auto& light : colorLights1)
                if (light) light->color(rewardColors[static_cast<size_t>(colorIndex)]);
        }
        co_yield engine::WaitForSeconds(0.2f);
    }
}

void UI_Turntable::OnView() {
    UIBase::OnView();
    ShowCounts();
    CounterHelper::Track("pageshow", {{"name", "turntable"}});
}

void UI_Turntable::OnDisView() {
    UIBase::OnDisView();
    CounterHelper::PlayerDet("关闭", "发展", "转盘", "", "", "");
}

void UI_Turntable::ShowCounts() {
    TurntableManager* wheel = TurntableManager::Instance();
    engine::Transform* marks = rotateBtn ? rotateBtn->transform() : nullptr;
    auto mark = [marks](int child, bool shown) {
        if (marks && marks->childCount() > child) marks->GetChild(child)->gameObject()->SetActive(shown);
    };
    // Without a free spin the ad mark shows and the button depends on the spins left today; with
    // one, the button is on whatever that count is.
    if (wheel->FreeCount() < 1) {
        if (tipTex) tipTex->text(LocalizationHelper::GetWord("看广告抽奖文案"));
        if (rotateBtn) rotateBtn->interactable(wheel->RemainCount() > 0);
        if (rotateCountTex)
            rotateCountTex->text(LocalizationHelper::GetWord(
                "今日次数：{0}",
                engine::NetFormat::Format("{0}/{1}", wheel->RemainCount(), wheel->TotalCount())));
        mark(0, true);
        mark(1, false);
    } else {
        if (tipTex) tipTex->text(LocalizationHelper::GetWord("免费抽奖文案"));
        mark(1, true);
        mark(0, false);
        if (rotateBtn) rotateBtn->interactable(true);
        if (rotateCountTex) rotateCountTex->text("");
    }
    // Set last, this lets OnRotateButtonDown go on to a spin.
    refreshSuccess = true;
}

void UI_Turntable::OnRotateButtonDown() {
    CounterHelper::PlayerDet("开始", "发展", "转盘", "", "", "");
    // With the counts not yet in, a press only asks for them.
    if (!refreshSuccess) {
        RefreshFromServer();
        return;
    }
    if (isRotating) return;
    if (rotateBtn) CustomExtension::ShowScaleEffect(rotateBtn->transform());
    if (TurntableManager::Instance()->FreeCount() < 1) {
        engine::Ref<UI_Turntable> self(this);
        // The spin is sent only once the ad reports a reward; an ad left early costs no spin.
        ADHelper::showReward("turntable", [self](bool rewarded) {
            if (self && rewarded) self->SendSpin();
        });
        return;
    }
    SendSpin();
}

void UI_Turntable::SendSpin() {
    engine::Ref<UI_Turntable> self(this);
    // The wheel stays still unless the spin was made and a prize came with it.
    TurntableManager::Instance()->Spin([self](bool made, const TurnTableRewardItem* prize) {
        if (self && made && prize) self->Spin(*prize);
    });
}

void UI_Turntable::RefreshFromServer() {
    refreshSuccess = false;
    if (rotateBtn) rotateBtn->interactable(false);
    engine::Ref<UI_Turntable> self(this);
    TurntableManager::Instance()->RefreshCount([self](bool ok) {
        if (!self) return;
        if (ok)
            self->ShowCounts();
        else if (self->rotateCountTex)
            self->rotateCountTex->text("Error");
    });
}

void UI_Turntable::Spin(const TurnTableRewardItem& drawn) {
    // Clears refreshSuccess and turns the button off at once, so no new spin starts on the old
    // counts.
    RefreshFromServer();
    TurntableManager* wheel = TurntableManager::Instance();
    // Granted already, with the spin's answer: the wheel only turns to it.
    const TurnTableRewardItem* item = &drawn;
    const int index = wheel->GetTurnTableItemIndex(*item);
    // b is the number of whole turns, 3 to 5, and c the stopping angle inside the prize's sector.
    // With angle 2, c lies from 20 to 39; c = 30 and b = 4 give a turn of 30 - 1440 = -1410
    // degrees in 4 * 0.5 + 2 = 4 seconds.
    const int b = engine::Random::Range(3, 6);
    const int c = engine::Random::Range(30 * item->angle - 40, 30 * item->angle - 20);
    // The mask stays up until Landed closes it, so each way out of here must reach Landed.
    UI_GlobalMask::ShowMask();
    isRotating = true;
    lastSeconds_ = b * 0.5f + 2;
    lastTurn_ = static_cast<float>(c - 360 * b);
    // The landing comes seconds later, so it keeps a copy and not the reference passed in.
    const TurnTableRewardItem prize = *item;
    engine::Ref<UI_Turntable> self(this);
    if (tindelHead) {
        engine::Transform* head = tindelHead.get();
        // Ends tweens left on the head by an earlier spin before new ones start on it.
        engine::DOKill(head);
        engine::DOScale(head, 0.5f, 0.2f)->OnComplete([head] {
            engine::DOScale(head, 1.f, 0.3f)->SetEase(engine::Ease::OutBack);
        });
        engine::DOShakeRotation(head, lastSeconds_, engine::Vector3{0, 0, 60}, 10, 90, true)
            ->SetEase(speedCurve);
    }
    auto landed = [self, prize, index] {
        if (self) self->Landed(prize, index);
    };
    // With no wheel to turn the prize still lands, which frees the mask and isRotating.
    if (!turnTable) {
        landed();
        return;
    }
    // FastBeyond360 keeps the full turns; a shortest-path rotation would drop them.
    engine::DOLocalRotate(turnTable.get(), engine::Vector3{0, 0, lastTurn_}, lastSeconds_,
                          engine::RotateMode::FastBeyond360)
        ->SetEase(speedCurve)
        ->OnComplete(landed);
}

void UI_Turntable::Landed(const TurnTableRewardItem& item, int index) {
    // An index outside the tiles only skips the bounce; the prize is still shown.
    if (rewardItemRoot && index >= 0 && index < rewardItemRoot->childCount()) {
        engine::Transform* tile = rewardItemRoot->GetChild(index);
        // Two yoyo loops take the icon up to 1.5 and back to its former size.
        if (tile->childCount() > 0)
            engine::DOScale(tile->GetChild(0), 1.5f, 0.3f)
                ->SetEase(engine::Ease::OutBack)
                ->SetLoops(2, engine::LoopType::Yoyo);
    }
    // Sets the head straight, whatever angle the shake left it at.
    if (tindelHead) tindelHead->localRotation(engine::Quaternion::identity());
    if (item.showEffect) {
        if (rewardEffect) rewardEffect->Play();
        SoundMgr::PlaySound("slot_cheer", 1, false);
    }
    UI_TurntableReward::ShowReward(
        RewardConfig(item.rewardType, TurntableManager::Instance()->GetRewardCount(item.Id), "turntable"),
        transform());
    UI_GlobalMask::CloseMask();
    isRotating = false;
}
