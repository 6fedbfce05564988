// The bonus list behind a soldier's attack or health factor: the miracle's share, then one row
// per card.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

struct AdditionData;
class MilitaryTindelItem;

class UI_Military_TindelList : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Military_TindelList";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::RectTransform> tindelRoot;  ///< child 0 is the hidden row template

    void Awake() override;
    void ShowTindelList(const std::vector<AdditionData>& entries);
    // The rows in order.
    std::vector<MilitaryTindelItem*> Rows() const;

    ENGINE_COMPONENT_FIELDS(UI_Military_TindelList, UIBase, closeBtn, tindelRoot)

private:
    MilitaryTindelItem* AddRow();
};
