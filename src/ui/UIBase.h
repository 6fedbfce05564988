// The base of every screen: shown and hidden through the screen manager, which caches it under
// its Identity. Screens override RefreshUI to re-read their data and texts; the language switch
// calls it on every screen the manager holds.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}
class MonoExtension;
template <class T>
class ResponseBody;

class UIBase : public engine::MonoBehaviour {
public:
    std::string Identity;      ///< the screen's key in the manager's cache
    std::string uiParentName;  ///< a child screen's parent key; empty at the top level
    std::vector<engine::Ref<engine::Button>> btnEffects;  ///< buttons that got the click effect

    virtual void RefreshUI() {}
    // Activates the screen; 1 s of real time later its tagged buttons get the click effect.
    virtual void OnView();
    virtual void OnDisView();
    virtual void CloseSelf(bool destroy = false) { Close(destroy); }

    void Close(bool destroy = false);
    void Dispose();
    void ButtonClickEffect();
    void SwitchFont();

    // A game-server call of this screen, never resent (a reply after the screen is gone is
    // dropped). `Requests` only defers the policy's lookup to the caller, which includes
    // net/MonoExtension.h: this header stays light for every screen.
    template <class T, class Requests = MonoExtension>
    void DoPost(const std::string& url, nlohmann::ordered_json data,
                std::function<void(const ResponseBody<T>&)> res, bool showTips = true,
                bool showLoading = true) {
        Requests::template Post<T>(this, url, std::move(data), std::move(res), showTips, showLoading, false);
    }
    // As DoPost, a GET with the loading indicator off and error tips on.
    template <class T, class Requests = MonoExtension>
    void DoGet(const std::string& url, nlohmann::ordered_json data,
               std::function<void(const ResponseBody<T>&)> res) {
        Requests::template Get<T>(this, url, std::move(data), std::move(res), false, true, false);
    }

    ENGINE_COMPONENT_FIELDS(UIBase, engine::MonoBehaviour, Identity, uiParentName)
};
