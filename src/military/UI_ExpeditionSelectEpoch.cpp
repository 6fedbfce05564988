/*
 * Builds one clickable item per open epoch whenever the view is shown, then binds the expedition
 * to the epoch clicked, refreshes the map if it is found and closes itself. A refused epoch shows
 * a popup and leaves both the run and this screen as they were.
 */
#include "military/UI_ExpeditionSelectEpoch.h"

#include <string>

#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryManager.h"
#include "military/UI_Expedition.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

constexpr int kSelectEpochFirst = 3;
constexpr int kSelectEpochOcean = 7;

// Epochs count from 1 and the table from 0, so epoch 3 reads entry 2. The name is empty without
// the table manager or when the epoch lies outside the table.
std::string SelectEpochName(int epoch) {
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables) return "";
    tables->ReadEpochConfig();
    if (epoch < 1 || epoch > static_cast<int>(tables->epochConfig.size())) return "";
    return LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(epoch - 1)].name);
}

}  // namespace

void UI_ExpeditionSelectEpoch::Awake() {
    if (epochItem_go) epochItem_go->SetActive(false);
}

void UI_ExpeditionSelectEpoch::OnView() {
    UIBase::OnView();
    if (!epochItem_go || !epochItem_content) return;
    // Runs from the back because each DestroyImmediate shifts the later children down; the
    // template stays for the copies below.
    for (int i = epochItem_content->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = epochItem_content->GetChild(i)->gameObject();
        if (child != epochItem_go.get()) engine::Object::DestroyImmediate(child);
    }
    GameManager* root = GameManager::Instance();
    // Without player data the epoch is 1, below the first one offered, so the loop makes no items.
    const int playerEpoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
    engine::Ref<UI_ExpeditionSelectEpoch> self(this);
    for (int e = kSelectEpochFirst; e <= playerEpoch; ++e) {
        engine::GameObject* item = engine::Instantiate(epochItem_go.get(), epochItem_content.get());
        item->name("Epoch" + std::to_string(e));
        item->SetActive(true);
        // The icon files are numbered one lower than the epochs: epoch 3 loads the sprite named 2.
        if (engine::Transform* icon = item->transform()->Find("Icon_img"))
            if (auto* image = icon->gameObject()->GetComponent<engine::Image>())
                image->sprite(
                    engine::Sprite::LoadOrPlaceholder("Sprites/Main/epoch/" + std::to_string(e - 1)));
        if (engine::Transform* name = item->transform()->Find("Name_txt"))
            if (auto* text = name->gameObject()->GetComponent<engine::Text>()) text->text(SelectEpochName(e));
        // The epoch is captured by value, so each button keeps its own number after the loop moves
        // on.
        ReplaceClick(item->GetComponent<engine::Button>(), [self, e] {
            if (self) self->Choose(e);
        });
    }
}

void UI_ExpeditionSelectEpoch::Choose(int epoch) {
    if (epoch == kSelectEpochOcean && !MilitaryManager::Instance()->AllReachEpoch7()) {
        Utils::ShowPopups(LocalizationHelper::GetWord("远征海洋难度提示"), 2, false);
        return;
    }
    CrusadeManager::Instance()->BindExpeditionData(epoch);
    if (auto* map = UIMgr::Instance()->FindUI<UI_Expedition>()) map->Refresh();
    UIMgr::Instance()->DisposeUI(kTypeName);
}
