/*
 * Opens a reward dialog, scales it in and then lists the props by cloning a template row one at a
 * time. Control passes from ShowReward to Fill, then through the scale effect's callback to the
 * ListItems coroutine. The inAnim flag spans that whole path, and OK works only after the
 * coroutine clears it.
 */
#include "cards/UI_PropListReward.h"

#include "cards/GiantPropManager.h"
#include "cards/PropRewardItem.h"
#include "core/CustomExtension.h"
#include "core/EffectExtension.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "ui/UIMgr.h"

void UI_PropListReward::ShowReward(const std::map<std::string, int>& props) {
    UIMgr::TryAsyncOpen<UI_PropListReward>("", [props](UI_PropListReward* screen) {
        if (screen) screen->Fill(props);
    });
}

void UI_PropListReward::Awake() {
    engine::Ref<UI_PropListReward> self(this);
    if (okBtn) {
        engine::Ref<engine::Button> button = okBtn;
        okBtn->onClick().AddListener([self, button] {
            // Ignored before the bounce: the bounce kills the button's scale-in, which starts the list.
            if (!self || self->inAnim) return;
            CustomExtension::ShowScaleEffect(button.get(), [self] {
                if (self) self->OnOk();
            });
        });
    }
}

// Hides the template row before anything shows and raises inAnim. The map is captured by value,
// since the callback runs after this call has returned.
void UI_PropListReward::Fill(const std::map<std::string, int>& props) {
    if (rewardContent && rewardContent->childCount() > 0)
        rewardContent->GetChild(0)->gameObject()->SetActive(false);
    inAnim = true;
    std::vector<engine::Transform*> parts;
    if (dialogRoot) parts.push_back(dialogRoot.get());
    if (title) parts.push_back(title->transform());
    if (okBtn) parts.push_back(okBtn->transform());
    engine::Ref<UI_PropListReward> self(this);
    EffectExtension::ScaleListEffect_Show(parts, kScaleInSeconds, kScaleInInterval, [self, props] {
        if (self) self->StartCoroutine(self->ListItems(props));
    });
}

// Takes the map by value so that the coroutine frame owns it across the waits; a reference could
// dangle after the first one.
engine::Routine UI_PropListReward::ListItems(std::map<std::string, int> props) {
    engine::GameObject* original =
        rewardContent && rewardContent->childCount() > 0 ? rewardContent->GetChild(0)->gameObject() : nullptr;
    for (const auto& [id, count] : props) {
        // Skipped entries cost no wait: with known props at counts 2, 0 and 1, two rows appear and
        // the list ends after about 0.2 s.
        if (count < 1 || !original || !GiantPropManager::Instance()->GetPropInfo(id)) continue;
        engine::GameObject* copy = engine::Instantiate(original, rewardContent.get());
        copy->SetActive(true);
        copy->GetComponent<PropRewardItem>()->ShowProp(id, count);
        co_yield engine::WaitForSeconds(kItemInterval);
    }
    // Reached with an empty map or no template too, so OK can still close the dialog.
    inAnim = false;
}

void UI_PropListReward::OnOk() {
    if (inAnim) return;
    // Blocks a second click while the closing tween runs.
    if (okBtn) okBtn->interactable(false);
    engine::Ref<UI_PropListReward> self(this);
    auto close = [self] {
        if (self) self->CloseSelf(true);
    };
    if (!dialogRoot) return close();
    engine::DOScale(dialogRoot.get(), 0.f, kCloseSeconds)->SetEase(engine::Ease::InBack)->OnComplete(close);
}
