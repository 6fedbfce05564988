// The main screen's clue panel: its parts, its text and the claim.
#include "cards/CardData.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardConfig.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "hub/ClueManager.h"
#include "hub/UI_Main.h"
#include "ui/SoundMgr.h"
#include "ui/UI_RewardPanel.h"

namespace {

template <class T>
engine::Ref<T> CluePart(engine::Transform* root, const char* path) {
    // A missing child or component gives an empty Ref instead of failing, so code that uses a part
    // has to test it first.
    engine::Transform* t = root->Find(path);
    return engine::Ref<T>(t ? t->GetComponent<T>() : nullptr);
}

// Progress and target of the counted goals; none for the others.
bool ClueProgress(ClueType clue, int& progress, int& target) {
    GameManager* root = GameManager::Instance();
    // A true result means both out values were set. The default case leaves them untouched, so the
    // caller must check the result before printing them.
    switch (clue) {
        case ClueType::OwnTenGiant:
            // Counts the entries of giantStar; without a game root or card data the count is 0, so
            // the goal reads 0 of 10.
            progress = root && root->CardData ? static_cast<int>(root->CardData->giantStar.size()) : 0;
            target = 10;
            return true;
        case ClueType::PlayTenArena:
            // The arena record does not declare its fight count yet.
            progress = 0;
            target = 10;
            return true;
        case ClueType::GiantUpgrade20:
            progress = ClueManager::GiantUpgradeProgress();
            target = ClueManager::kGiantUpgradeTarget;
            return true;
        default:
            return false;
    }
}

}  // namespace

void UI_Main::BindClue() {
    engine::Transform* t = transform();
    if (engine::Transform* frame = t->Find("clueFrame")) clueFrame = frame->gameObject();
    clue_txt = CluePart<engine::Text>(t, "clueFrame/clue_txt");
    clueRewardBtn = CluePart<engine::Button>(t, "clueFrame/clueRewardBtn");
    clueRewardBtn2 = CluePart<engine::Button>(t, "clueFrame/clueRewardBtn2");
    clueRewardBtn_tex = CluePart<engine::Text>(t, "clueFrame/clueRewardBtn/clueRewardBtn_tex");
    engine::Ref<UI_Main> self(this);
    if (clueRewardBtn) {
        // Clearing first keeps a second BindClue from stacking listeners, which would run the
        // claim twice for one press.
        clueRewardBtn->onClick().RemoveAllListeners();
        clueRewardBtn->onClick().AddListener([self] {
            if (self) self->OnClueRewardBtnDown();
        });
    }
    if (clueRewardBtn2) {
        clueRewardBtn2->onClick().RemoveAllListeners();
        clueRewardBtn2->onClick().AddListener([self] {
            if (!self || !self->clueRewardBtn) return;
            // The second button only forwards to the claim. It asks whether the first is active
            // and interactable, so it does nothing while no reward is on offer or once a claim has
            // disabled the first.
            if (self->clueRewardBtn->gameObject()->activeSelf() && self->clueRewardBtn->interactable())
                self->OnClueRewardBtnDown();
        });
    }
}

void UI_Main::SetClue(bool canGetReward) {
    const ClueType clue = ClueManager::Instance()->CurrentClue();
    if (clue_txt) {
        std::string text = LocalizationHelper::GetWord("当前目标") + "：" +
                           LocalizationHelper::GetWord(EnumExtension::ToDescription(clue));
        int progress = 0, target = 0;
        // Counted goals get a red suffix: 3 of 10 gives "(3/10)". Other goals show the description
        // alone.
        if (ClueProgress(clue, progress, target))
            text += engine::NetFormat::Format("<color=red>({0}/{1})</color>", progress, target);
        clue_txt->text(text);
    }
    if (clueRewardBtn_tex)
        clueRewardBtn_tex->text(engine::NetFormat::Format("+{0}Min", ClueManager::ClueDiamondReward));
    if (!clueRewardBtn) return;
    // Tweens are killed before the scale is reset, since one still running would overwrite the
    // reset on its next step.
    engine::DOKill(clueRewardBtn->transform());
    clueRewardBtn->transform()->localScale({1, 1, 1});
    // Lifts the block that OnClueRewardBtnDown sets, and only when there is a reward to claim;
    // otherwise the button is just hidden.
    if (canGetReward) clueRewardBtn->interactable(true);
    clueRewardBtn->gameObject()->SetActive(canGetReward);
}

void UI_Main::ShowClue() {
    // Opening depends on canShowClue; hiding does not.
    if (canShowClue && clueFrame) clueFrame->SetActive(true);
}

void UI_Main::HideClue(float) {
    if (clueRewardBtn) {
        engine::DOKill(clueRewardBtn->transform());
        clueRewardBtn->gameObject()->SetActive(false);
    }
    if (clueFrame) clueFrame->SetActive(false);
}

void UI_Main::OnClueRewardBtnDown() {
    if (!clueRewardBtn) return;
    CustomExtension::ShowScaleEffect(clueRewardBtn.get());
    // Disabled before the reward is given, which also shuts the way through clueRewardBtn2.
    clueRewardBtn->interactable(false);
    RewardH::Gain(RewardConfig(GameRewardType::Coin, ClueManager::ClueDiamondReward), "主线任务");
    SoundMgr::PlaySound("Coin", 1, false);
    // The flying effect needs powerNum as its end point. Without it only the effect is skipped and
    // the claim goes on.
    if (powerNum)
        UI_RewardPanel::ShowRewardEffects(RewardObject::Power, clueRewardBtn->transform(),
                                          powerNum->transform(), 10, nullptr, 1, false);
    ClueManager* clues = ClueManager::Instance();
    // The flag is cleared for the current clue before the manager's ShowClue runs, so that call
    // already finds the reward taken.
    clues->SetClueGetRewardState(clues->CurrentClue(), false);
    clues->ShowClue();
}

void UI_Main::OnClueButtonDown() {
    // Hides the frame alone, unlike HideClue, so an unclaimed reward button is still there when
    // the panel is reopened.
    if (clueFrame && clueFrame->activeSelf())
        clueFrame->SetActive(false);
    else
        ShowClue();
}
