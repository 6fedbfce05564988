/*
 * Registers the mission type table as an asset and resolves a row's description key through
 * LocalizationHelper.
 */
#include "events/im/IMMissionTypeConfig.h"

#include "data/LocalizationHelper.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(IMMissionTypeConfig);

std::string IMMissionTypeItem::MissionDescLocalization() const {
    return LocalizationHelper::GetWord(missionDesc);
}
