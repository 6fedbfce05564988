/*
 * Drives the campaign-map screen: it has the manager set up the map, sizes the scroll content to
 * the grid and scrolls to the marker's tile. OnView starts with the manager, because the sizing
 * reads its row and column totals. RefreshUI rewrites the texts, while Update polls about once a
 * second for the finished sign and the farm button. Level and marker tile come from the saved
 * record, which may be null and is tested before use. Clicks, tweens and screen openings that
 * finish later hold a Ref to the screen and test it first.
 */
#include "warmap/UI_War.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenUi.h"
#include "platform/CounterHelper.h"
#include "ui/UIMgr.h"
#include "warmap/UI_Farm.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/UI_Player.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarUtils.h"

namespace {

// Null when there is no game root or the root holds no record.
std::shared_ptr<WarData> UIWarRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

// The word, then "：done/total"; the counter's check mark shows when none remains.
void WriteCounter(engine::Text* text, const char* word, int total, int remain) {
    if (!text) return;
    // The counter shows what is done, not what is left: total 5 with 2 remaining reads "：3/5".
    text->text(LocalizationHelper::GetWord(word) +
               engine::NetFormat::Format("：{0}/{1}", total - remain, total));
    if (engine::Transform* mark = text->transform()->Find("Checkmark_img"))
        mark->gameObject()->SetActive(remain == 0);
}

// The parts of a tile key "row-column"; (1, 1) for a key without them.
std::pair<int, int> MarkerTile(const std::string& key) {
    // Splits at the first hyphen, so "3-12" gives row 3, column 12. A part that doesn't start with
    // a number reads as 0.
    const size_t at = key.find('-');
    if (at == std::string::npos) return {1, 1};
    return {std::atoi(key.substr(0, at).c_str()), std::atoi(key.substr(at + 1).c_str())};
}

}  // namespace

void UI_War::Awake() {
    engine::Ref<UI_War> self(this);
    if (infoFrame_btn)
        infoFrame_btn->onClick().AddListener([self] {
            if (self) self->OnLevelInfoFrameButtonDown();
        });
    if (farm_btn)
        farm_btn->onClick().AddListener([self] {
            if (self) self->OnFarmButtonDown();
        });
}

void UI_War::OnView() {
    UIBase::OnView();
    WarManager* map = WarManager::Instance();
    map->Init(false);
    SetScrollRect();
    InitInfoFrame();
    if (map->Player)
        if (UI_Player* marker = map->Player->GetComponent<UI_Player>()) marker->SetPlayerGIFToIdle();
    map->UpdateEnemyPower();
    // The level's pop-up can open while the map is rebuilt after a battle, before the map comes
    // back: it stays above the map, where the player can press it.
    UIMgr* screens = UIMgr::Instance();
    if (auto* passed = screens->FindUI<UI_PassLevelPopups>();
        passed && passed->gameObject()->activeInHierarchy()) {
        passed->transform()->SetAsLastSibling();
        screens->FindTopUI();
    }
}

void UI_War::RefreshUI() {
    UIBase::RefreshUI();
    UpdateOccupyInfo();
    UpdateLevelText();
    UpdateEnemyInfoText();
    UpdateVillageInfoText();
    UpdateResInfoText();
    UpdateMiracleInfoText();
}

void UI_War::Update() {
    // The field starts at 1, so the first frame refreshes at once. The frame that brings the sum
    // to 1 still returns, and the refresh comes on the next one. The sum then restarts from that
    // frame's delta, so any overshoot is dropped.
    if (cacheTime < 1) {
        cacheTime += engine::Time::deltaTime();
        return;
    }
    cacheTime = engine::Time::deltaTime();
    RefreshOnce();
}

void UI_War::RefreshOnce() {
    WarManager* map = WarManager::Instance();
    std::shared_ptr<WarData> record = UIWarRecord();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // Finished needs the last open level and nothing left of all four kinds. A missing record or
    // config counts as not finished, which keeps the counters visible.
    const bool finished = record && config && record->curWarLevel >= config->openWarLevel &&
                          map->GetRemainEnemyCount() == 0 && map->GetRemainVillageCount() == 0 &&
                          map->GetRemainMiracleCount() == 0 && map->GetRemainResCount() == 0;
    if (info) info->SetActive(!finished);
    if (sign_txt) sign_txt->SetActive(finished);
    // Looked up until found, then kept, so a dot missing at one refresh is searched for again at
    // the next.
    if (!RedFarm && farm_btn)
        if (engine::Transform* red = farm_btn->transform()->Find("RedPoint_img")) RedFarm = red->gameObject();
    // The default of 0 makes a farm with no stamped harvest count as cooled down, so CanHarvest
    // alone then decides the dot.
    if (RedFarm)
        RedFarm->SetActive(WarUtils::CanHarvest() && record && record->GetHavestCarrotCoolTime(0) <= 0);
    if (farm_btn) farm_btn->gameObject()->SetActive(WarManager::getUnlockFoodFarm());
}

void UI_War::MapInitFinish() {
    // Counts each report, even when no action is waiting.
    ++mapInitFinishCalls;
    if (!onMapInitFinish) return;
    // The action is moved out and the field cleared before the call, so an action that sets a new
    // one keeps it for the next report. The explicit null is needed because a moved-from function
    // has no guaranteed state.
    std::function<void()> action = std::move(onMapInitFinish);
    onMapInitFinish = nullptr;
    action();
}

// Turns the tile into fractions of the grid and snaps those near an edge onto it. Row 9 of 12
// stays 0.75, while row 10 of 12 (0.83) becomes 1. Column 2 of 8 (0.25) becomes 0. Row 1 is 0 on
// any grid, even where 1/rows exceeds 0.2, as with 3 rows. An empty grid gives 0 on both axes
// instead of dividing by zero.
engine::Vector2 UI_War::ScrollPosition(int row, int rows, int column, int columns) {
    float v = 0;
    if (row != 1 && rows > 0) {
        v = static_cast<float>(row) / static_cast<float>(rows);
        if (v <= 0.2f) v = 0;
        if (v >= 0.8f) v = 1;
    }
    float h = columns > 0 ? static_cast<float>(column) / static_cast<float>(columns) : 0;
    if (h <= 0.26f) h = 0;
    if (h >= 0.8f) h = 1;
    return {h, v};
}

void UI_War::SetScrollRect() {
    WarManager* map = WarManager::Instance();
    if (!UIWarRecord()) return;
    const int rows = map->GetTotalRow(), columns = map->GetTotalCloumn();
    engine::RectTransform* content = scrollrect ? scrollrect->content() : nullptr;
    // The tiles' parent stands in when the scroll view names no content.
    if (!content && map_content) content = dynamic_cast<engine::RectTransform*>(map_content->transform());
    if (content) {
        const WarConfig& c = map->warConfig();
        const engine::Vector2 size{c.area_weight * static_cast<float>(columns - 1),
                                   c.content_initHeight + c.area_height * static_cast<float>(rows - 2)};
        content->sizeDelta(size);
        // The tiles stand around the grid's centre in the content's space, not around the
        // pivot: the pivot moves onto that centre, so a level smaller than the view sits in
        // its middle and a larger one fills the content.
        const float left = std::min(c.row_initX[0], c.row_initX[1]);
        // Odd and even rows start at different x, so the span runs from the smaller start to the
        // larger start plus the column steps. With the code defaults and 5 columns that is -300 to
        // -230 + 540 = 310, so the centre lies at x = 5.
        const float right =
            std::max(c.row_initX[0], c.row_initX[1]) + c.area_spaceX * static_cast<float>(columns - 1);
        const engine::Vector2 centre{(left + right) / 2,
                                     c.initY + c.area_spaceY * static_cast<float>(rows - 1) / 2};
        // Without a viewport the content's own size stands in, and the larger of content and view
        // divides below.
        engine::Vector2 view = size;
        if (engine::RectTransform* port = scrollrect ? scrollrect->viewRect() : nullptr)
            view = {port->rect().width, port->rect().height};
        // The floor of 1 keeps an unsized content from dividing by zero. A centre at x = 5 in a
        // width of 1000 gives a pivot of 0.495.
        content->pivot({0.5f - centre.x / std::max({size.x, view.x, 1.0f}),
                        0.5f - centre.y / std::max({size.y, view.y, 1.0f})});
        content->localPosition({0, 0, 0});
    }
    // Comes last because a normalized position is relative to the content size set above.
    ScrollToMarker();
}

void UI_War::ScrollToMarker() {
    std::shared_ptr<WarData> record = UIWarRecord();
    if (!record || !scrollrect) return;
    WarManager* map = WarManager::Instance();
    const auto [row, column] = MarkerTile(record->curArea);
    scrollrect->normalizedPosition(ScrollPosition(row, map->GetTotalRow(), column, map->GetTotalCloumn()));
}

void UI_War::InitInfoFrame() {
    // Position and flags are reset together, so the first press after a showing folds the frame.
    if (infoFrame_down) infoFrame_down->anchoredPosition({0, -30});
    isOpen = true;
    inFold = false;
}

void UI_War::UpdateOccupyInfo() {
    WarManager* map = WarManager::Instance();
    (void)map->GetTotalOccupyCount();
    (void)map->GetToalAreaCount();
}

void UI_War::UpdateLevelText() {
    std::shared_ptr<WarData> record = UIWarRecord();
    if (level_txt && record) level_txt->text(LocalizationHelper::GetWord("第x关", record->curWarLevel));
}

void UI_War::UpdateEnemyInfoText() {
    WarManager* map = WarManager::Instance();
    WriteCounter(remainEnemy_txt.get(), "击败敌人", map->GetTotalEnemyCount(), map->GetRemainEnemyCount());
}

void UI_War::UpdateVillageInfoText() {
    WarManager* map = WarManager::Instance();
    WriteCounter(remainVillage_txt.get(), "拜访村庄", map->GetTotalVillageCount(),
                 map->GetRemainVillageCount());
}

void UI_War::UpdateResInfoText() {
    WarManager* map = WarManager::Instance();
    WriteCounter(remainRes_txt.get(), "拾取资源", map->GetTotalResCount(), map->GetRemainResCount());
}

void UI_War::UpdateMiracleInfoText() {
    WarManager* map = WarManager::Instance();
    const int total = map->GetTotalMiracleCount();
    // A level without miracles has nothing to count: the text is blanked and the check mark shown.
    if (total > 0) {
        WriteCounter(remainMiracle_txt.get(), "解锁奇迹", total, map->GetRemainMiracleCount());
        return;
    }
    if (!remainMiracle_txt) return;
    remainMiracle_txt->text("");
    if (engine::Transform* mark = remainMiracle_txt->transform()->Find("Checkmark_img"))
        mark->gameObject()->SetActive(true);
}

void UI_War::OnLevelInfoFrameButtonDown() {
    // The frame is tested before inFold is set. Otherwise a missing frame would leave inFold true,
    // with no tween to clear it.
    if (inFold || !infoFrame_down) return;
    inFold = true;
    engine::Ref<UI_War> self(this);
    // The target is picked from the state before the move: an open frame goes to 150, a folded one
    // to -35. isOpen flips on completion, so it names the old state while the tween runs.
    engine::DOAnchorPosY(infoFrame_down.get(), isOpen ? 150.0f : -35.0f, 0.5f)->OnComplete([self] {
        if (!self) return;
        self->isOpen = !self->isOpen;
        self->inFold = false;
    });
}

void UI_War::OpenFarm(std::function<void(UI_Farm*)> then) {
    engine::Ref<UI_War> self(this);
    UIMgr::Instance()->TryAsyncOpenUI<UI_Farm>("", true, [self, then](UI_Farm* farm) {
        // The screen may be gone by the time the farm arrives. The farm gets its map type, parent
        // and active state before the caller's action runs.
        if (!self || !farm) return;
        farm->mapType = WarManager::Instance()->MapType();
        farm->enterFromMain = false;
        farm->transform()->SetParent(self->transform(), false);
        farm->gameObject()->SetActive(true);
        if (then) then(farm);
    });
    // Outside the callback, so it runs for each request, whether or not a farm comes back.
    CounterHelper::PlayerDet("萝卜田", "战争", "", "", "", "");
}

void UI_War::OnFarmButtonDown() {
    OpenFarm(nullptr);
}

void UI_War::OnFarmButtonDownAutoOpenFood() {
    Fennick::LogMgr::LogNormal("UI_War OnFarmButtonDownAutoOpenFood");
    // From the open callback, so a farm whose template still loads opens the carrot too.
    OpenFarm([](UI_Farm* farm) { farm->OpenGrowupFood(); });
}

void UI_War::LockMap(bool locked) {
    if (mask_img) {
        // Raised when locking, so the blocker covers siblings added since the last walk. Unlocking
        // leaves the order alone.
        if (locked) mask_img->transform()->SetAsLastSibling();
        mask_img->SetActive(locked);
    }
    EnableScroll(!locked);
}

void UI_War::EnableScroll(bool enabled) {
    if (scrollrect) scrollrect->enabled(enabled);
}

void UI_War::BeginBattle(const std::string& key) {
    WarManager::Instance()->BeginBattle(key);
}
