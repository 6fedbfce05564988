// The badge component of screen templates: a dot, and a short label when the result carries
// one. It reads its name's result once before its first frame and then follows the callbacks.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/RedDot/RedDotType.h"

namespace RedDotSystem {

class Item_RedDot : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "RedDotSystem.Item_RedDot";

    engine::Ref<engine::Image> _imageRedDot;
    engine::Ref<engine::Text> _textRedDot;
    std::string _redDotName;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshRedDotView();
    void OnRedDotRefresh(const std::string& name, int32_t result, RedDotType type);
    void Refresh(bool show, const std::string& text);

    ENGINE_COMPONENT_FIELDS(Item_RedDot, engine::MonoBehaviour, _imageRedDot, _textRedDot, _redDotName)

private:
    void BindChangeAllRedDotNames(bool bind);
};

}  // namespace RedDotSystem
