// A native button that the host draws above the game (the game club's). The host
// implementation fills the hook lists; each operation runs its list when it is non-empty.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Fennick {

class SdkButton {
public:
    using TextCallback = std::function<void(const std::string&)>;

    std::any button;  ///< the host's own handle
    std::vector<std::function<void(const engine::Rect& rect, const std::string& data)>> createButtonFunc;
    std::vector<std::function<void()>> showButtonFunc;
    std::vector<std::function<void()>> hideButtonFunc;
    std::vector<std::function<void()>> destroyButtonFunc;
    std::vector<std::function<void(TextCallback)>> onTapFunc;
    std::vector<std::function<void()>> OffTapFunc;

    void CreateButton(const engine::Rect& rect, const std::string& data);
    void ShowButton();
    void HideButton();
    void DestroyButton();
    void OnTap(const TextCallback& callback);
    void OffTap();
    // Shows when true, hides when false.
    void SetActive(bool active);
};

}  // namespace Fennick
