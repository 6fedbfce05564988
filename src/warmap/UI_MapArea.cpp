/*
 * Runs one cell of the map editing tool: its tile picture, the kinds of item placed on it, and a
 * marker with a label for each kind. A click hands the cell to the tool's choose panel. SetItem
 * keeps flag, marker and label in step through Flag, Marker and Label, so items should be changed
 * through it. SelectType::Area stands for the tile itself, not an item, and SetArea handles that.
 * A new item kind needs a case in Flag, Has and Marker and a term in HasItem.
 */
#include "warmap/UI_MapArea.h"

#include "core/LogMgr.h"
#include "economy/EquipmentManager.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "warmap/UI_MapExtension.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarUtils.h"

void UI_MapArea::Awake() {
    engine::Ref<UI_MapArea> self(this);
    if (engine::Button* button = btn.get())
        button->onClick().AddListener([self] {
            // The tool is looked up at the click and not in Awake, so a cell may wake before the
            // tool or its panel exists.
            MapExtension* tool = MapExtension::Instance();
            if (!self || !tool || !tool->ui) return;
            tool->ui->ShowChoosePanel(self.get());
        });
}

void UI_MapArea::OnPointerEnter(engine::PointerEventData&) {
    // Hex 66 is 102 of 255, so the hovered tile is tinted to 40% brightness; leaving sets white,
    // which shows the picture untinted.
    if (engine::Image* picture = img.get()) picture->color(*engine::Color::FromHex("666666"));
}

void UI_MapArea::OnPointerExit(engine::PointerEventData&) {
    if (engine::Image* picture = img.get()) picture->color(*engine::Color::FromHex("FFFFFF"));
}

void UI_MapArea::SetArea(const std::string& id) {
    // The id is stored before the checks, so the cell keeps its choice even when there is no image
    // or tool to draw it with.
    CurSelectAreaName = id;
    engine::Image* picture = img.get();
    MapExtension* tool = MapExtension::Instance();
    if (!picture || !tool) return;
    bool hasPicture = false;
    picture->sprite(engine::Sprite::LoadOrPlaceholder(tool->TilePath(id), &hasPicture));
    // A placeholder keeps the cell's own size.
    if (hasPicture) WarUtils::SetWarImage(picture);
}

// Gives a pointer so that SetItem can write the flag; null for Area, which has none.
bool* UI_MapArea::Flag(SelectType kind) {
    switch (kind) {
        case SelectType::Enemy:
            return &HaveEnemy;
        case SelectType::Food:
            return &HaveFood;
        case SelectType::FoodDouble:
            return &HaveFoodDouble;
        case SelectType::FoodTime:
            return &HaveFoodTime;
        case SelectType::Diamond:
            return &HaveDiamond;
        case SelectType::Iron:
            return &HaveIron;
        case SelectType::Miracle:
            return &HaveMiracle;
        case SelectType::Area:
            break;
    }
    return nullptr;
}

bool UI_MapArea::Has(SelectType kind) const {
    switch (kind) {
        case SelectType::Enemy:
            return HaveEnemy;
        case SelectType::Food:
            return HaveFood;
        case SelectType::FoodDouble:
            return HaveFoodDouble;
        case SelectType::FoodTime:
            return HaveFoodTime;
        case SelectType::Diamond:
            return HaveDiamond;
        case SelectType::Iron:
            return HaveIron;
        case SelectType::Miracle:
            return HaveMiracle;
        case SelectType::Area:
            break;
    }
    return false;
}

bool UI_MapArea::HasItem() const {
    return HaveEnemy || HaveFood || HaveFoodDouble || HaveFoodTime || HaveDiamond || HaveIron || HaveMiracle;
}

engine::GameObject* UI_MapArea::Marker(SelectType kind) const {
    switch (kind) {
        case SelectType::Enemy:
            return enemy_go.get();
        case SelectType::Food:
            return food_go.get();
        case SelectType::FoodDouble:
            return foodDouble_go.get();
        case SelectType::FoodTime:
            return foodTime_go.get();
        case SelectType::Diamond:
            return diamond_go.get();
        case SelectType::Iron:
            return iron_go.get();
        case SelectType::Miracle:
            return miracle_go.get();
        case SelectType::Area:
            break;
    }
    return nullptr;
}

// The label is the marker's child named "Text"; null if the marker, the child or its text
// component is missing.
engine::Text* UI_MapArea::Label(SelectType kind) const {
    engine::GameObject* marker = Marker(kind);
    engine::Transform* text = marker ? marker->transform()->Find("Text") : nullptr;
    return text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// SetItem(Iron, true, "20") sets HaveIron, shows the marker and writes 20. Passing false later
// clears the flag and hides the marker but leaves the old text in it. Area has no flag, so the
// call changes nothing.
void UI_MapArea::SetItem(SelectType kind, bool placed, const std::string& label) {
    bool* flag = Flag(kind);
    if (!flag) return;
    *flag = placed;
    if (engine::GameObject* marker = Marker(kind)) marker->SetActive(placed);
    if (engine::Text* text = Label(kind); text && placed) text->text(label);
}

void UI_MapArea::SetMiracleIcon(const std::string& tag) {
    engine::GameObject* marker = miracle_go.get();
    auto* picture = marker ? marker->GetComponent<engine::Image>() : nullptr;
    std::optional<int> number = WarLevelFile::MiracleId(tag);
    if (!picture || !number) return;
    // Numbers in tags start at 1 and the lookup at 0: a tag with number 3 asks for miracle 2. An
    // unknown one is logged and the old picture stays.
    const MiracleInfo* miracle = EquipmentManager::Instance()->GetMiracle(*number - 1);
    if (!miracle) {
        Fennick::LogMgr::LogWaring("UI_MapArea: no miracle " + std::to_string(*number - 1) + " for " + tag);
        return;
    }
    picture->sprite(engine::Resources::Load<engine::Sprite>(miracle->icon));
}
