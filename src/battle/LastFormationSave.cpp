/*
 * Supplies the definitions behind the save class's SAVE_JSON_DATA_DECL.
 */
#include "battle/LastFormationSave.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(LastFormationSave)
