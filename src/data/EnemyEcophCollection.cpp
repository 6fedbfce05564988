/*
 * Registers the enemy table as an asset and answers questions about an epoch's enemies. The
 * queries go through GetEnemyEcophData to find the epoch, then match the enemy by name and read
 * the flag at the same position.
 */
#include "data/EnemyEcophCollection.h"

#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(EnemyEcophCollection);

namespace {
// The flag at the name's position, false past the flag list's end.
bool FlagOf(const EnemyEcophData& data, const std::vector<bool>& flags, std::string_view name) {
    // The first entry with the name decides. With three names and one flag, the second and third
    // names read as false.
    for (size_t i = 0; i < data.EmemyList.size(); ++i)
        if (data.EmemyList[i] == name) return i < flags.size() && flags[i];
    return false;
}
}  // namespace

const EnemyEcophData* EnemyEcophCollection::GetEnemyEcophData(int ecoph) const {
    // The first entry wins if an epoch is repeated. The pointer leads into EnemyEcophMap and holds
    // only while that vector is unchanged.
    for (const EnemyEcophData& d : EnemyEcophMap)
        if (d.Ecoph == ecoph) return &d;
    return nullptr;
}

const std::vector<std::string>* EnemyEcophCollection::GetEnemyByEcoph(int ecoph) const {
    const EnemyEcophData* d = GetEnemyEcophData(ecoph);
    return d ? &d->EmemyList : nullptr;
}

bool EnemyEcophCollection::isBoss(int ecoph, std::string_view enemyName) const {
    const EnemyEcophData* d = GetEnemyEcophData(ecoph);
    return d && FlagOf(*d, d->EnemyIsBoss, enemyName);
}

bool EnemyEcophCollection::inSea(int ecoph, std::string_view enemyName) const {
    const EnemyEcophData* d = GetEnemyEcophData(ecoph);
    if (!d) {
        engine::Debug::LogError("GetEnemyEcophData Null!");
        return false;
    }
    return FlagOf(*d, d->InSea, enemyName);
}
