// The level-layout tool's grid builder: on start it lays out an empty grid of "row" by "column"
// cells, or the cells of the level text "mapStr", at the war map's places, and sizes the grid's
// parent to fit.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

class UI_MapArea;
class WarConfig;

class UI_MapExtension : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> choosePanel;  ///< carries UI_AreaChoose
    engine::Ref<engine::GameObject> content;      ///< the cells' parent

    void Awake() override;
    // Builds the grid by the tool's start mode.
    void Start() override;

    void ShowChoosePanel(UI_MapArea* area);
    void HideChoosePanel();

    ENGINE_COMPONENT_FIELDS(UI_MapExtension, engine::MonoBehaviour, choosePanel, content)

private:
    void BuildNew(const WarConfig& config, int rows, int columns);
    void BuildFromText(const WarConfig& config, const std::string& text);
    // A cell named `name` at (row, column) under content, made its first child.
    UI_MapArea* MakeArea(const WarConfig& config, int row, int column, const std::string& name,
                         const std::string& tile);
    void SizeContent(const WarConfig& config, int rows, int columns);
};
