// The page that lists the owned giants for one minister slot, best slot rate first; a row's
// click seats, moves or unseats its giant.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_GiantItem_Addition;

class UI_ChooseAdditionGiantPage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_ChooseAdditionGiantPage";

    engine::Ref<engine::GameObject> giantItem_go;  ///< the row template
    engine::Ref<engine::Transform> content;        ///< the rows' parent; its grandparent scrolls
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> title_txt;
    std::vector<engine::Ref<UI_GiantItem_Addition>> tempList;  ///< the rows in display order

    int IndustryIndex() const { return industryIndex_; }

    void Awake() override;
    void OnEnable() override;

    void Refresh(int industryIndex);
    void Sort();
    void DestoryAll();
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_ChooseAdditionGiantPage, engine::MonoBehaviour, giantItem_go, content,
                            close_btn, title_txt)

private:
    int industryIndex_ = 0;
};
