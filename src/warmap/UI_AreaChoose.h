// The level-layout tool's cell panel: the tile picker over the map type's tile folder, and an
// add and a remove button for each item kind. Every edit renames the cell, whose name is the
// tool's output.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "warmap/MapExtension.h"

class UI_MapArea;

class UI_AreaChoose : public engine::MonoBehaviour {
public:
    engine::Ref<UI_MapArea> CurArea;
    engine::Ref<engine::GameObject> content;     ///< the tile list
    engine::Ref<engine::GameObject> chooseItem;  ///< the tile list's item, with "Select_img"
    engine::Ref<engine::Button> enemyAdd_btn;
    engine::Ref<engine::Button> enemyRemove_btn;
    engine::Ref<engine::Button> foodAdd_btn;
    engine::Ref<engine::Button> foodRemove_btn;
    engine::Ref<engine::Button> foodDoubleAdd_btn;
    engine::Ref<engine::Button> foodDoubleRemove_btn;
    engine::Ref<engine::Button> foodTimeAdd_btn;
    engine::Ref<engine::Button> foodTimeRemove_btn;
    engine::Ref<engine::Button> diamondAdd_btn;
    engine::Ref<engine::Button> diamondRemove_btn;
    engine::Ref<engine::Button> ironAdd_btn;
    engine::Ref<engine::Button> ironRemove_btn;
    engine::Ref<engine::Button> miracleAdd_btn;
    engine::Ref<engine::Button> miracleRemove_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> areaTrans_txt;
    engine::Ref<engine::InputField> enemyGroup_if;
    engine::Ref<engine::InputField> enemyLv_if;
    engine::Ref<engine::InputField> enemyBattleScene_if;
    engine::Ref<engine::InputField> foodTime_if;  ///< seconds
    engine::Ref<engine::InputField> diamond_if;
    engine::Ref<engine::InputField> iron_if;
    engine::Ref<engine::InputField> miracle_if;  ///< a miracle tag: "miracle_" and the miracle number

    // Wires the buttons to their handlers.
    void Awake() override;
    // Which add and remove buttons work, on every frame.
    void Update() override;

    // Lists the tiles of the map type for `area`, marking its current tile.
    void Refresh(UI_MapArea* area);
    // Shows the tile in the cell, moves the "Select_img" marks and renames the cell.
    void PickTile(const std::string& id);
    bool CanAdd(SelectType kind) const;
    bool CanRemove(SelectType kind) const;
    void Add(SelectType kind);
    void Remove(SelectType kind);
    // Renames the current cell: an item kind on a cell without one appends its parts, on a cell
    // with one cuts the name back to row, column and tile; `Area` puts the current tile in piece 2.
    void SetName(SelectType kind, const std::vector<std::string>& parts);

    // The item labels, shared with loading.
    static std::string EnemyLabel(const std::string& level, const std::string& group);
    static std::string FoodTimeLabel(double seconds);

    ENGINE_COMPONENT_FIELDS(UI_AreaChoose, engine::MonoBehaviour, content, chooseItem, enemyAdd_btn,
                            enemyRemove_btn, foodAdd_btn, foodRemove_btn, foodDoubleAdd_btn,
                            foodDoubleRemove_btn, foodTimeAdd_btn, foodTimeRemove_btn, diamondAdd_btn,
                            diamondRemove_btn, ironAdd_btn, ironRemove_btn, miracleAdd_btn, miracleRemove_btn,
                            close_btn, areaTrans_txt, enemyGroup_if, enemyLv_if, enemyBattleScene_if,
                            foodTime_if, diamond_if, iron_if, miracle_if)

private:
    static std::string Input(const engine::Ref<engine::InputField>& field);
    engine::Button* AddButton(SelectType kind) const;
    engine::Button* RemoveButton(SelectType kind) const;
};
