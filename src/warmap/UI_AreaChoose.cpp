/*
 * Edits the selected cell of the level-layout tool: its tile and the one item it may hold. Refresh
 * sets the cell and fills the tile list, and the buttons then lead to Add, Remove or PickTile.
 * Each edit changes the cell's view first and then its object name through SetName. The name is
 * the cell's text form, "row-column-tile" with the item's pieces behind it, joined by "-". Update
 * keeps the buttons in step with CanAdd and CanRemove, which Add and Remove ask again before
 * acting.
 */
#include "warmap/UI_AreaChoose.h"

#include <functional>

#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "warmap/UI_MapArea.h"
#include "warmap/UI_MapExtension.h"

namespace {

constexpr SelectType kItemKinds[] = {SelectType::Enemy,    SelectType::Food,    SelectType::FoodDouble,
                                     SelectType::FoodTime, SelectType::Diamond, SelectType::Iron,
                                     SelectType::Miracle};

// Empty pieces are kept, and there is one more piece than there are dashes: "2-5-grass" gives
// three, and an empty text gives one empty piece.
std::vector<std::string> AreaChooseSplit(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = text.find('-', start)) != std::string::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string AreaChooseJoin(const std::vector<std::string>& pieces) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) out += (i ? "-" : "") + pieces[i];
    return out;
}

void AreaChooseOnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Earlier listeners go first, so binding a button again does not make one press act twice.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

}  // namespace

// Level first, group second; the cell name stores them the other way round.
std::string UI_AreaChoose::EnemyLabel(const std::string& level, const std::string& group) {
    return engine::NetFormat::Format("Lv:{0}\n<size=15>Group:{1}</size>", level, group);
}

// 90 seconds read "1.5分钟".
std::string UI_AreaChoose::FoodTimeLabel(double seconds) {
    // The map's own village text shows whole minutes; the tool shows the exact quotient.
    return engine::NetFormat::Format("{0}分钟", seconds / 60.0);
}

std::string UI_AreaChoose::Input(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

// Area has no button and gives null, as does an unassigned field, so callers check the result.
engine::Button* UI_AreaChoose::AddButton(SelectType kind) const {
    switch (kind) {
        case SelectType::Enemy:
            return enemyAdd_btn.get();
        case SelectType::Food:
            return foodAdd_btn.get();
        case SelectType::FoodDouble:
            return foodDoubleAdd_btn.get();
        case SelectType::FoodTime:
            return foodTimeAdd_btn.get();
        case SelectType::Diamond:
            return diamondAdd_btn.get();
        case SelectType::Iron:
            return ironAdd_btn.get();
        case SelectType::Miracle:
            return miracleAdd_btn.get();
        case SelectType::Area:
            break;
    }
    return nullptr;
}

engine::Button* UI_AreaChoose::RemoveButton(SelectType kind) const {
    switch (kind) {
        case SelectType::Enemy:
            return enemyRemove_btn.get();
        case SelectType::Food:
            return foodRemove_btn.get();
        case SelectType::FoodDouble:
            return foodDoubleRemove_btn.get();
        case SelectType::FoodTime:
            return foodTimeRemove_btn.get();
        case SelectType::Diamond:
            return diamondRemove_btn.get();
        case SelectType::Iron:
            return ironRemove_btn.get();
        case SelectType::Miracle:
            return miracleRemove_btn.get();
        case SelectType::Area:
            break;
    }
    return nullptr;
}

void UI_AreaChoose::Awake() {
    engine::Ref<UI_AreaChoose> self(this);
    for (SelectType kind : kItemKinds) {
        // The kind is captured by value, so each button keeps its own after the loop moves on.
        AreaChooseOnClick(AddButton(kind), [self, kind] {
            if (self) self->Add(kind);
        });
        AreaChooseOnClick(RemoveButton(kind), [self, kind] {
            if (self) self->Remove(kind);
        });
    }
    AreaChooseOnClick(close_btn.get(), [] {
        if (MapExtension* tool = MapExtension::Instance(); tool && tool->ui) tool->ui->HideChoosePanel();
    });
}

// The input fields, the cell and the carrot count can change between presses, so the buttons are
// judged anew on each frame.
void UI_AreaChoose::Update() {
    for (SelectType kind : kItemKinds) {
        if (engine::Button* add = AddButton(kind)) add->interactable(CanAdd(kind));
        if (engine::Button* remove = RemoveButton(kind)) remove->interactable(CanRemove(kind));
    }
}

bool UI_AreaChoose::CanAdd(SelectType kind) const {
    UI_MapArea* area = CurArea.get();
    // A cell holds one item: the old one must be removed before another is added, whatever its
    // kind.
    if (!area || area->HasItem()) return false;
    switch (kind) {
        case SelectType::Enemy:
            return !Input(enemyGroup_if).empty() && !Input(enemyLv_if).empty() &&
                   !Input(enemyBattleScene_if).empty();
        case SelectType::Food: {
            MapExtension* tool = MapExtension::Instance();
            // With a limit of 3, the count may be 0, 1 or 2 here, and the new field becomes number
            // 1, 2 or 3.
            return tool && tool->CurFoodCount < MapExtension::kMaxFoodCount;
        }
        case SelectType::FoodDouble:
            return true;
        case SelectType::FoodTime:
            return !Input(foodTime_if).empty();
        case SelectType::Diamond:
            return !Input(diamond_if).empty();
        case SelectType::Iron:
            return !Input(iron_if).empty();
        case SelectType::Miracle:
            return !Input(miracle_if).empty();
        case SelectType::Area:
            break;
    }
    return false;
}

bool UI_AreaChoose::CanRemove(SelectType kind) const {
    UI_MapArea* area = CurArea.get();
    return area && area->Has(kind);
}

void UI_AreaChoose::Add(SelectType kind) {
    UI_MapArea* area = CurArea.get();
    // This also covers a missing cell, and for Food a missing tool, so both are used below without
    // a further check.
    if (!CanAdd(kind)) return;
    switch (kind) {
        case SelectType::Enemy: {
            const std::string group = Input(enemyGroup_if), level = Input(enemyLv_if);
            area->SetItem(kind, true, EnemyLabel(level, group));
            // With group 7, level 3 and scene "s1", "2-5-grass" becomes "2-5-grass-enemy-7-3-s1".
            SetName(kind, {"enemy", group, level, Input(enemyBattleScene_if)});
            break;
        }
        case SelectType::Food: {
            MapExtension* tool = MapExtension::Instance();
            // The count is raised before it is used, so the first field is "food1". The same tag
            // serves as label and name piece.
            const std::string tag = "food" + std::to_string(++tool->CurFoodCount);
            area->SetItem(kind, true, tag);
            SetName(kind, {tag});
            break;
        }
        case SelectType::FoodDouble:
            area->SetItem(kind, true);
            SetName(kind, {"foodDouble"});
            break;
        case SelectType::FoodTime: {
            const std::string seconds = Input(foodTime_if);
            double value = 0;
            // Parsed before the cell is touched, so text that is no number leaves both view and
            // name unchanged.
            if (!engine::NetFormat::TryParseDouble(seconds, value)) {
                Fennick::LogMgr::LogError("UI_AreaChoose: the seconds \"" + seconds + "\" are not a number");
                return;
            }
            area->SetItem(kind, true, FoodTimeLabel(value));
            // The name keeps the seconds as typed; the minutes appear in the label only.
            SetName(kind, {"foodTime", seconds});
            break;
        }
        case SelectType::Diamond:
        case SelectType::Iron: {
            const std::string count = Input(kind == SelectType::Diamond ? diamond_if : iron_if);
            area->SetItem(kind, true, count);
            SetName(kind, {kind == SelectType::Diamond ? "diamond" : "iron", count});
            break;
        }
        case SelectType::Miracle: {
            const std::string tag = Input(miracle_if);
            // The typed text is the label, the icon's key and the name piece all at once.
            area->SetItem(kind, true, tag);
            area->SetMiracleIcon(tag);
            SetName(kind, {tag});
            break;
        }
        case SelectType::Area:
            break;
    }
}

void UI_AreaChoose::Remove(SelectType kind) {
    UI_MapArea* area = CurArea.get();
    if (!CanRemove(kind)) return;
    area->SetItem(kind, false);
    // Carrot fields loaded with the level never counted, so the count stays at 0 or above.
    if (MapExtension* tool = MapExtension::Instance();
        tool && kind == SelectType::Food && tool->CurFoodCount > 0)
        --tool->CurFoodCount;
    // Empty parts suffice: on a name that has an item, SetName cuts the item off.
    SetName(kind, {});
}

// Rewrites the cell's name according to its length. For Area only the third piece changes and an
// item behind it stays. For an item kind, a three-piece name gains the parts, while a longer name
// loses all behind the tile and the parts are ignored.
void UI_AreaChoose::SetName(SelectType kind, const std::vector<std::string>& parts) {
    UI_MapArea* area = CurArea.get();
    if (!area) return;
    std::vector<std::string> pieces = AreaChooseSplit(area->gameObject()->name());
    // Row, column and tile must be present, since the third piece is written by index below.
    if (pieces.size() < 3) {
        Fennick::LogMgr::LogError("UI_AreaChoose: the cell name \"" + area->gameObject()->name() +
                                  "\" has no row, column and tile");
        return;
    }
    if (pieces.size() < 4) {
        if (kind == SelectType::Area)
            pieces[2] = area->CurSelectAreaName;
        else
            pieces.insert(pieces.end(), parts.begin(), parts.end());
    } else if (kind == SelectType::Area) {
        pieces[2] = area->CurSelectAreaName;
    } else {
        // "2-5-grass-enemy-7-3-s1" goes back to "2-5-grass", however many pieces the item had.
        pieces.resize(3);
    }
    area->gameObject()->name(AreaChooseJoin(pieces));
}

void UI_AreaChoose::Refresh(UI_MapArea* area) {
    engine::GameObject* list = content.get();
    if (list) {
        engine::Transform* t = list->transform();
        // Counting down keeps the remaining indexes valid if a child leaves the list at once.
        for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
    }
    // Set before the null check, so a null area clears both the old list and the selection.
    CurArea = area;
    MapExtension* tool = MapExtension::Instance();
    if (!area || !tool) return;
    if (engine::Text* caption = areaTrans_txt.get())
        caption->text(engine::NetFormat::Format("当前选择的地图块：{0}-{1}", area->CurRow, area->CurColumn));
    engine::GameObject* item = chooseItem.get();
    if (!list || !item) return;
    engine::Ref<UI_AreaChoose> self(this);
    for (const std::string& id : tool->ListTiles()) {
        engine::GameObject* copy = engine::Instantiate(item, list->transform());
        // PickTile compares this name with the chosen id to move the mark, so it must stay the
        // plain tile id.
        copy->name(id);
        // The copy is switched on explicitly, so the template itself may stay inactive.
        copy->SetActive(true);
        if (auto* picture = copy->GetComponent<engine::Image>())
            picture->sprite(engine::Sprite::LoadOrPlaceholder(tool->TilePath(id)));
        if (engine::Transform* text = copy->transform()->Find("Text"))
            if (auto* label = text->gameObject()->GetComponent<engine::Text>()) label->text(id);
        if (engine::Transform* mark = copy->transform()->Find("Select_img"))
            mark->gameObject()->SetActive(id == area->CurSelectAreaName);
        // The id is copied into the listener because the list it comes from is gone once Refresh
        // ends.
        AreaChooseOnClick(copy->GetComponent<engine::Button>(), [self, id] {
            if (self) self->PickTile(id);
        });
    }
}

void UI_AreaChoose::PickTile(const std::string& id) {
    UI_MapArea* area = CurArea.get();
    if (!area) return;
    // The tile goes to the cell first, because SetName takes the name's third piece from the
    // cell's CurSelectAreaName.
    area->SetArea(id);
    if (engine::GameObject* list = content.get()) {
        engine::Transform* t = list->transform();
        // The marks are switched in place instead of rebuilding the list, whose button is still
        // handling this press.
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* child = t->GetChild(i);
            if (engine::Transform* mark = child->Find("Select_img"))
                mark->gameObject()->SetActive(child->gameObject()->name() == id);
        }
    }
    SetName(SelectType::Area, {});
}
