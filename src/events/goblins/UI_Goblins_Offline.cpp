#include "events/goblins/UI_Goblins_Offline.h"

#include "core/CustomExtension.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/goblins/GLevelSave.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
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

namespace {

constexpr const char* kOfflineLanding = "goblinsOffline";

// The income of a level, added when its coins land: on the running field as the manager adds
// it, or straight into the level's save when the field is not up (the next start).
[[maybe_unused]] const bool kOfflineLandingRegistered =
    RewardH::RegisterLanding(kOfflineLanding, [](const nlohmann::ordered_json& part) {
        const std::string level = part.value("level", "");
        const BigNumber amount = BigNumber::Parse(part.value("amount", "0"));
        GoblinsManager* manager = GoblinsManager::HeldInstance();
        if (manager && manager->loadedLevel && manager->curLevelName == level) {
            manager->GianBenifits(amount, true);
            manager->SaveData(Op_SaveMode::SyncOffline, true);
            manager->UpdateSave();
            return true;
        }
        GoblinsSaveData* record = GoblinsManager::saveData();
        if (!record) return false;
        if (GLevelSave* save = record->FindLevelSave(level)) {
            save->totalBenifits = (BigNumber::Parse(save->totalBenifits) + amount).ToString();
            SaveDataMgr::Instance()->SavePlayerData(*record);
        }
        return true;
    });

}  // namespace

void UI_Goblins_Offline::gainOffline() {
    const BigNumber amount = totalBenifits;
    totalBenifits = BigNumber();
    if (gain_btn) {
        gain_btn->interactable(false);
        CustomExtension::ShowScaleEffect(gain_btn->transform());
    }
    engine::Transform* from = benifits_text ? benifits_text->transform() : nullptr;
    engine::Transform* to = host && host->totalProductText ? host->totalProductText->transform() : nullptr;
    // The away time is taken (the online stamp) and its income waits as pending, in one commit:
    // paid when the coins land, or at the next start when they never did.
    GoblinsManager* manager = GoblinsManager::Instance();
    manager->SaveData(Op_SaveMode::SyncOffline, true);
    manager->UpdateSave();
    const std::string grant = RewardH::GainOnLanding(
        kOfflineLanding, {{"level", manager->curLevelName}, {"amount", amount.ToString()}});
    SaveDataMgr::Instance()->WriteDirtyNow();
    HideOffline();
    // Without both ends there is no flight to wait for; the income is never dropped.
    if (!from || !to) {
        RewardH::Landed(grant);
        return;
    }
    UI_RewardPanel::ShowRewardEffects(
        RewardObject::GoblinsCoins, from, to, kCoinIcons, [grant] { RewardH::Landed(grant); }, 1, false);
}

bool UI_Goblins_Offline::isShowing() const {
    return gameObject()->activeInHierarchy();
}
