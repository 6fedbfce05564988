#include "units/ground/UnitComponents.h"

#include "engine/ui/TemplateFields.h"
#include "units/ground/Archer.h"
#include "units/ground/ArcherCavalry.h"
#include "units/ground/Cavalry.h"
#include "units/ground/Crossbowman.h"
#include "units/ground/Grenadier.h"
#include "units/ground/Gunner.h"
#include "units/ground/HeavyArcher.h"
#include "units/ground/ShieldCavalry.h"
#include "units/ground/TweenAnima.h"
#include "units/special/TrackingMissile.h"

void UnitComponents::Register() {
    engine::PrefabLoader::RegisterComponent<TweenAnima>();
    engine::PrefabLoader::RegisterComponent<ArcherProperty>();
    engine::PrefabLoader::RegisterComponent<Archer>();
    engine::PrefabLoader::RegisterComponent<HeavyArcherPerproty>();
    engine::PrefabLoader::RegisterComponent<HeavyArcher>();
    engine::PrefabLoader::RegisterComponent<CrossbowmanProperty>();
    engine::PrefabLoader::RegisterComponent<Crossbowman>();
    engine::PrefabLoader::RegisterComponent<GrenadierProperty>();
    engine::PrefabLoader::RegisterComponent<Grenadier>();
    engine::PrefabLoader::RegisterComponent<CavalryProperty>();
    engine::PrefabLoader::RegisterComponent<Cavalry>();
    engine::PrefabLoader::RegisterComponent<ShieldCavalryProperty>();
    engine::PrefabLoader::RegisterComponent<ShieldCavalry>();
    engine::PrefabLoader::RegisterComponent<ArcherCavalryProperty>();
    engine::PrefabLoader::RegisterComponent<ArcherCavalry>();
    engine::PrefabLoader::RegisterComponent<Gunner>();
    engine::PrefabLoader::RegisterComponent<TrackingMissile>();
}
