/*
 * Shows the saved vertical sync and quality choices on two toggles and carries out a player's
 * change. Awake fills the toggles, then binds them to the two handlers, which ignore a value equal
 * to the stored one. Vertical sync applies and is saved at once, while a quality change is stored
 * and ends in closing the application.
 */
#include "hub/UI_Info_Addition.h"

#include "core/PlayerPrefsExtend.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "data/QualityConfig.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/SystemInfo.h"
#include "net/Http.h"
#include "platform/SdkMgr.h"
#include "ui/UI_Message.h"

void UI_Info_Addition::Awake() {
    GameManager* root = GameManager::Instance();
    engine::Ref<UI_Info_Addition> self(this);
    if (vSync) {
        vSync->SetIsOnWithoutNotify(root && root->PlayerData && root->PlayerData->vsyncSwitch > 0);
        vSync->onValueChanged().AddListener([self](bool on) {
            if (self) self->OnVSyncChanged(on);
        });
    }
    if (qualitySwitch) {
        qualitySwitch->SetIsOnWithoutNotify(!(root && root->LowQualityMark));
        qualitySwitch->onValueChanged().AddListener([self](bool on) {
            if (self) self->OnQualityChanged(on);
        });
    }
    if (qualitySwitch_2) qualitySwitch_2->gameObject()->SetActive(false);
    auto quality = engine::Resources::Load<QualityConfig>(QualityConfig::AssetPath);
    // Checked last, so a listed device hides toggles that are already bound.
    if (quality && quality->InLowQualityList(engine::SystemInfo::deviceModel(), Http::getPlatForm())) {
        if (qualitySwitch) qualitySwitch->gameObject()->SetActive(false);
        if (qualitySwitch_2) qualitySwitch_2->gameObject()->SetActive(false);
    }
}

void UI_Info_Addition::OnVSyncChanged(bool on) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    const int value = on ? 1 : 0;
    if (value == root->PlayerData->vsyncSwitch) return;
    engine::QualitySettings::vSyncCount(value);
    root->PlayerData->vsyncSwitch = value;
    root->PlayerData->SetDirty();
    GameManager::Save(true);
}

void UI_Info_Addition::OnQualityChanged(bool high) {
    GameManager* root = GameManager::Instance();
    // Without a game root the quality counts as high, as in Awake.
    const bool currentHigh = !(root && root->LowQualityMark);
    if (high == currentHigh) return;
    if (high)
        QualityConfig::SwitchHighQuality();
    else
        QualityConfig::SwitchLowQuality();
    // The preference holds the low mark, so it is the inverse of the toggle: high stores 0, low
    // stores 1.
    PlayerPrefsExtend::SetInt(GameManager::kLowQualityMarkKey, high ? 0 : 1);
    PlayerPrefsExtend::Save();
    // If the table has no such entry, the key itself is shown as the text.
    const LocalizationConfig* text = LocalizationManager::Instance()->GetConfig("画质切换描述");
    UI_Message::Show(text ? text->word : std::string("画质切换描述"),
                     [](bool) { Fennick::SdkMgr::Instance()->killApplication(true); });
}
