// The pay-instead-of-video toggle beside an ad button: shown while micro-payments are on and the
// player is not exempt from ads; its state is the player's choice, and when chosen the feature's
// press orders the offer instead of playing the video.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shop/MicroPaymentId.h"
#include "shop/MicroPaymentManager.h"

class Item_MicroPayment : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_MicroPayment";

    MicroPaymentId Id = MicroPaymentId::DoubleBenefit;

    void Start() override;
    void InitData(MicroPaymentId id, std::function<void(bool)> cb);
    // Asks the ad state of the common ad and shows the toggle when it may.
    void TryShow();
    // True when the player chose to pay: the order is placed and its result reaches the feature's
    // callback; the feature then plays no video.
    bool CheckRun();
    bool IsSelect() const;
    bool tryShowSuc() const { return _tryShowSuc; }

    ENGINE_COMPONENT(Item_MicroPayment, engine::MonoBehaviour)

private:
    void Refresh();
    void OnToggle(bool isOn);

    std::function<void(bool)> _cb;
    engine::Ref<engine::Text> _textCount;
    engine::Ref<engine::Text> _textDesc;
    std::optional<MicroPaymentCfg> _cfg;
    engine::Ref<engine::Toggle> _tg;
    bool _tryShowSuc = false;
};
