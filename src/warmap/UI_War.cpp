#include "warmap/UI_War.h"

#include <map>
#include <memory>
#include <vector>

#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/BattleMode.h"
#include "core/BigNumber.h"
#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "platform/Counter.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

std::shared_ptr<WarData> UIWarRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

// "group-level-scene[-rate]"; a rate's exponent keeps its minus sign ("e-", "E-").
std::vector<std::string> UIWarSplitEnemy(const std::string& value) {
    std::vector<std::string> parts;
    std::string cur;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '-' && !(i > 0 && (value[i - 1] == 'e' || value[i - 1] == 'E') && parts.size() >= 3)) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

}  // namespace

void UI_War::Awake() {
    engine::Ref<UI_War> self(this);
    if (btnBack)
        btnBack->onClick().AddListener([self] {
            if (self) UIMgr::Instance()->CloseUI<UI_War>();
        });
}

void UI_War::OnView() {
    UIBase::OnView();
    WarManager::Instance()->Init(false);
    // The map builds over frames; the enemy buttons follow once it stands.
    engine::Ref<UI_War> self(this);
    onMapInitFinish([self] {
        if (!self) return;
        self->RefreshEnemies();
        self->UpdateEnemyInfoText();
    });
}

void UI_War::onMapInitFinish(std::function<void()> cb) {
    if (!cb) return;
    WarManager* map = WarManager::HeldInstance();
    if (map && map->Building())
        pendingMapInit.push_back(std::move(cb));
    else
        cb();
}

void UI_War::MapInitFinish() {
    ++mapInitFinishCalls;
    std::vector<std::function<void()>> ready = std::move(pendingMapInit);
    pendingMapInit.clear();
    for (auto& cb : ready) cb();
}

void UI_War::OnFarmButtonDownAutoOpenFood() {
    Fennick::LogMgr::LogNormal("UI_War OnFarmButtonDownAutoOpenFood");
}

void UI_War::UpdateEnemyInfoText() {
    std::shared_ptr<WarData> record = UIWarRecord();
    if (!record) return;
    const int remain = WarManager::Instance()->GetRemainEnemyCount();
    if (EnemyInfo)
        EnemyInfo->text(std::to_string(record->enemyCount - remain) + "/" +
                        std::to_string(record->enemyCount));
    if (EnemyDone) EnemyDone->SetActive(remain == 0);
}

void UI_War::RefreshEnemies() {
    std::shared_ptr<WarData> record = UIWarRecord();
    if (!Enemies || !record) return;
    auto it = record->enemyTransDict.begin();
    for (int i = 1; i <= kEnemyButtons; ++i) {
        engine::Transform* slot = Enemies->transform()->Find("Enemy" + std::to_string(i));
        if (!slot) continue;
        const bool shown = it != record->enemyTransDict.end();
        slot->gameObject()->SetActive(shown);
        if (!shown) continue;
        const std::string key = it->first;
        const std::vector<std::string> parts = UIWarSplitEnemy(it->second);
        if (auto* label = slot->Find("Label") ? slot->Find("Label")->GetComponent<engine::Text>() : nullptr)
            label->text(parts[0] + " Lv." + (parts.size() > 1 ? parts[1] : "1"));
        if (auto* button = slot->GetComponent<engine::Button>()) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([key] { BeginBattle(key); });
        }
        ++it;
    }
}

void UI_War::BeginBattle(const std::string& key) {
    std::shared_ptr<WarData> record = UIWarRecord();
    if (!record) return;
    auto found = record->enemyTransDict.find(key);
    if (found == record->enemyTransDict.end()) return;
    Fennick::LogMgr::LogNormal("---- " + found->second + " ----");
    const std::vector<std::string> parts = UIWarSplitEnemy(found->second);
    if (parts.size() < 3) {
        Fennick::LogMgr::LogError("UI_War: a bad enemy value " + found->second);
        return;
    }
    int level = 1;
    try {
        level = std::stoi(parts[1]);
    } catch (const std::exception&) {
        Fennick::LogMgr::LogError("UI_War: a bad enemy level " + parts[1]);
        return;
    }
    const BigNumber rate = parts.size() > 3 ? BigNumber::Parse(parts[3]) : BigNumber::One();
    record->curBattleArea = key;
    GameManager::Save(true);
    const int remainOnMap = static_cast<int>(record->enemyTransDict.size());
    BattleManager::Instance()->EnterPVE(parts[0], level, rate, BattleHelper::GetAvgLv(false), parts[2]);
    Counter::StartBattle(static_cast<int>(BattleMode::PVE), record->curWarLevel,
                         record->enemyCount > 0 ? record->enemyCount - remainOnMap : 0);
}
