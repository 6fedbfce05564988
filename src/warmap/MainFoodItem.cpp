#include "warmap/MainFoodItem.h"

#include "core/LogMgr.h"
#include "ui/TipManager.h"

void MainFoodItem::OnBtnFoodClick() {
    if (isCooldown) {
        TipManager::ShowNotification("当前处于冷却时间!", 2.5f);
        return;
    }
    Fennick::LogMgr::LogNormal("MainFoodItem OnBtnFoodClick");
}
