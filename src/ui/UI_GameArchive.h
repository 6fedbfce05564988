// The cloud-save choice: two toggles, the cloud save (index 0) and this device's save (index 1),
// each with its time and level, and a confirm that asks once more before it answers the index.
// It keeps itself in front of every other screen but the message box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/AccountInfo.h"
#include "ui/UIBase.h"

class PlayerData;

class UI_GameArchive : public UIBase {
public:
    struct GameArchiveUIData {
        std::function<void(int)> onSelectEvent;  ///< the chosen index; called once
        AccountInfo accountInfo;                 ///< the cloud document
        std::string cloudUpdateMS;               ///< the cloud stamp, Unix ms as decimal text
    };

    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::Button> btnConfirm;

    // Opens the screen (its template is "Prefabs/UI/UI_GameArchive") with the data.
    static void Show(GameArchiveUIData data);

    void Awake() override;
    void Update() override;

    void SetGameArchiveUIData(GameArchiveUIData data);
    void RefreshUI() override;
    // Asks to confirm the first toggle that is on (the previous choice when none is).
    void OnConfirm();

    // "时间:{0}\n等级:{1}": the record's cloud stamp in device-local time and its industry levels.
    static std::string GetDescription(const PlayerData& data);

    const std::vector<engine::Ref<engine::Toggle>>& toggles() const { return toggles_; }
    int selectIndex() const { return selectIndex_; }
    const GameArchiveUIData& data() const { return data_; }

    ENGINE_COMPONENT_FIELDS(UI_GameArchive, UIBase, toggleGroup, btnConfirm)

private:
    void Select(int index);

    std::vector<engine::Ref<engine::Toggle>> toggles_;
    GameArchiveUIData data_;
    int selectIndex_ = 0;
};
