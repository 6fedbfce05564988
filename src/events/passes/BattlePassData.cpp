#include "events/passes/BattlePassData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(BattlePassData)

void BattlePassData::ResetData() {}
