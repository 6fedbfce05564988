// One row of the portrait picker: a portrait or a worn decoration with its check mark and dot.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class PortraitItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> select_btn;
    engine::Ref<engine::Image> portrait_img;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::Image> showPortrait_img;  ///< the picker's preview, set by the picker
    engine::Ref<engine::GameObject> objRed;
    std::string resPath;  ///< the portrait row's sprite path
    int decorateId = 0;   ///< the decoration row's id
    std::function<void(PortraitItem*)> onPress;

    void Awake() override;
    // A portrait row: its image at the player's epoch without a frame.
    void SetPortraitItem(const std::string& resPath);
    // Marks the row when it shows that path.
    void CheckSelected(const std::string& currentPath);
    // Shows the check mark and copies the image to the preview.
    void SetSelectState();
    void SetUnSelectState();
    // A decoration row: its icon, the mark of the worn one and the dot of a new one.
    void RefreshDecorate(int id);

    ENGINE_COMPONENT_FIELDS(PortraitItem, engine::MonoBehaviour, select_btn, portrait_img, checkMark,
                            showPortrait_img, objRed)
};
