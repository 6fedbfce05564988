#include "events/passes/LinkageData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(LinkageData)

void LinkageData::ResetData() {}
