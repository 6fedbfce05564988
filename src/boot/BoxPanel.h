// The message box that is part of the loading screen (not a screen of the screen manager), and
// what it shows. Every close calls the shown data's callback with 1, whoever closes the box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

struct BoxPanelData {
    std::string title;
    std::string content;
    std::string btnDesc;  ///< the button's text
    std::function<void(int)> cb;

    BoxPanelData(std::string t, std::string c, std::string b, std::function<void(int)> callback = {})
        : title(std::move(t)), content(std::move(c)), btnDesc(std::move(b)), cb(std::move(callback)) {}
};

class BoxPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BoxPanel";

    engine::Ref<engine::GameObject> gobjBox;
    engine::Ref<engine::Text> teTitle;
    engine::Ref<engine::Text> teContent;
    engine::Ref<engine::Text> teBtn;
    engine::Ref<engine::Button> btn;           ///< the box's button: OnBtnClick
    std::optional<BoxPanelData> boxPanelData;  ///< the data shown last

    void Awake() override;
    void Show(BoxPanelData data);
    void Close();
    void OnBtnClick() { Close(); }
    bool IsShown() const { return gobjBox && gobjBox->activeSelf(); }

    ENGINE_COMPONENT_FIELDS(BoxPanel, engine::MonoBehaviour, gobjBox, teTitle, teContent, teBtn, btn)
};

// A graphic that never builds geometry: it draws nothing and still takes touches.
class ImageBoxCustom : public engine::Graphic {
public:
    static constexpr const char* kTypeName = "ImageBoxCustom";

    ENGINE_COMPONENT(ImageBoxCustom, engine::Graphic)

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
