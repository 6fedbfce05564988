// The ad-free-use offer of the new mode: a close control around the ad-free-use block; it tells
// its caller whether uses are held each time they change.
#pragma once

#include <functional>

#include "core/EventManager.h"
#include "ui/UIBase.h"

class UI_NewNoADPop : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_NewNoADPop";

    std::function<void(bool)> OnNoADBuyVerify;

    void SetNoADBuyVerify(std::function<void(bool)> cb) { OnNoADBuyVerify = std::move(cb); }
    void Awake() override;
    void OnDestroy() override;
    void OnRefreshNewNoAD();

    ENGINE_COMPONENT(UI_NewNoADPop, UIBase)

private:
    Fennick::EventHandle noAdHandle_;
};
