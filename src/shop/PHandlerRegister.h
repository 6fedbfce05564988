// The pack-reward handlers by pack, as far as the shop manager's order show hands orders to it
// so far: each order is logged; the handlers' work completes it.
#pragma once

struct OrderReward;

class PHandlerRegister {
public:
    void HandleOrder(const OrderReward& order);
    int handled = 0;  ///< orders handed over so far
};
