#include "shop/PHandlerRegister.h"

#include "core/LogMgr.h"
#include "shop/Purchaser.h"

void PHandlerRegister::HandleOrder(const OrderReward& order) {
    ++handled;
    Fennick::LogMgr::LogNormal("PHandlerRegister.HandleOrder " + order.bagId);
}
