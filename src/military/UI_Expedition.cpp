/*
 * Draws the expedition map from CrusadeManager's run and starts its battles. Awake wires the
 * buttons and collects the level points; OnView then draws the map, binds a run or opens a choice
 * screen. Refresh redraws everything, with the level index placing the portrait and colouring the
 * lines, while ExpeditionHelper answers for rewards and for whether a battle may start. Click
 * handlers that need the screen hold a reference to it and test that before use.
 */
#include "military/UI_Expedition.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "events/passes/UI_ActivityTips.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionHelper.h"
#include "military/LevelItem.h"
#include "military/UI_BuffOverview.h"
#include "military/UI_ExpeditionSelectDifficulty.h"
#include "military/UI_ExpeditionSelectEpoch.h"
#include "military/UI_ExpeditionShop.h"
#include "military/UI_ExpeditionWin.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

// Without player data the epoch counts as 1, which sends OnView down its branch for epochs below
// 4.
int ExpeditionMapPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

// Gives null when the parent, the child or its Button is absent, so callers test the result once.
// The path may reach a nested child, as in "Portrait_btn/Claim_btn".
engine::Button* ExpeditionMapChildButton(engine::GameObject* parent, const char* path) {
    engine::Transform* child = parent ? parent->transform()->Find(path) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void UI_Expedition::Awake() {
    engine::Ref<UI_Expedition> self(this);
    // Wraps a member function as a click handler. The reference is tested at the click, not at
    // wiring time, because the handler can outlast the screen.
    auto on = [self](void (UI_Expedition::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    ReplaceClick(battle_btn.get(), on(&UI_Expedition::OnBattleButtonDown));
    ReplaceClick(shop_btn.get(), on(&UI_Expedition::OnShopButtonDown));
    ReplaceClick(back_btn.get(), on(&UI_Expedition::OnBackButtonDown));
    ReplaceClick(buffOverview_btn.get(), on(&UI_Expedition::OnBuffOverviewButton));
    ReplaceClick(tips_btn.get(), on(&UI_Expedition::OnTipsButtonDown));
    if (cheat_btn) {
        const std::shared_ptr<Config> config = ConfigManager::GetConfig();
        cheat_btn->gameObject()->SetActive(config && config->openCheatButton);
        // The level advances whether or not the screen is still there; only the redraw depends on
        // it.
        ReplaceClick(cheat_btn.get(), [self] {
            CrusadeManager::Instance()->NextCrusadeLevel();
            if (self) self->Refresh();
        });
    }
    // The template stays hidden; SpawnLine activates its copies.
    if (line_go) line_go->SetActive(false);
    levelItem.clear();
    // Collected here once, before SpawnLine adds line objects under the same parent. Children
    // without a LevelItem are skipped, so a position in the list is the 0-based level number that
    // Refresh hands to each point.
    if (map_content)
        for (engine::Transform* child : map_content->children())
            if (auto* item = child->gameObject()->GetComponent<LevelItem>()) {
                item->ui = self;
                levelItem.emplace_back(item);
            }
}

void UI_Expedition::OnView() {
    UIBase::OnView();
    CrusadeManager* crusade = CrusadeManager::Instance();
    CrusadeSaveData* run = crusade->GetCrusadeSaveData();
    UI_ExpeditionWin::ResendPendingWin();
    // A bound run wins over the other cases. Unbound, a run with the common difficulty completed
    // leads to the difficulty choice. Otherwise the player's epoch decides: at epoch 2 the run is
    // bound with 3 at once, at epoch 4 or above the epoch screen opens and the map is not drawn
    // here.
    if (crusade->Binded()) {
        Refresh();
    } else if (run && run->completedCommonDifficulty) {
        UIMgr::TryAsyncOpen<UI_ExpeditionSelectDifficulty>();
    } else if (ExpeditionMapPlayerEpoch() < 4) {
        crusade->BindExpeditionData(3);
        Refresh();
    } else {
        UIMgr::TryAsyncOpen<UI_ExpeditionSelectEpoch>();
    }
}

void UI_Expedition::OnDisView() {
    UIBase::OnDisView();
    CounterHelper::PlayerDet("返回", "世界", "不屈远征", "", "", "");
}

void UI_Expedition::Update() {
    // A win screen left over from the battle never stands over the map.
    UIMgr* ui = UIMgr::Instance();
    if (auto* win = ui->FindUI<UI_ExpeditionWin>(); win && win->gameObject()->activeSelf()) win->OnDisView();
}

void UI_Expedition::Refresh() {
    RefreshPassLevelReward();
    RefreshPassLevelPanel();
    const bool common = CrusadeManager::Instance()->CurDifficulty() == ExpeditionDifficulty::Common;
    if (title_img)
        title_img->sprite(
            engine::Sprite::LoadOrPlaceholder(common ? "Sprites/Expedition/expedition_title_common"
                                                     : "Sprites/Expedition/expedition_title_difficult"));
    if (title_txt) title_txt->text(LocalizationHelper::GetWord("不屈远征"));
    if (difficultSign_img) difficultSign_img->gameObject()->SetActive(!common);
    RefreshPortrait();
    SpawnLine();
    for (size_t p = 0; p < levelItem.size(); ++p)
        if (levelItem[p]) levelItem[p]->Refresh(static_cast<int>(p));
    RefreshBattleButton();
}

// Offers the giant in one of two states. On a passed run the claim button shows and the portrait
// is inert; before that the claim button is hidden and the portrait opens a preview. No giant
// hides the whole block.
void UI_Expedition::RefreshPassLevelReward() {
    if (!passLevelReward) return;
    const std::optional<ExpeditionPassLevelGiant> giant = ExpeditionHelper::GetPassLevelGiant();
    if (!giant) {
        passLevelReward->SetActive(false);
        return;
    }
    engine::Button* portrait = ExpeditionMapChildButton(passLevelReward.get(), "Portrait_btn");
    engine::Button* claim = ExpeditionMapChildButton(passLevelReward.get(), "Portrait_btn/Claim_btn");
    if (portrait)
        if (auto* image = portrait->gameObject()->GetComponent<engine::Image>())
            image->sprite(CardUtils::Instance()->GetPortrait(giant->giantId, false));
    std::shared_ptr<CardData> cards = CardData::Current();
    // Hidden when the giant is already in giantStar; with no card data it is shown.
    passLevelReward->SetActive(!cards || !cards->giantStar.contains(giant->giantId));
    const std::string id = giant->giantId;
    if (giant->passed) {
        if (claim) claim->gameObject()->SetActive(true);
        if (portrait) {
            // Drops the preview handler that a drawing before the pass may have left on the
            // portrait.
            portrait->onClick().RemoveAllListeners();
            portrait->interactable(false);
        }
        engine::Ref<UI_Expedition> self(this);
        const std::string source = giant->source;
        // The id and source are copied into the handler because giant is a local that is gone by
        // the time of the click. The card is granted and previewed even if the screen has closed.
        // The panel is refreshed last, since its condition asks whether a giant still waits.
        ReplaceClick(claim, [self, id, source] {
            CardManager::Instance()->GainNewCard(id, source, true);
            UI_CardPreview::Open(id, false);
            if (!self) return;
            if (self->passLevelReward) self->passLevelReward->SetActive(false);
            self->RefreshPassLevelPanel();
        });
    } else {
        if (claim) claim->gameObject()->SetActive(false);
        if (portrait) portrait->interactable(true);
        ReplaceClick(portrait, [id] { UI_CardPreview::Open(id, false); });
    }
}

void UI_Expedition::RefreshPassLevelPanel() {
    if (passLevelPanel)
        passLevelPanel->SetActive(ExpeditionHelper::ClaimAllTreasure() &&
                                  !ExpeditionHelper::HavePassLevelReward());
}

void UI_Expedition::RefreshPortrait() {
    if (!portraitFrame || levelItem.empty()) return;
    const int index = CrusadeManager::Instance()->CrusadeLevelIndex();
    const int last = static_cast<int>(levelItem.size()) - 1;
    // The level index counts from 1 and the list from 0. With 20 points, index 1 gives position 0,
    // index 20 gives 19, and 21 is held at 19, so the portrait stays on the last point.
    const int at = std::clamp(index - 1, 0, last);
    if (LevelItem* point = levelItem[static_cast<size_t>(at)].get()) {
        // Becoming a child of the point makes the offset below relative to it, 100 units up from
        // whichever point is current.
        portraitFrame->SetParent(point->transform(), false);
        portraitFrame->localPosition({0, 100, 0});
    }
    engine::Transform* portrait = portraitFrame->Find("Portrait_img");
    GameManager* root = GameManager::Instance();
    if (auto* image = portrait ? portrait->gameObject()->GetComponent<engine::Image>() : nullptr)
        CustomExtension::SetAvatar(image, root && root->PlayerData ? root->PlayerData->portraitPath : "");
}

void UI_Expedition::RefreshBattleButton() {
    if (!battle_btn) return;
    if (engine::Transform* label = battle_btn->transform()->Find("txt"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) {
            // Passed is tested first, so a finished run with no soldiers left reads as passed and
            // not as defeated.
            const char* key = ExpeditionHelper::IsPassLevel()   ? "已通关"
                              : ExpeditionHelper::HaveSoldier() ? "开始战斗"
                                                                : "已战败";
            text->text(LocalizationHelper::GetWord(key));
        }
    const std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // The unlockAll setting enables the button regardless of CanBattle; the label above still
    // tells the run's real state.
    battle_btn->interactable((config && config->unlockAll) || ExpeditionHelper::CanBattle());
}

void UI_Expedition::SpawnLine() {
    // Earlier copies go before anything else, so repeated redraws do not stack lines, and they go
    // even when the template is absent and the method returns below.
    for (auto it = tempList.rbegin(); it != tempList.rend(); ++it)
        if (*it) engine::Object::DestroyImmediate(it->get());
    tempList.clear();
    if (!line_go || !map_content) return;
    const int index = CrusadeManager::Instance()->CrusadeLevelIndex();
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty list. Twenty
    // points give nineteen lines.
    for (size_t i = 0; i + 1 < levelItem.size(); ++i) {
        if (!levelItem[i] || !levelItem[i + 1]) continue;
        const engine::Vector3 from = levelItem[i]->transform()->localPosition();
        const engine::Vector3 to = levelItem[i + 1]->transform()->localPosition();
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        engine::GameObject* line = engine::Instantiate(line_go.get(), map_content.get());
        line->SetActive(true);
        // The width becomes the distance between the points and the height is kept. From (0, 0) to
        // (300, 400) the line is 500 long, sits at (150, 200) and is turned by about 53 degrees.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(line->transform()))
            rect->sizeDelta({std::sqrt(dx * dx + dy * dy), rect->sizeDelta().y});
        line->transform()->localPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
        line->transform()->localEulerAngles({0, 0, std::atan2(dy, dx) * engine::kRad2Deg});
        if (auto* image = line->GetComponent<engine::Image>())
            image->sprite(engine::Sprite::LoadOrPlaceholder(
                index >= static_cast<int>(i) + 2 ? "Sprites/Expedition/expedition_mapLine_passLevel"
                                                 : "Sprites/Expedition/expedition_mapLine_unPassLevel"));
        // Put ahead of the level points in child order, so that points drawn in that order lie
        // over the line.
        line->transform()->SetAsFirstSibling();
        tempList.emplace_back(line);
    }
}

void UI_Expedition::OnBattleButtonDown() {
    CrusadeManager* crusade = CrusadeManager::Instance();
    // Read once before entering, so the events below report the level that was entered even if
    // EnterCrusade changes the index.
    const int index = crusade->CrusadeLevelIndex();
    crusade->EnterCrusade(index);
    const std::string difficulty = EnumExtension::ToDescription(crusade->CurDifficulty());
    Counter::onEvent("quillo_game_expedition_start", {{"Difficult", difficulty}, {"stage_id", index}});
    const Counter::Properties tracked = {
        {"type_1", "开始挑战"}, {"difficulty", difficulty}, {"stage", index}};
    CounterHelper::Track("expedition", tracked);
    CounterHelper::Track("expedition_start", tracked);
}

// Turns off the effect child alone; the panel keeps its own state. Both the shop and the buff
// overview call this before they open.
void UI_Expedition::HidePassLevelEffect() {
    if (!passLevelPanel) return;
    if (engine::Transform* effect = passLevelPanel->transform()->Find("PassLevel_ps"))
        effect->gameObject()->SetActive(false);
}

void UI_Expedition::OnShopButtonDown() {
    HidePassLevelEffect();
    // Opening is asynchronous, so the shop can be filled only in the callback, which also has to
    // allow for null.
    UIMgr::TryAsyncOpen<UI_ExpeditionShop>("", [](UI_ExpeditionShop* shop) {
        if (shop) shop->Refresh();
    });
}

void UI_Expedition::OnBuffOverviewButton() {
    HidePassLevelEffect();
    UIMgr::TryAsyncOpen<UI_BuffOverview>("", [](UI_BuffOverview* overview) {
        if (overview) overview->Refresh();
    });
}

void UI_Expedition::OnTipsButtonDown() {
    UI_ActivityTips::Show(LocalizationHelper::GetWord("远征玩法介绍"));
}

void UI_Expedition::OnBackButtonDown() {
    UIMgr::Instance()->DisposeUI("UI_Expedition");
}
