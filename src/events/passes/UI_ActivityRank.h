// The damage ranking of the weekly boss that the open boss screen shows: filled anew from the
// server each time it is shown, with rows from the shared pool "Item_ActivityRank".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "events/passes/AcRankInfo.h"
#include "ui/UIBase.h"

class Item_ActivityRank;

class UI_ActivityRank : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ActivityRank";
    static constexpr const char* kRowPool = "Item_ActivityRank";
    static constexpr const char* kRowTemplate = "Prefabs/UI/Item_ActivityRank";
    static constexpr int kRankCount = 100;

    engine::Ref<engine::Transform> Content;  ///< the parent of the rows
    engine::Ref<engine::Button> btnClose;

    void Awake() override;
    void OnView() override;
    // The rows under Content, in order.
    std::vector<Item_ActivityRank*> Rows() const;
    // Gives every row back to the pool, last first, then one pooled row per entry in order.
    void Fill(const std::vector<AcRankInfo>& ranks);

    ENGINE_COMPONENT_FIELDS(UI_ActivityRank, UIBase, Content, btnClose)

private:
    void ClearRows();
};
