#include "events/im/IMActivityData.h"

#include <algorithm>

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(IMActivityData)

void IMActivityData::ResetDaily() {}

void IMActivityData::AddPurchaserGift(const std::string& id) {
    if (std::find(pGiftList.begin(), pGiftList.end(), id) != pGiftList.end()) return;
    pGiftList.push_back(id);
    SetDirty();
}
