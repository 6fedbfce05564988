// One cell of the level-layout tool's grid: its tile picture, its one item and the marker of
// each item kind. The cell's object name is the level-file line it stands for.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "warmap/MapExtension.h"

namespace engine {
class Text;
}

class UI_MapArea : public engine::MonoBehaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Button> btn;  ///< the child "ClickArea"
    int CurRow = 0;
    int CurColumn = 0;
    std::string CurSelectAreaName;  ///< the tile id
    bool HaveEnemy = false;
    bool HaveFood = false;
    bool HaveFoodDouble = false;
    bool HaveFoodTime = false;
    bool HaveDiamond = false;
    bool HaveIron = false;
    bool HaveMiracle = false;
    engine::Ref<engine::GameObject> enemy_go;
    engine::Ref<engine::GameObject> food_go;
    engine::Ref<engine::GameObject> foodDouble_go;
    engine::Ref<engine::GameObject> foodTime_go;
    engine::Ref<engine::GameObject> diamond_go;
    engine::Ref<engine::GameObject> iron_go;
    engine::Ref<engine::GameObject> miracle_go;

    // A click opens the cell panel for this cell.
    void Awake() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // Shows the tile "Sprites/War/<map type>/<id>", fitted as on the map, and remembers the id.
    void SetArea(const std::string& id);
    // Shows or hides the marker of an item kind and sets its flag; the label is written when
    // shown. `Area` has no marker.
    void SetItem(SelectType kind, bool placed, const std::string& label = {});
    // The marker picture becomes the icon of the miracle before the tag's number, when there is one.
    void SetMiracleIcon(const std::string& tag);
    bool HasItem() const;
    bool Has(SelectType kind) const;
    engine::GameObject* Marker(SelectType kind) const;
    engine::Text* Label(SelectType kind) const;

    ENGINE_COMPONENT_FIELDS(UI_MapArea, engine::MonoBehaviour, img, btn, CurRow, CurColumn, CurSelectAreaName,
                            enemy_go, food_go, foodDouble_go, foodTime_go, diamond_go, iron_go, miracle_go)

private:
    bool* Flag(SelectType kind);
};
