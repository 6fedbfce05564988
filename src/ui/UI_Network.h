// The network prompt: close answers CLOSE, retry answers RETRY; the callback's owner closes it.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

enum class NetworkType { CLOSE = 0, RETRY = 1 };

class UI_Network : public UIBase {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnRetry;
    std::function<void(NetworkType)> retryCbk;

    static void Show(std::function<void(NetworkType)> callback);
    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Network, UIBase, btnClose, btnRetry)
};
