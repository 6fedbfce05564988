#include "events/goblins/UI_Goblins_Offline.h"

#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "ui/RewardObject.h"
#include "ui/UI_RewardPanel.h"

void UI_Goblins_Offline::Awake() {
    if (!gain_btn) return;
    gain_btn->onClick().RemoveAllListeners();
    gain_btn->onClick().AddListener([this] { gainOffline(); });
    gain_btn->transform()->localPosition({0, -122, 0});
}

void UI_Goblins_Offline::ShowOffline(const BigNumber& amount, double seconds, UI_Goblins_Game* hud) {
    host = hud;
    totalBenifits = amount;
    if (benifits_text) benifits_text->text(Utils::GetNumberString(amount, 1));
    if (offline_time)
        offline_time->text(LocalizationHelper::GetWord("离线时间") + ":" + TimeUtils::GetTimeStr(seconds));
    if (gain_btn) gain_btn->interactable(true);
    gameObject()->SetActive(true);
    GoblinsManager::Instance()->PauseG();
}

void UI_Goblins_Offline::HideOffline() {
    gameObject()->SetActive(false);
    GoblinsManager::Instance()->ResumeG();
}

void UI_Goblins_Offline::gainOffline() {
    const BigNumber amount = totalBenifits;
    totalBenifits = BigNumber();
    if (gain_btn) {
        gain_btn->interactable(false);
        CustomExtension::ShowScaleEffect(gain_btn->transform());
    }
    engine::Transform* from = benifits_text ? benifits_text->transform() : nullptr;
    engine::Transform* to = host && host->totalProductText ? host->totalProductText->transform() : nullptr;
    HideOffline();
    // Without both ends there is no flight to wait for; the income is never dropped.
    if (!from || !to) {
        Collect(amount);
        return;
    }
    UI_RewardPanel::ShowRewardEffects(
        RewardObject::GoblinsCoins, from, to, kCoinIcons, [amount] { Collect(amount); }, 1, false);
}

void UI_Goblins_Offline::Collect(const BigNumber& amount) {
    GoblinsManager* manager = GoblinsManager::Instance();
    manager->GianBenifits(amount, true);
    manager->SaveData(Op_SaveMode::SyncOffline, true);
}

bool UI_Goblins_Offline::isShowing() const {
    return gameObject()->activeInHierarchy();
}
