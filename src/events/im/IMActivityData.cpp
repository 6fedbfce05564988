#include "events/im/IMActivityData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(IMActivityData)

void IMActivityData::ResetDaily() {}
