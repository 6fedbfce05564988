/*
 * Builds the campaign map of the current level and keeps its tiles, clouds, widgets and marker in
 * step with the saved record. Init decides whether saved progress still fits the level file;
 * InitData then clears the old map, InitWar starts the GenerateMap coroutine, and that lays tiles
 * over several frames before CompleteBuild places what stands on them. Scene objects and record
 * entries meet through the key "row-column", which is also the tile's object name. Rows and
 * columns count from 1, and odd and even rows are staggered. The remaining methods answer
 * questions from the record, the scene or the level file, reveal tiles around the marker, and move
 * on to the next level.
 */
#include "warmap/WarManager.h"

#include <algorithm>
#include <cmath>

#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "cards/CardManager.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/BattleEnemyConfig.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/MD5Utils.h"
#include "data/MiracleConfig.h"
#include "data/PlayerData.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MainMissionManager.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "military/MilitaryPowerConfig.h"
#include "net/AccountManager.h"
#include "platform/Counter.h"
#include "social/RankListManager.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/Item_WarMiracle.h"
#include "warmap/UI_Area.h"
#include "warmap/UI_Enemy.h"
#include "warmap/UI_Food.h"
#include "warmap/UI_Mask.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/UI_Player.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarUtils.h"

namespace {

// "3-12" gives 3 and 12. Text that does not start with a number on both sides, or a number too
// large for int, makes stoi throw and gives none. stoi stops at the first character after the
// digits, so "3-12-4" also gives 3 and 12.
std::optional<std::pair<int, int>> WarKeyParts(const std::string& key) {
    const size_t at = key.find('-');
    if (key.empty() || at == std::string::npos) return std::nullopt;
    try {
        return std::make_pair(std::stoi(key.substr(0, at)), std::stoi(key.substr(at + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The position moves past the inserted text, so a replacement that contains the searched text,
// such as "waste" to "waste/", is not matched again without end. The searched text must not be
// empty, since an empty one is found at every position.
void WarReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
}

// Null when there is no UI manager or the map screen is not found, so callers test the result and
// the map logic runs on without a screen.
UI_War* WarScreen() {
    UIMgr* screens = UIMgr::HeldInstance();
    return screens ? screens->FindUI<UI_War>() : nullptr;
}

// An entry whose object is already gone is skipped; clearing afterwards keeps stale references out
// of the next build.
void WarDestroyAll(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (engine::Ref<engine::GameObject>& go : list)
        if (go) engine::Object::Destroy(go.get());
    list.clear();
}

}  // namespace

void WarManager::Awake() {
    MonoSingleton<WarManager>::Awake();
    finishInit = false;
    WarConfig = engine::Resources::Load<::WarConfig>(::WarConfig::AssetPath);
    // A default config stands in when the asset is absent, because AreaPosition is handed
    // *WarConfig without a null test.
    if (!WarConfig) WarConfig = std::make_shared<::WarConfig>();
}

// Looked up anew on each call and null without a GameManager. Code that resumes after a frame has
// to ask again instead of keeping an old pointer.
std::shared_ptr<WarData> WarManager::Record() const {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

engine::Transform* WarManager::MapContent() {
    if (UI_War* screen = WarScreen())
        if (screen->map_content) return screen->map_content->transform();
    // Without a map screen the map still builds, so the record is filled for the battles.
    if (!contentHolder) {
        contentHolder = engine::GameObject::Create("MapContent");
        contentHolder->transform()->SetParent(transform(), false);
    }
    return contentHolder->transform();
}

// Compares the digest of the level text with the one saved by the last finished build. An empty or
// different digest clears the progress, since saved keys may no longer match the tiles. A repeated
// call with an unchanged file only refreshes texts, unless forceInit asks for a rebuild; a changed
// file is rebuilt either way.
void WarManager::Init(bool forceInit) {
    std::shared_ptr<WarData> record = Record();
    if (!record) return;
    std::optional<std::string> text = WarLevelFile::LoadText(record->curWarLevel);
    if (!text) return;  // a missing level file builds no map and leaves the record
    const std::string digest = MD5Utils::GetMD5(*text, MD5Type::FromContent);
    bool changed = true;
    // Hex digits may be saved in either case, so both sides are lowered before the comparison. The
    // unsigned char parameter matters because tolower is undefined for negative char values.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    if (record->warConfigMD5.empty()) {
        record->ClearSaveData();
        record->isCompletedInit = false;
        GameManager::Save(true);
        Fennick::LogMgr::LogNormal("第一次进入战争地图");
    } else if (lower(record->warConfigMD5) != lower(digest)) {
        record->ClearSaveData();
        record->isCompletedInit = false;
        GameManager::Save(true);
        Fennick::LogMgr::LogNormal("地图配置文件有更新");
    } else {
        Fennick::LogMgr::LogNormal("地图配置文件没更新");
        changed = false;
    }
    if (firstInit && !forceInit) {
        // The screen is told here even when a rebuild follows; CompleteBuild then tells it a
        // second time.
        if (UI_War* screen = WarScreen()) screen->MapInitFinish();
        if (!changed) {
            RefreshLocalizedText();
            return;
        }
    }
    firstInit = true;
    // The order matters: InitData stops all coroutines of this object, so after InitWar it would
    // stop the very build that was just started.
    InitData();
    InitWar();
}

void WarManager::InitData() {
    CanSelect = true;
    pathQueue.clear();
    // A rebuild ends any walk with its tiles, so the map is unlocked here.
    if (UI_War* screen = WarScreen()) screen->LockMap(false);
    // A half-done GenerateMap must stop before its tiles go, or it would resume and write into the
    // emptied grid. It then cannot reset the building flag itself, so that happens here.
    StopAllCoroutines();
    building = false;
    for (auto& row : areaTrans)
        for (engine::Ref<engine::GameObject>& tile : row)
            if (tile) engine::Object::Destroy(tile.get());
    areaTrans.clear();
    for (auto* list : {&enemyList, &foodList, &foodTimeList, &foodDoubleList, &diamondMineList, &ironMineList,
                       &miracleList})
        WarDestroyAll(*list);
    // Once a build is done the clouds hang under the map content and no longer under their tiles,
    // so destroying the tiles does not remove them.
    for (auto& [key, cloud] : maskDict)
        if (cloud) engine::Object::Destroy(cloud.get());
    maskDict.clear();
    if (Player) engine::Object::Destroy(Player.get());
    Player = nullptr;
    // The segments are children of the tiles destroyed above, so dropping the references is
    // enough.
    outlineTrans.clear();
}

void WarManager::InitWar() {
    std::shared_ptr<WarData> record = Record();
    std::optional<std::string> text = record ? WarLevelFile::LoadText(record->curWarLevel) : std::nullopt;
    if (!text) return;
    if (UI_War* screen = WarScreen()) screen->SetScrollRect();
    // Set before the start: if the coroutine ran to its end inside the call, a later assignment
    // would mark a finished build as still running.
    building = true;
    StartCoroutine(GenerateMap(*text));
}

// The text is taken by value so that the coroutine owns it; the string in InitWar is gone by the
// time a later batch resumes.
engine::Routine WarManager::GenerateMap(std::string text) {
    std::shared_ptr<WarData> record = Record();
    const WarLevelFile file = WarLevelFile::Parse(text, WarLevelFile::Path(record ? record->curWarLevel : 0));
    // Kept as a member because ShowObject picks icons by it and GetPlayerGIFPath the marker's
    // animation, both after the parsed file may be gone.
    mapType = file.mapType;
    const int totalRow = file.TotalRow();
    const int totalColumn = file.TotalColumn();
    // The grid covers the largest row and column in the file. Positions the file does not list
    // stay empty references, which is why readers test each cell.
    areaTrans.assign(totalRow, std::vector<engine::Ref<engine::GameObject>>(totalColumn));
    // Tiles are spread over about three frames. A file of 92 lines with 90 tiles has a batch of
    // 30: the first pause comes after 30 tiles, the next after 31 more, and the last 29 follow
    // without one. With fewer than three lines the batch is 0 and nothing pauses.
    const int batch = file.lineCount / 3;
    int inBatch = 0;
    int limit = batch;
    lastBatchSize = 0;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const WarLevelLine& line = file.lines[i];
        GenerateArea(line.row, line.column, file.mapTypeText + "/" + line.tileId(), totalRow, totalColumn);
        ++inBatch;
        lastBatchSize = inBatch;
        if (batch > 0 && inBatch == limit && i + 1 < file.lines.size()) {
            co_yield engine::WaitForEndOfFrame();
            // the tile reached on resuming opens the next batch
            inBatch = 0;
            limit = batch + 1;
        }
    }
    building = false;
    // Frames may have passed since the start, so the record is fetched again before it is written.
    record = Record();
    if (!record) co_return;
    // Only missing keys are added, as false. Entries from an earlier session stay as they are, so
    // a rebuild of an unchanged level keeps occupied and revealed tiles.
    for (const auto& row : areaTrans)
        for (const engine::Ref<engine::GameObject>& tile : row)
            if (tile && !record->areaOccupyDict.contains(tile->name()))
                record->areaOccupyDict[tile->name()] = false;
    for (const auto& row : areaTrans)
        for (const engine::Ref<engine::GameObject>& tile : row)
            if (tile && !record->areaShowDict.contains(tile->name()))
                record->areaShowDict[tile->name()] = false;
    // Each cloud moves from its tile to the content, behind all tiles in sibling order, so no tile
    // comes after it. Tile and cloud then share a parent, so the tile's local position fits the
    // cloud too; it must be read before SetParent changes the parent.
    engine::Transform* content = MapContent();
    for (auto it = maskDict.end(); it != maskDict.begin();) {
        --it;
        if (!it->second) continue;
        engine::Transform* cloud = it->second->transform();
        const engine::Vector3 at = cloud->parent() ? cloud->parent()->localPosition() : engine::Vector3{};
        cloud->SetParent(content, false);
        cloud->localPosition(at);
        cloud->SetAsLastSibling();
    }
    // Objects are placed only now, since ShowObject looks up their tiles in the grid and
    // OccupyArea needs the tile's entry in the record.
    CompleteBuild(text, file);
}

// The id is the sprite path below the war folder, map type first, as in "2/" plus the tile id.
// IsHill searches this same path for its words.
void WarManager::GenerateArea(int row, int column, const std::string& id, int totalRow, int totalColumn) {
    engine::GameObject* tile = engine::PrefabLoader::Instantiate(kAreaTemplate, MapContent());
    if (!tile) return;
    const std::string key = std::to_string(row) + "-" + std::to_string(column);
    tile->name(key);
    // Each new tile goes in front of the earlier ones, so the first tile of the file ends up last
    // among the tiles.
    tile->transform()->SetAsFirstSibling();
    if (UI_Area* area = tile->GetComponent<UI_Area>()) area->SetAreaBg(id);
    if (auto* bg = tile->GetComponent<engine::Image>()) WarUtils::SetWarImage(bg);
    if (engine::Transform* mask = tile->transform()->Find("Mask_img")) {
        if (auto* img = mask->GetComponent<engine::Image>())
            img->sprite(engine::Resources::Load<engine::Sprite>("Sprites/War/Cloud" +
                                                                std::to_string(engine::Random::Range(1, 4))));
        // Indexed by tile key, so the cloud can still be found after GenerateMap has taken it out
        // of the tile.
        maskDict.insert_or_assign(key, engine::Ref<engine::GameObject>(mask->gameObject()));
    }
    if (engine::Transform* border = tile->transform()->Find("BorderOutline"))
        for (int i = 0; i < border->childCount(); ++i) {
            // Each border segment carries its tile's key as name; UpdateOutlineAreaShow reads the
            // owner of a segment from it.
            border->GetChild(i)->gameObject()->name(key);
            outlineTrans.emplace_back(border->GetChild(i)->gameObject());
        }
    tile->transform()->localPosition(AreaPosition(*WarConfig, row, column));
    if (row >= 1 && column >= 1 && row <= totalRow && column <= totalColumn)
        areaTrans[row - 1][column - 1] = tile;
    // The tag is the lasting mark of an unreachable tile: IsTerrain looks at nothing else, so a
    // tile without an "Env_img" child is no hill whatever its path says.
    if (engine::Transform* env = tile->transform()->Find("Env_img"))
        if (WarLevelFile::IsHill(id, row, column, totalRow, totalColumn)) env->gameObject()->tag("Hill");
}

// The six touching tiles of a staggered grid. For 3-4 the rows above and below give columns 3 and
// 4, for 4-4 they give columns 4 and 5. Nothing is clamped, so edge tiles yield places outside the
// map, for which GetArea returns null.
std::vector<std::pair<int, int>> WarManager::GetNeighbours(int row, int column) {
    if (row % 2 == 1)
        return {{row, column - 1}, {row, column + 1},     {row - 1, column - 1},
                {row - 1, column}, {row + 1, column - 1}, {row + 1, column}};
    return {{row, column - 1},     {row, column + 1}, {row - 1, column},
            {row - 1, column + 1}, {row + 1, column}, {row + 1, column + 1}};
}

// Odd and even rows start at their own x. With starts of 0 and 50 and a spacing of 100, column 3
// lies at x 200 in row 1 and at 250 in row 2. It needs no built tile, so IsAdjoinArea can measure
// with it at any time.
engine::Vector3 WarManager::AreaPosition(const ::WarConfig& c, int row, int column) {
    const float x0 = row % 2 == 1 ? c.row_initX[0] : c.row_initX[1];
    return {x0 + c.area_spaceX * static_cast<float>(column - 1),
            c.initY + c.area_spaceY * static_cast<float>(row - 1), 0};
}

// `file` is `text` as the tiles were built from it, parsed once for the whole build.
void WarManager::CompleteBuild(const std::string& text, const WarLevelFile& file) {
    std::shared_ptr<WarData> record = Record();
    if (!record) return;
    // Set before the counts below are asked for: until then GetRemainEnemyCount answers from the
    // record and not from the widgets.
    finishInit = true;
    // Read before the flag is set further down. It decides whether the objects come from the level
    // file or from the saved record.
    const bool firstBuild = !record->isCompletedInit;
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && config->haveEnemy) GenerateEnemy(firstBuild, file);
    GenerateFood(firstBuild);
    GenerateFoodTime(firstBuild, file);
    GenerateFoodDouble(firstBuild, file);
    GenerateDiamondMine(firstBuild, file);
    GenerateIronMine(firstBuild, file);
    GenerateMiracle(firstBuild, file);
    GeneratePlayer();
    record->isCompletedInit = true;
    if (UI_War* screen = WarScreen()) {
        screen->UpdateOccupyInfo();
        screen->UpdateLevelText();
        screen->UpdateEnemyInfoText();
        screen->UpdateVillageInfoText();
        screen->UpdateResInfoText();
        screen->UpdateMiracleInfoText();
    }
    // Arrows point at what is left to collect, so they wait until no enemy remains.
    if (GetRemainEnemyCount() > 0)
        HideResArrow();
    else if (!showArrow)
        ShowResArrow();
    if (config && record->curWarLevel < config->openWarLevel) IsPassLevel();
    // The digest is stored only after everything is placed. If a build for a new or changed file
    // is cut short, the old digest remains and the next Init starts that level afresh instead of
    // trusting half a record.
    record->warConfigMD5 = MD5Utils::GetMD5(text, MD5Type::FromContent);
    GameManager::Save(true);
    if (UI_War* screen = WarScreen()) screen->MapInitFinish();
}

// The first build copies the enemies of the file into the record; later builds read the record
// alone, so an enemy taken out of it does not return. CompleteBuild has already made sure that
// there is a record.
void WarManager::GenerateEnemy(bool firstBuild, const WarLevelFile& file) {
    std::shared_ptr<WarData> record = Record();
    if (firstBuild) {
        for (const WarLevelLine& line : file.lines) {
            if (line.tag() != "enemy") continue;
            // Stored before the widget is made, because ShowObject takes the power text and the
            // picture from this entry.
            record->enemyTransDict[line.Key()] = WarLevelFile::EnemyValue(line);
            ShowObject(ObjectType::Enemy, line.row, line.column);
        }
        // The number at the start of the level; later builds leave it alone, so it does not shrink
        // along with the dictionary.
        record->enemyCount = static_cast<int>(record->enemyTransDict.size());
        GameManager::Save(true);
        return;
    }
    for (const auto& [key, value] : record->enemyTransDict)
        if (auto rc = WarKeyParts(key)) ShowObject(ObjectType::Enemy, rc->first, rc->second);
}

// One routine for five kinds of object. On the first build it scans the file for the kind's tag
// and fills the matching container of the record; afterwards it recreates only what the record
// still holds. Kinds outside the switch end up with no keys and show nothing.
void WarManager::GenerateSimple(ObjectType kind, bool firstBuild, const WarLevelFile& file) {
    std::shared_ptr<WarData> record = Record();
    std::vector<std::string> keys;
    if (firstBuild) {
        for (const WarLevelLine& line : file.lines) {
            const std::string& tag = line.tag();
            if (tag.empty()) continue;
            const std::string key = line.Key();
            // Only the branches for foodTime, diamond and iron use the number, and Parse has
            // dropped lines of those tags whose count is not numeric.
            const int count = std::atoi(line.Field(5).c_str());
            if (kind == ObjectType::FoodTime && tag == "foodTime") {
                record->foodTimeDict[key] = count;
            } else if (kind == ObjectType::FoodDouble && tag == "foodDouble") {
                record->foodDoubleTransList.push_back(key);
            } else if (kind == ObjectType::DiamondMine && tag == "diamond") {
                record->diamondMineTransDict[key] = count;
            } else if (kind == ObjectType::IronMine && tag == "iron") {
                record->ironMineTransDict[key] = count;
            } else if (kind == ObjectType::Miracle && tag.find("miracle") != std::string::npos) {
                // The fallback of 0 is not reached for parsed lines, since Parse drops miracle
                // tags without a numeric id.
                record->miracleTransDict[key] = WarLevelFile::MiracleId(tag).value_or(0);
            } else {
                // Lines with another tag leave here, so the widget is made only for a line that
                // was just recorded.
                continue;
            }
            ShowObject(kind, line.row, line.column);
        }
        return;
    }
    // The keys are copied out first, so no loop runs over the record's containers while ShowObject
    // works with the same record.
    switch (kind) {
        case ObjectType::FoodTime:
            for (const auto& [key, v] : record->foodTimeDict) keys.push_back(key);
            break;
        case ObjectType::FoodDouble:
            keys = record->foodDoubleTransList;
            break;
        case ObjectType::DiamondMine:
            for (const auto& [key, v] : record->diamondMineTransDict) keys.push_back(key);
            break;
        case ObjectType::IronMine:
            for (const auto& [key, v] : record->ironMineTransDict) keys.push_back(key);
            break;
        case ObjectType::Miracle:
            for (const auto& [key, v] : record->miracleTransDict) keys.push_back(key);
            break;
        default:
            break;
    }
    for (const std::string& key : keys)
        if (auto rc = WarKeyParts(key)) ShowObject(kind, rc->first, rc->second);
}

// Works in two steps: the first switch picks the prefab and the list that tracks the widget, the
// second fills in what the kind needs. It returns null, with nothing tracked, for an unknown kind,
// a place without a tile or a failed prefab. Labels come from the record, so callers must write
// the entry first. foodTag and coinCarrotIndex matter only for Food.
engine::GameObject* WarManager::ShowObject(ObjectType kind, int row, int column, const std::string& foodTag,
                                           int coinCarrotIndex) {
    const char* path = nullptr;
    std::vector<engine::Ref<engine::GameObject>>* list = nullptr;
    switch (kind) {
        case ObjectType::Food:
            path = "Prefabs/UI/UI_Food", list = &foodList;
            break;
        case ObjectType::FoodTime:
            path = "Prefabs/UI/UI_FoodTime", list = &foodTimeList;
            break;
        case ObjectType::FoodDouble:
            path = "Prefabs/UI/UI_FoodDouble", list = &foodDoubleList;
            break;
        case ObjectType::DiamondMine:
            path = "Prefabs/UI/UI_DiamondMine", list = &diamondMineList;
            break;
        case ObjectType::IronMine:
            path = "Prefabs/UI/UI_IronMine", list = &ironMineList;
            break;
        case ObjectType::Enemy:
            path = "Prefabs/UI/UI_Enemy", list = &enemyList;
            break;
        case ObjectType::Miracle:
            path = "Prefabs/UI/UI_WarMiracle", list = &miracleList;
            break;
        default:
            return nullptr;
    }
    engine::GameObject* area = GetArea(row, column);
    if (!area) return nullptr;
    engine::GameObject* obj = engine::PrefabLoader::Instantiate(path, area->transform());
    if (!obj) return nullptr;
    // Names the widget after its prefab, for example "UI_Enemy(Clone)", so it can be looked up
    // below its tile by a fixed name, as AreaChild does.
    obj->name(std::string(path).substr(std::string("Prefabs/UI/").size()) + "(Clone)");
    obj->transform()->SetSiblingIndex(1);
    obj->transform()->localPosition({0, 0, 0});
    // The list tracks the widget for InitData, the arrow methods and the remaining counts.
    list->emplace_back(obj);
    std::shared_ptr<WarData> record = Record();
    const std::string key = std::to_string(row) + "-" + std::to_string(column);
    engine::Text* text = nullptr;
    if (engine::Transform* t = obj->transform()->Find("Text")) text = t->GetComponent<engine::Text>();
    engine::Image* icon = nullptr;
    if (engine::Transform* t = obj->transform()->Find("Icon")) icon = t->GetComponent<engine::Image>();
    switch (kind) {
        case ObjectType::Food: {
            obj->tag(foodTag);
            if (auto* food = obj->GetComponent<UI_Food>()) food->Init(coinCarrotIndex, mapType, false);
            const std::string number = std::to_string(coinCarrotIndex);
            // An existing entry is left untouched, so rebuilding the map does not reset a harvest
            // state already saved.
            if (record && !record->havestStateInEpoch2.contains(number)) {
                record->havestStateInEpoch2[number] = false;
                GameManager::Save(true);
            }
            break;
        }
        case ObjectType::FoodTime:
            obj->tag("FoodTime");
            // The stored number is divided by 60 for a label in minutes: 600 reads as 10.
            if (text && record && record->foodTimeDict.contains(key))
                text->text(LocalizationHelper::GetWord("x分钟收益", record->foodTimeDict[key] / 60));
            if (icon)
                icon->sprite(engine::Resources::Load<engine::Sprite>(WarUtils::GetVallageIcon(mapType)));
            break;
        case ObjectType::FoodDouble:
            obj->tag("FoodDouble");
            if (text) text->text(LocalizationHelper::GetWord("全体收益加倍"));
            if (icon)
                icon->sprite(engine::Resources::Load<engine::Sprite>(WarUtils::GetVallageIcon(mapType)));
            break;
        case ObjectType::DiamondMine:
            obj->tag("DiamondMine");
            break;
        case ObjectType::IronMine:
            obj->tag("IronMine");
            if (icon)
                icon->sprite(engine::Resources::Load<engine::Sprite>(WarUtils::GetIronMineTimeIcon(mapType)));
            break;
        case ObjectType::Enemy: {
            // Without an entry the widget stays on the tile but gets no text, position or picture.
            if (!record || !record->enemyTransDict.contains(key)) break;
            const std::string value = record->enemyTransDict[key];
            if (text) text->text(EnemyPowerText(value));
            std::optional<EnemyValue> enemy = ParseEnemyValue(value);
            if (auto* widget = obj->GetComponent<UI_Enemy>()) {
                widget->Position = {row, column};
                if (enemy) widget->EnemyGroup(enemy->group);
            }
            // A value that cannot be parsed takes the same path as an unknown group: a warning is
            // logged and the widget remains without its picture.
            auto configs = enemy ? AssetsManager::Instance()->FindBattleEnemy(enemy->group) : nullptr;
            if (!configs) {
                Fennick::LogMgr::LogWaring("敌人配置文件不存在：" + key + "-" +
                                           (enemy ? enemy->group : value));
                break;
            }
            if (engine::Transform* t = obj->transform()->Find("Enemy_img"))
                if (auto* img = t->GetComponent<engine::Image>()) {
                    img->sprite(engine::Resources::Load<engine::Sprite>(
                        "Sprites/War/" + configs->enemyIconName + "_" +
                        std::to_string(engine::Random::Range(1, 3))));
                    // Sized only when a sprite was found, since the native size is that of the
                    // sprite.
                    if (img->sprite()) img->SetNativeSize();
                }
            break;
        }
        case ObjectType::Miracle:
            if (record && record->miracleTransDict.contains(key))
                SetMiracleName(obj, record->miracleTransDict[key]);
            break;
        default:
            break;
    }
    return obj;
}

void WarManager::GeneratePlayer() {
    std::shared_ptr<WarData> record = Record();
    if (!record) return;
    // The saved place is checked against the built grid: a malformed key or one off this map
    // leaves the level without a marker, and the error names it.
    std::optional<std::pair<int, int>> rc = WarKeyParts(record->curArea);
    engine::GameObject* tile = rc ? GetArea(rc->first, rc->second) : nullptr;
    if (!tile) {
        Fennick::LogMgr::LogError("WarManager: the marker's tile " + record->curArea + " is not on the map");
        return;
    }
    engine::GameObject* marker = engine::PrefabLoader::Instantiate("Prefabs/UI/UI_Player", MapContent());
    if (!marker) return;
    marker->transform()->localPosition(tile->transform()->localPosition());
    // Player must be set before SetPlayerCurArea, which hands the tile to the marker through this
    // member.
    Player = marker;
    SetPlayerCurArea(rc->first, rc->second);
    // Marks the starting tile as occupied and lifts the clouds around it. After a rebuild this is
    // also what hides the new clouds over tiles revealed earlier.
    OccupyArea(rc->first, rc->second);
    marker->transform()->SetAsLastSibling();
    SetPlayerLayer();
}

// The miracle widget's name and icon.
void WarManager::SetMiracleName(engine::GameObject* obj, int miracleId) const {
    if (auto* item = obj ? obj->GetComponent<Item_WarMiracle>() : nullptr) item->Set(miracleId);
}

// Runs when Init finds the standing map still valid, so texts follow a language change without a
// rebuild. An exception is logged here and does not reach Init.
void WarManager::RefreshLocalizedText() {
    try {
        std::shared_ptr<WarData> r = Record();
        for (engine::Ref<engine::GameObject>& obj : miracleList) {
            if (!obj || !r || !obj->transform()->parent()) continue;
            if (auto* item = obj->GetComponent<Item_WarMiracle>()) item->RefreshMiracleName();
        }
        for (engine::Ref<engine::GameObject>& obj : foodDoubleList)
            if (obj)
                if (engine::Transform* t = obj->transform()->Find("Text"))
                    if (auto* text = t->GetComponent<engine::Text>())
                        text->text(LocalizationHelper::GetWord("全体收益加倍"));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("WarManager RefreshLocalizedText: ") + e.what());
    }
}

// This and the totals below read the level file and not the scene, so they also work before a
// build and do not fall as objects are taken. Each call loads and parses the file again, so avoid
// them in loops. Without a record or file they give 0.
int WarManager::GetTotalRow() const {
    std::shared_ptr<WarData> r = Record();
    auto f = r ? WarLevelFile::Load(r->curWarLevel) : std::nullopt;
    return f ? f->TotalRow() : 0;
}
int WarManager::GetTotalCloumn() const {
    std::shared_ptr<WarData> r = Record();
    auto f = r ? WarLevelFile::Load(r->curWarLevel) : std::nullopt;
    return f ? f->TotalColumn() : 0;
}
int WarManager::GetTotalEnemyCount() const {
    std::shared_ptr<WarData> r = Record();
    auto f = r ? WarLevelFile::Load(r->curWarLevel) : std::nullopt;
    return f ? f->CountTag("enemy") : 0;
}
int WarManager::GetTotalVillageCount() const {
    std::shared_ptr<WarData> r = Record();
    auto f = r ? WarLevelFile::Load(r->curWarLevel) : std::nullopt;
    return f ? f->CountTag("foodTime") + f->CountTag("foodDouble") : 0;
}
int WarManager::GetTotalResCount() const {
    std::shared_ptr<WarData> r = Record();
    auto f = r ? WarLevelFile::Load(r->curWarLevel) : std::nullopt;
    return f ? f->CountTag("diamond") + f->CountTag("iron") : 0;
}
int WarManager::GetTotalMiracleCount() const {
    std::shared_ptr<WarData> r = Record();
    auto f = r ? WarLevelFile::Load(r->curWarLevel) : std::nullopt;
    // Searched by part because a miracle tag carries its id, as in "miracle_3", and an exact match
    // would miss it.
    return f ? f->CountTagContaining("miracle") : 0;
}

namespace {

// A missing sprite is logged with its full path and comes back as null; only the wording of the
// warning differs between the two callers.
std::shared_ptr<engine::Sprite> WarSprite(const std::string& id, const char* missing) {
    const std::string path = "Sprites/War/" + id;
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) Fennick::LogMgr::LogWaring(std::string(missing) + path);
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> WarManager::GetAreaSprte(const std::string& id) {
    return WarSprite(id, "区域的背景不存在：");
}

std::shared_ptr<engine::Sprite> WarManager::GetEnvSprte(const std::string& id) {
    return WarSprite(id, "环境的背景不存在：");
}

// Turns places counted from 1 into indexes from 0, so 1-1 is cell [0][0]. Null for a place outside
// the grid, for a gap in the level and for a destroyed tile.
engine::GameObject* WarManager::GetArea(int row, int column) const {
    if (row < 1 || column < 1 || row > static_cast<int>(areaTrans.size())) return nullptr;
    const auto& cells = areaTrans[row - 1];
    if (column > static_cast<int>(cells.size())) return nullptr;
    return cells[column - 1].get();
}

bool WarManager::IsTerrain(engine::GameObject* area) const {
    engine::Transform* env = area ? area->transform()->Find("Env_img") : nullptr;
    return env && env->gameObject()->CompareTag("Hill");
}

// Hills are left out because they cannot be entered, so this is the number of tiles that can be
// occupied.
int WarManager::GetToalAreaCount() const {
    int n = 0;
    for (const auto& row : areaTrans)
        for (const engine::Ref<engine::GameObject>& tile : row)
            if (tile && !IsTerrain(tile.get())) ++n;
    return n;
}

// Counts the entries that are true, not the size of the dictionary: GenerateMap adds an entry for
// every tile, occupied or not.
int WarManager::GetTotalOccupyCount() const {
    std::shared_ptr<WarData> r = Record();
    if (!r) return 0;
    return static_cast<int>(std::count_if(r->areaOccupyDict.begin(), r->areaOccupyDict.end(),
                                          [](const auto& e) { return e.second; }));
}

std::string WarManager::GetPlayerCurArea() const {
    std::shared_ptr<WarData> r = Record();
    return r ? r->curArea : std::string();
}

// The record changes and is saved even when no marker or tile exists. GeneratePlayer and movement
// can therefore share it.
void WarManager::SetPlayerCurArea(int row, int column) {
    std::shared_ptr<WarData> r = Record();
    if (!r) return;
    r->curArea = std::to_string(row) + "-" + std::to_string(column);
    if (UI_Player* marker = Player ? Player->GetComponent<UI_Player>() : nullptr)
        if (engine::GameObject* tile = GetArea(row, column)) marker->CurArea = tile->transform();
    GameManager::Save(true);
    // Every step lands here: the view keeps to the marker, so its next tiles stay where a tap
    // reaches them.
    if (UI_War* screen = WarScreen()) screen->ScrollToMarker();
}

// Puts the marker directly after its own tile in sibling order, so tiles further on come after it.
// When the tile is unknown or hangs under another parent, the indexes cannot be compared and the
// marker simply goes last.
void WarManager::SetPlayerLayer() {
    if (!Player) return;
    engine::Transform* content = Player->transform()->parent();
    std::optional<std::pair<int, int>> rc = WarKeyParts(GetPlayerCurArea());
    engine::GameObject* tile = rc ? GetArea(rc->first, rc->second) : nullptr;
    if (!content || !tile || tile->transform()->parent() != content) {
        Player->transform()->SetAsLastSibling();
        return;
    }
    Player->transform()->SetSiblingIndex(tile->transform()->GetSiblingIndex() + 1);
}

std::string WarManager::GetPlayerGIFPath(bool isIdle) const {
    // Map type 5 uses one animation for standing and moving, so isIdle has no effect there.
    if (mapType == 5) return "NewGIF/War/player_swim";
    return isIdle ? "NewGIF/War/player_idle" : "NewGIF/War/player_walk";
}

// Answers from the record, not from the widgets. The order of the tests is the priority: a key
// found both as a miracle and as an enemy is reported as a miracle.
ObjectType WarManager::GetObjectType(int row, int column) const {
    std::shared_ptr<WarData> r = Record();
    if (!r) return ObjectType::Null;
    const std::string key = std::to_string(row) + "-" + std::to_string(column);
    if (r->miracleTransDict.contains(key)) return ObjectType::Miracle;
    if (r->enemyTransDict.contains(key)) return ObjectType::Enemy;
    if (std::find(r->foodTransList.begin(), r->foodTransList.end(), key) != r->foodTransList.end())
        return ObjectType::Food;
    if (r->foodTimeDict.contains(key)) return ObjectType::FoodTime;
    if (std::find(r->foodDoubleTransList.begin(), r->foodDoubleTransList.end(), key) !=
        r->foodDoubleTransList.end())
        return ObjectType::FoodDouble;
    if (r->diamondMineTransDict.contains(key)) return ObjectType::DiamondMine;
    if (r->ironMineTransDict.contains(key)) return ObjectType::IronMine;
    return ObjectType::Null;
}

engine::GameObject* WarManager::AreaChild(int row, int column, const std::string& name) const {
    engine::GameObject* area = GetArea(row, column);
    engine::Transform* child = area ? area->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// True only for a cloud that exists and is switched off. A tile without a known cloud counts as
// still covered.
bool WarManager::UnlockMask(int row, int column) const {
    auto it = maskDict.find(std::to_string(row) + "-" + std::to_string(column));
    return it != maskDict.end() && it->second && !it->second->activeSelf();
}

// Takes apart "group-level-scene-rate", where the rate may hold a minus of its own.
// "g1-12-waste-1E-5" becomes "g1-12-waste-1e&5", splits into four parts, and the "&" turns back
// into "-" to give the rate 1e-5. No group, and no scene but "waste", may end in "e", or its
// separator would be taken for an exponent.
std::optional<WarManager::EnemyValue> WarManager::ParseEnemyValue(const std::string& value) {
    std::string s = value;
    WarReplaceAll(s, "E-", "e&");
    // The slash keeps the final "e" of "waste" away from the separator, so the "e-" step passes
    // over "waste/-"; the last step removes it again. Reordering these four lines breaks values
    // with that scene.
    WarReplaceAll(s, "waste", "waste/");
    WarReplaceAll(s, "e-", "e&");
    WarReplaceAll(s, "waste/", "waste");
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = s.find('-', start)) != std::string::npos; start = at + 1)
        parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    // Group, level and scene are required. A value without a rate is accepted and keeps the
    // default of EnemyValue.
    if (parts.size() < 3) return std::nullopt;
    EnemyValue out;
    out.group = parts[0];
    try {
        out.level = std::stoi(parts[1]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    out.scene = parts[2];
    if (parts.size() > 3) {
        std::string rate = parts[3];
        std::replace(rate.begin(), rate.end(), '&', '-');
        out.rate = BigNumber::Parse(rate);
    }
    return out;
}

// The shown power is level power times epoch times 100 times the enemy's rate: 2.5 at epoch 2 with
// rate 3 gives 1500. Without player data the epoch counts as 1, without a table the power is 0,
// and a value that cannot be parsed gives an empty text.
std::string WarManager::EnemyPowerText(const std::string& enemyValue) {
    std::optional<EnemyValue> enemy = ParseEnemyValue(enemyValue);
    if (!enemy) return {};
    auto configs = ConfigManager::Instance();
    std::shared_ptr<MilitaryPowerConfig> table = configs ? configs->militaryPowerConfig : nullptr;
    if (!table) table = engine::Resources::Load<MilitaryPowerConfig>(MilitaryPowerConfig::AssetPath);
    GameManager* root = GameManager::Instance();
    const int epoch = root && root->getPlayerData() ? root->getPlayerData()->epoch : 1;
    const double p = table ? table->GetLevelPower(enemy->level) * epoch * 100 : 0;
    const BigNumber power = BigNumber(p) * enemy->rate;
    return LocalizationHelper::GetWord("战力:{0}", Utils::GetNumberString(power, 1));
}

// Rewrites the labels of standing enemies, for instance after the epoch in the formula has
// changed. The key comes from the name of the parent tile, so widgets must stay directly under
// their tile.
void WarManager::UpdateEnemyPower() {
    std::shared_ptr<WarData> r = Record();
    if (!r) return;
    for (engine::Ref<engine::GameObject>& obj : enemyList) {
        if (!obj || !obj->transform()->parent()) continue;
        const std::string key = obj->transform()->parent()->gameObject()->name();
        if (!r->enemyTransDict.contains(key)) continue;
        if (engine::Transform* t = obj->transform()->Find("Text"))
            if (auto* text = t->GetComponent<engine::Text>())
                text->text(EnemyPowerText(r->enemyTransDict[key]));
    }
}

// Adds the first coefficient of each effect that lists the mine type among its targets: matching
// effects of 10 and 5 give 15. Effects without coefficients are passed over, and no match gives 0.
double WarManager::GetAdditionRate(int mineType) const {
    double sum = 0;
    for (const AdditionData& a :
         CardManager::Instance()->GetAdditionList(EffectType::地图上获得的x增加百分之y))
        for (int target : a.fixedCoe)
            if (target == mineType && !a.coe.empty()) sum += a.coe[0];
    return sum;
}

void WarManager::OccupyArea(int row, int column) {
    std::shared_ptr<WarData> r = Record();
    if (!r) return;
    const std::string key = std::to_string(row) + "-" + std::to_string(column);
    auto it = r->areaOccupyDict.find(key);
    // A tile unknown to the record is not added here, and nothing around it is revealed.
    if (it == r->areaOccupyDict.end()) {
        Fennick::LogMgr::LogNormal("区域字典中没有当前区域");
        return;
    }
    if (!it->second) {
        it->second = true;
        if (UI_War* screen = WarScreen()) screen->UpdateOccupyInfo();
    }
    // Runs even when the tile was occupied before, since the marker may have come back from
    // elsewhere and fresh clouds may cover tiles already revealed.
    UpdateAroundAreaShow();
}

// Straight-line distance between tile centres, measured from the marker's place in the record. The
// marker's own tile has distance 0 and so counts as adjoining. An unreadable place makes every
// answer false.
bool WarManager::IsAdjoinArea(int row, int column, float distance) const {
    std::optional<std::pair<int, int>> rc = WarKeyParts(GetPlayerCurArea());
    if (!rc) return false;
    const engine::Vector3 a = AreaPosition(*WarConfig, rc->first, rc->second);
    const engine::Vector3 b = AreaPosition(*WarConfig, row, column);
    return std::hypot(a.x - b.x, a.y - b.y) <= distance;
}

// Brings the clouds in line with the record in two passes. The first hides clouds of tiles already
// shown, at once; the second finds tiles that have just become visible, through occupation or
// nearness to the marker, and lets their clouds fade. Because the flag is set together with the
// fade, a tile fades only once.
void WarManager::UpdateAroundAreaShow() {
    std::shared_ptr<WarData> r = Record();
    if (!r) return;
    auto hide = [this](const std::string& key) {
        auto m = maskDict.find(key);
        if (m != maskDict.end() && m->second) m->second->SetActive(false);
    };
    // A newly revealed tile's cloud fades out.
    auto reveal = [this, &hide](const std::string& key) {
        auto m = maskDict.find(key);
        UI_Mask* cloud = m != maskDict.end() && m->second ? m->second->GetComponent<UI_Mask>() : nullptr;
        if (cloud)
            cloud->UpdateMaskImageShow(false);
        else
            hide(key);
    };
    // Malformed keys are gathered and erased after the loop, since erasing from the dictionary
    // being walked would invalidate the iteration.
    std::vector<std::string> invalid;
    for (const auto& [key, shown] : r->areaShowDict) {
        if (!WarKeyParts(key)) {
            Fennick::LogMgr::LogError("UpdateAroundAreaShow  areaShowDict:" + key);
            invalid.push_back(key);
            continue;
        }
        if (shown) hide(key);
    }
    for (const std::string& key : invalid) r->areaShowDict.erase(key);
    invalid.clear();
    for (const auto& [key, occupied] : r->areaOccupyDict) {
        std::optional<std::pair<int, int>> rc = WarKeyParts(key);
        if (!rc) {
            Fennick::LogMgr::LogError("UpdateAroundAreaShow areaOccupyDict:" + key);
            invalid.push_back(key);
            continue;
        }
        auto shown = r->areaShowDict.find(key);
        if (occupied) {
            if (shown == r->areaShowDict.end() || !shown->second) {
                // Inserting is fine at this point: the loop walks areaOccupyDict, while the new
                // entry goes into areaShowDict.
                r->areaShowDict[key] = true;
                reveal(key);
            }
        } else if (shown != r->areaShowDict.end() && !shown->second &&
                   IsAdjoinArea(rc->first, rc->second, WarConfig->showRadius)) {
            // Only the visible flag is set; the tile stays unoccupied until OccupyArea marks it.
            shown->second = true;
            reveal(key);
        }
    }
    for (const std::string& key : invalid) r->areaOccupyDict.erase(key);
}

// Draws the border around the occupied land as a whole. Neighbouring tiles each own a segment on
// their shared edge; where both tiles are occupied the pair is hidden, while an edge of the
// marker's tile without such a partner is shown. The visible segments are kept in the record, so
// the border can be restored after a rebuild.
void WarManager::UpdateOutlineAreaShow() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> r = Record();
    if ((root && root->LowQualityMark) || !r || !WarConfig) return;
    engine::Transform* content = MapContent();
    std::vector<engine::Transform*> collected;
    for (const auto& [key, occupied] : r->areaOccupyDict) {
        std::optional<std::pair<int, int>> rc = WarKeyParts(key);
        engine::GameObject* tile = rc ? GetArea(rc->first, rc->second) : nullptr;
        if (!tile) continue;
        // Occupied tiles move close to the end of the sibling order, so their borders are not
        // covered by ordinary tiles; max keeps the index from going below 0.
        if (occupied) tile->transform()->SetSiblingIndex(std::max(0, content->childCount() - 2));
        // Only tiles within one step of the marker are collected, because no others can share an
        // edge with its tile.
        if (!IsAdjoinArea(rc->first, rc->second, WarConfig->moveRadius) || IsTerrain(tile)) continue;
        if (engine::Transform* border = tile->transform()->Find("BorderOutline"))
            for (int i = 0; i < border->childCount(); ++i) collected.push_back(border->GetChild(i));
    }
    std::optional<std::pair<int, int>> at = WarKeyParts(r->curArea);
    engine::GameObject* own = at ? GetArea(at->first, at->second) : nullptr;
    engine::Transform* ownBorder = own ? own->transform()->Find("BorderOutline") : nullptr;
    auto drop = [&r](const std::string& entry) { std::erase(r->areaOutlineList, entry); };
    for (int k = 0; ownBorder && k < ownBorder->childCount(); ++k) {
        engine::Transform* segment = ownBorder->GetChild(k);
        const std::string entry = r->curArea + "-" + std::to_string(k);
        engine::Transform* match = nullptr;
        for (engine::Transform* other : collected) {
            if (other == segment) continue;
            // The segment's name is its tile's key, given in GenerateArea, so the owner is known
            // without climbing the hierarchy.
            const std::string& owner = other->gameObject()->name();
            auto occupied = r->areaOccupyDict.find(owner);
            if (occupied == r->areaOccupyDict.end() || !occupied->second) continue;
            // Segments of one shared edge lie at nearly the same spot, so closeness replaces exact
            // equality, which rounding would spoil.
            if ((other->position() - segment->position()).magnitude() < 0.2f) {
                match = other;
                break;
            }
        }
        if (match) {
            segment->gameObject()->SetActive(false);
            match->gameObject()->SetActive(false);
            drop(entry);
            // Entries read "row-column-segment". The partner was saved as visible when its own
            // tile was visited, so its entry has to go too, or the loop below would switch it on
            // again.
            drop(match->gameObject()->name() + "-" + std::to_string(match->GetSiblingIndex()));
        } else {
            segment->gameObject()->SetActive(true);
            if (std::find(r->areaOutlineList.begin(), r->areaOutlineList.end(), entry) ==
                r->areaOutlineList.end())
                r->areaOutlineList.push_back(entry);
        }
    }
    // Switches on the whole saved border, not just the part near the marker. "3-4-2" is cut at its
    // last "-" into tile "3-4" and segment 2; entries whose tile or segment does not exist are
    // passed over.
    for (const std::string& entry : r->areaOutlineList) {
        const size_t cut = entry.rfind('-');
        std::optional<std::pair<int, int>> rc =
            cut == std::string::npos ? std::nullopt : WarKeyParts(entry.substr(0, cut));
        engine::GameObject* tile = rc ? GetArea(rc->first, rc->second) : nullptr;
        engine::Transform* border = tile ? tile->transform()->Find("BorderOutline") : nullptr;
        const int k = std::atoi(entry.substr(cut + 1).c_str());
        if (border && k >= 0 && k < border->childCount()) border->GetChild(k)->gameObject()->SetActive(true);
    }
}

// Signs mark the tiles a step can reach: within the move radius of the marker's tile, not that
// tile itself and not a hill. No flow asks for them yet.
void WarManager::UpdateSignImageShow() {
    if (!WarConfig) return;
    const std::string own = GetPlayerCurArea();
    for (size_t row = 0; row < areaTrans.size(); ++row) {
        for (size_t column = 0; column < areaTrans[row].size(); ++column) {
            engine::GameObject* tile = areaTrans[row][column].get();
            UI_Area* area = tile ? tile->GetComponent<UI_Area>() : nullptr;
            if (!area) continue;
            const int r = static_cast<int>(row) + 1, c = static_cast<int>(column) + 1;
            const std::string key = std::to_string(r) + "-" + std::to_string(c);
            const bool reachable =
                key != own && IsAdjoinArea(r, c, WarConfig->moveRadius) && !IsTerrain(tile);
            area->UpdateSignImageShow(reachable);
        }
    }
}

// Goes by the tags that ShowObject gave the widgets, so mines, miracles and enemies come back as
// Null.
ObjectType WarManager::GetCurAreaFoodType(engine::GameObject* obj) const {
    if (!obj) return ObjectType::Null;
    const std::string& tag = obj->tag();
    if (tag == "Food1" || tag == "Food2" || tag == "Food3") return ObjectType::Food;
    if (tag == "FoodTime") return ObjectType::FoodTime;
    if (tag == "FoodDouble") return ObjectType::FoodDouble;
    return ObjectType::Null;
}

// The lists keep their entries when an object is destroyed, so the size would count too many; only
// references that still hold an object are counted.
int WarManager::LiveCount(const std::vector<engine::Ref<engine::GameObject>>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& go) { return static_cast<bool>(go); }));
}

int WarManager::GetRemainEnemyCount() const {
    // While no built map stands (before the first build, during a rebuild, or once its screen
    // went with a scene) the record's enemies are the ones left.
    bool stands = finishInit && !building;
    if (stands) {
        // The flags alone do not show that the tiles still exist, so the grid is searched for at
        // least one live tile. Without this, empty widget lists would read as a level with no
        // enemies left.
        stands = false;
        for (const auto& row : areaTrans)
            for (const engine::Ref<engine::GameObject>& tile : row)
                stands = stands || static_cast<bool>(tile);
    }
    if (!stands) {
        std::shared_ptr<WarData> r = Record();
        return r ? static_cast<int>(r->enemyTransDict.size()) : 0;
    }
    return LiveCount(enemyList);
}
// Counts standing widgets only, with no fallback to the record as for enemies, so before a build
// the result is 0. The same holds for the next two counts.
int WarManager::GetRemainVillageCount() const {
    return LiveCount(foodTimeList) + LiveCount(foodDoubleList);
}
int WarManager::GetRemainResCount() const {
    return LiveCount(diamondMineList) + LiveCount(ironMineList);
}
int WarManager::GetRemainMiracleCount() const {
    return LiveCount(miracleList);
}

void WarManager::ShowResArrow() {
    // Remembered so that CompleteBuild does not ask for the arrows again.
    showArrow = true;
    for (auto* list : {&foodTimeList, &foodDoubleList, &miracleList, &diamondMineList, &ironMineList})
        for (engine::Ref<engine::GameObject>& obj : *list)
            if (obj)
                if (engine::Transform* arrow = obj->transform()->Find("Arrow_img"))
                    arrow->gameObject()->SetActive(true);
}

void WarManager::HideResArrow() {
    showArrow = false;
    for (auto* list : {&foodTimeList, &foodDoubleList, &miracleList, &diamondMineList, &ironMineList})
        for (engine::Ref<engine::GameObject>& obj : *list)
            if (obj)
                if (engine::Transform* arrow = obj->transform()->Find("Arrow_img"))
                    arrow->gameObject()->SetActive(false);
}

// More than a question: each call that finds the level empty also opens the pass popup and plays
// the sound. Call it only where that is wanted.
bool WarManager::IsPassLevel() {
    if (GetRemainEnemyCount() + GetRemainVillageCount() + GetRemainResCount() + GetRemainMiracleCount() > 0)
        return false;
    UIMgr::TryAsyncOpen<UI_PassLevelPopups>();
    SoundMgr::PlaySound("slot_cheer", 1, false);
    return true;
}

void WarManager::NextLevel() {
    std::shared_ptr<WarData> r = Record();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    GameManager* root = GameManager::Instance();
    if (!r || !config || !root) return;
    const int open = config->openWarLevel;
    // With 10 levels open and the player on 10, 10 is less than 11, so the level stays at 10 and a
    // notice appears. A saved level above the open number is pulled back to it.
    if (open < r->curWarLevel + 1) {
        r->curWarLevel = open;
        GameManager::Save(true);
        Utils::ShowPopups(LocalizationHelper::GetWord("敬请期待更多关卡"), 2, false);
        return;
    }
    r->showGrowRed = true;
    // The progress of the finished level goes before the number rises, and isCompletedInit turns
    // false so that the next build takes its objects from the new file.
    r->ClearSaveData();
    r->isCompletedInit = false;
    r->curWarLevel += 1;
    MainMissionManager::Instance()->RefreshMiracle();
    if (auto mission = root->getMainMissionData()) mission->passLevelCount += 1;
    if (UI_Main* main = UIMgr::Instance()->FindUI<UI_Main>()) main->RefreshTotalProgress();
    EquipmentManager::Instance()->CheckUnlockByType(UnLockType::War);
    if (auto player = root->getPlayerData()) player->RecordUnlockState();
    GuideManager* guides = GuideManager::Instance();
    std::shared_ptr<GuideData> guideData = root->GuideData;
    // The level has already gone up, so 2 here means that level 1 was just passed.
    if (r->curWarLevel == 2 && guideData && guideData->unlockCount < 10) {
        guides->CurGuideType = GuideType::Guide8_1;
        guides->ReachCondition(GuideCondition::PassLevel1);
    } else if (r->curWarLevel == 8 && guideData && !guideData->isArenaGuideShown) {
        guides->CurGuideType = GuideType::Guide10;
        guides->ReachCondition(GuideCondition::PassLevel3);
    }
    if (UI_War* screen = WarScreen()) {
        screen->UpdateLevelText();
        screen->InitInfoFrame();
    }
    if (UI_Main* main = UIMgr::Instance()->FindUI<UI_Main>()) main->RefreshButtonState();
    // Saved before the rebuild, so the new level is kept even if the map build does not finish.
    GameManager::Save(true);
    // Forced, because the map of the old level has already set firstInit. The build runs as a
    // coroutine, so the calls below must not count on finished tiles.
    Init(true);
    guides->ShowGuide();
    const int cur = r->curWarLevel;
    // The score is the level just passed: going from 4 to 5 reports 4.
    RankListManager::Instance()->ReportBattleScoreToServer(BattleRankType::ClearWarLevel, cur - 1);
    RankListManager::Instance()->ReportRankInfoToServer(
        UploadRankInfoType::ClearWarLevel, std::to_string(RankListManager::ClearWarLevelProgress(cur, open)));
    Counter::OnLevelUp(LevelUp::map, cur - 1, cur, cur - 1, 1);
    if (AccountManager* account = AccountManager::Instance())
        account->PushSaveData(true, nullptr, "通关地图", false);
}

// Every "foodDouble" tile in the files of levels 1 up to the current one doubles the result: one
// tile in level 1 and two in level 2 give 8 on level 2. It starts from 1, so no tiles means no
// change, and a level whose file is missing is passed over. Each call parses all those files, so
// its cost grows with the level.
BigNumber WarManager::GetFoodDoubleNumber() const {
    std::shared_ptr<WarData> r = Record();
    BigNumber result = BigNumber::One();
    if (!r || r->curWarLevel < 1) return result;
    for (int n = 1; n <= r->curWarLevel; ++n) {
        std::optional<WarLevelFile> file = WarLevelFile::Load(n);
        if (!file) continue;
        for (int i = file->CountTag("foodDouble"); i > 0; --i) result = result * BigNumber(2.0);
    }
    return result;
}
