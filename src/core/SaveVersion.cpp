/*
 * Gives the version record its JSON conversion and default.
 */
#include "core/SaveVersion.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(SaveVersion)

std::shared_ptr<SaveJsonData> SaveVersion::GetDefault() const {
    // "0.0.0" matches the version JudgeSaveVersionChange passes when none is stored.
    auto v = std::make_shared<SaveVersion>();
    v->saveDataVersion = "0.0.0";
    return v;
}
