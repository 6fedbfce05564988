// The pay-instead-of-video row beside an ad button, as far as the revolution screens use it so
// far: bound to its feature and a result action, it stays hidden and never takes the press. The
// micro-payment work completes it (the offers, the choice, the order).
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "shop/MicroPaymentId.h"

class Item_MicroPayment : public engine::MonoBehaviour {
public:
    MicroPaymentId Id = MicroPaymentId::DoubleBenefit;
    std::function<void(bool)> onResult;  ///< gets the payment's outcome once it takes a press

    void InitData(MicroPaymentId id, std::function<void(bool)> cb) {
        Id = id;
        onResult = std::move(cb);
    }
    // Shown only while small payments are on and the video is not free: never so far.
    void TryShow() { gameObject()->SetActive(false); }
    // True when the player chose to pay for this feature; the outcome then reaches onResult.
    bool CheckRun() const { return false; }

    ENGINE_COMPONENT(Item_MicroPayment, engine::MonoBehaviour)
};
