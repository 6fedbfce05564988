/*
 * Builds the layout tool's grid of cells, either empty from a stored row and column count or
 * filled from a stored level text. Awake hands this object to the tool singleton, and Start picks
 * the path by HandleType. Both paths create their cells through MakeArea and finish with
 * SizeContent. While building, each cell's object name is assembled from dash-joined fields, so
 * the name and the marker shown on the cell have to describe the same item. One shared choose
 * panel serves the whole grid and is refreshed for the cell it opens on.
 */
#include "warmap/UI_MapExtension.h"

#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "warmap/UI_AreaChoose.h"
#include "warmap/UI_MapArea.h"
#include "warmap/WarConfig.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarManager.h"

void UI_MapExtension::Awake() {
    if (MapExtension* tool = MapExtension::Instance()) tool->ui = this;
}

void UI_MapExtension::Start() {
    MapExtension* tool = MapExtension::Instance();
    if (!tool || !tool->warConfig) {
        Fennick::LogMgr::LogError("UI_MapExtension: no tool settings or no WarConfig");
        return;
    }
    if (tool->HandleType == 0)
        BuildNew(*tool->warConfig, PlayerPrefsExtend::GetInt("row", 0),
                 PlayerPrefsExtend::GetInt("column", 0));
    else
        BuildFromText(*tool->warConfig, PlayerPrefsExtend::GetString("mapStr", ""));
}

void UI_MapExtension::BuildNew(const WarConfig& config, int rows, int columns) {
    for (int r = 1; r <= rows; ++r) {
        // Rows and columns count from 1, and an even row is one cell shorter. With columns = 5,
        // rows 1 and 3 get cells 1 to 5 and row 2 gets cells 1 to 4.
        const int inRow = r % 2 == 0 ? columns - 1 : columns;
        for (int c = 1; c <= inRow; ++c)
            MakeArea(config, r, c, std::to_string(r) + "-" + std::to_string(c) + "-land", "land");
    }
    SizeContent(config, rows, columns);
}

void UI_MapExtension::BuildFromText(const WarConfig& config, const std::string& text) {
    MapExtension* tool = MapExtension::Instance();
    const WarLevelFile file = WarLevelFile::Parse(text, "mapStr");
    // The map type has to be set before the loop, because SetArea takes each tile picture from
    // that type's folder.
    tool->MapType = MapExtension::MapTypeFrom(file.mapTypeText);
    PlayerPrefsExtend::SetInt("mapType", tool->MapType);
    for (const WarLevelLine& line : file.lines) {
        const std::string& tag = line.tag();
        // The name starts as row, column and tile id, such as "2-3-land"; a tagged line appends
        // its tag, and some tags their fields too.
        std::string name = line.fields[1] + "-" + line.fields[2] + "-" + line.tileId();
        SelectType kind = SelectType::Area;
        std::string label;
        if (tag.empty()) {
        } else if (tag.size() == 5 && tag.starts_with("food")) {
            // The length test admits tags such as "food3" and keeps "foodDouble" and "foodTime"
            // for their own branches.
            kind = SelectType::Food, label = tag, name += "-" + tag;
        } else if (tag == "foodDouble") {
            kind = SelectType::FoodDouble, name += "-" + tag;
        } else if (tag == "foodTime") {
            double seconds = 0;  // the parser let only a whole number through
            engine::NetFormat::TryParseDouble(line.Field(5), seconds);
            kind = SelectType::FoodTime, label = UI_AreaChoose::FoodTimeLabel(seconds);
            // The name keeps the raw seconds field, while the marker shows the formatted label.
            name += "-" + tag + "-" + line.Field(5);
        } else if (tag == "diamond" || tag == "iron") {
            kind = tag == "diamond" ? SelectType::Diamond : SelectType::Iron, label = line.Field(5);
            name += "-" + tag + "-" + line.Field(5);
        } else if (tag == "enemy") {
            // The label takes field 6 before field 5, but the name keeps them in file order.
            kind = SelectType::Enemy, label = UI_AreaChoose::EnemyLabel(line.Field(6), line.Field(5));
            name += "-enemy-" + line.Field(5) + "-" + line.Field(6) + "-" + line.Field(7);
        } else if (tag.find("miracle") != std::string::npos) {
            kind = SelectType::Miracle, name += "-" + tag;
        } else {
            // An unknown tag leaves the kind at Area: the tile is still built, without a marker.
            // The logged number is lineIndex plus one, so it counts from 1.
            Fennick::LogMgr::LogWaring("UI_MapExtension: mapStr line " + std::to_string(line.lineIndex + 1) +
                                       ": unknown tag " + tag);
            name += "-" + tag;
        }
        UI_MapArea* area = MakeArea(config, line.row, line.column, name, line.tileId());
        if (!area || kind == SelectType::Area) continue;
        area->SetItem(kind, true, label);
        if (kind == SelectType::Miracle) area->SetMiracleIcon(tag);
    }
    SizeContent(config, file.TotalRow(), file.TotalColumn());
}

// Returns null, after one log entry, when content is unset, the template gives no object or the
// object carries no UI_MapArea. Callers then go on with the next cell.
UI_MapArea* UI_MapExtension::MakeArea(const WarConfig& config, int row, int column, const std::string& name,
                                      const std::string& tile) {
    engine::GameObject* parent = content.get();
    engine::GameObject* go =
        parent ? engine::PrefabLoader::Instantiate(MapExtension::kAreaTemplate, parent->transform())
               : nullptr;
    auto* area = go ? go->GetComponent<UI_MapArea>() : nullptr;
    if (!area) {
        Fennick::LogMgr::LogError("UI_MapExtension: no cell from ", MapExtension::kAreaTemplate);
        return nullptr;
    }
    go->name(name);
    // Later cells draw below earlier ones, as on the map.
    go->transform()->SetAsFirstSibling();
    go->transform()->localPosition(WarManager::AreaPosition(config, row, column));
    area->CurRow = row;
    area->CurColumn = column;
    area->SetArea(tile);
    return area;
}

// Adds room for five more cells each way: 20 rows of 10 columns give a width of 15 * area_weight
// and a height of content_initHeight + 25 * area_height.
void UI_MapExtension::SizeContent(const WarConfig& config, int rows, int columns) {
    auto* rect = content ? content->transformAs<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->sizeDelta({config.area_weight * static_cast<float>(columns + 5),
                     config.content_initHeight + config.area_height * static_cast<float>(rows + 5)});
}

// The panel is activated first, so Refresh runs on an active object.
void UI_MapExtension::ShowChoosePanel(UI_MapArea* area) {
    engine::GameObject* panel = choosePanel.get();
    if (!panel) return;
    panel->SetActive(true);
    if (auto* choose = panel->GetComponent<UI_AreaChoose>()) choose->Refresh(area);
}

void UI_MapExtension::HideChoosePanel() {
    if (engine::GameObject* panel = choosePanel.get()) panel->SetActive(false);
}
