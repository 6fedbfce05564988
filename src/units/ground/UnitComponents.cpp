/*
 * Makes the unit classes known to the prefab loader, one call per class, so that templates can
 * carry them as components. Register is a straight run without branches or state of its own. A
 * unit usually takes two entries, its property record and its behaviour class, because the two are
 * separate components on the template; some units share a record, and a few entries are helpers
 * that are no units at all. The headers above are needed in full, since each call is a template
 * instantiated with the class itself.
 */
#include "units/ground/UnitComponents.h"

#include "boot/MeshCombineHelper.h"
#include "engine/ui/TemplateFields.h"
#include "ui/LayserFX.h"
#include "units/ground/ADM.h"
#include "units/ground/Antiaircraft.h"
#include "units/ground/Archer.h"
#include "units/ground/ArcherCavalry.h"
#include "units/ground/Ballista.h"
#include "units/ground/Bommer.h"
#include "units/ground/Cavalry.h"
#include "units/ground/Crossbowman.h"
#include "units/ground/Gorilla.h"
#include "units/ground/Grenadier.h"
#include "units/ground/Gunner.h"
#include "units/ground/Hammerman.h"
#include "units/ground/HeavyArcher.h"
#include "units/ground/MachineGunner.h"
#include "units/ground/Mammoth.h"
#include "units/ground/MissileCrop.h"
#include "units/ground/Octopus.h"
#include "units/ground/Robot.h"
#include "units/ground/Rocket.h"
#include "units/ground/ShieldCavalry.h"
#include "units/ground/ShieldSpearman.h"
#include "units/ground/Spearman.h"
#include "units/ground/Stumpman.h"
#include "units/ground/Swordman.h"
#include "units/ground/Tank.h"
#include "units/ground/Trebuchet.h"
#include "units/ground/TweenAnima.h"
#include "units/special/Aircraft.h"
#include "units/special/AircraftCarrier.h"
#include "units/special/AircraftMove.h"
#include "units/special/Airship.h"
#include "units/special/Battleship.h"
#include "units/special/Bomber.h"
#include "units/special/ElectricShip.h"
#include "units/special/Frigate.h"
#include "units/special/H_VizoreRod.h"
#include "units/special/RocketShip.h"
#include "units/special/ShipAircraft.h"
#include "units/special/ShipHele.h"
#include "units/special/Submarine.h"
#include "units/special/Subommer.h"
#include "units/special/SummonerData.h"
#include "units/special/Tigger.h"
#include "units/special/TrackingMissile.h"
#include "units/special/Turtle.h"

// The compiler does not notice a unit that has no line here, so a new class has to be added by
// hand. It also wants an entry in UnitRules in UnitTemplateCheck.cpp: a class not found there gets
// just the general checks of its type and group. One class below is registered by the UI as well,
// so RegisterComponent has to accept a repeated registration.
void UnitComponents::Register() {
    // A scale tween and no unit, so it has no property record beside it.
    engine::PrefabLoader::RegisterComponent<TweenAnima>();
    // The record needs its own line because it is looked up as a component: the template check
    // asks an Archer for ArcherProperty and reports a problem when it finds none.
    engine::PrefabLoader::RegisterComponent<ArcherProperty>();
    engine::PrefabLoader::RegisterComponent<Archer>();
    // The class is really spelled this way, and the template check uses the same spelling, so a
    // rename has to cover both.
    engine::PrefabLoader::RegisterComponent<HeavyArcherPerproty>();
    engine::PrefabLoader::RegisterComponent<HeavyArcher>();
    engine::PrefabLoader::RegisterComponent<CrossbowmanProperty>();
    engine::PrefabLoader::RegisterComponent<Crossbowman>();
    engine::PrefabLoader::RegisterComponent<GrenadierProperty>();
    engine::PrefabLoader::RegisterComponent<Grenadier>();
    engine::PrefabLoader::RegisterComponent<SwordmanProperty>();
    engine::PrefabLoader::RegisterComponent<Swordman>();
    engine::PrefabLoader::RegisterComponent<SpearmanProperty>();
    engine::PrefabLoader::RegisterComponent<Spearman>();
    engine::PrefabLoader::RegisterComponent<ShieldSpearmanProperty>();
    engine::PrefabLoader::RegisterComponent<ShieldSpearman>();
    engine::PrefabLoader::RegisterComponent<StumpmanProperty>();
    engine::PrefabLoader::RegisterComponent<Stumpman>();
    engine::PrefabLoader::RegisterComponent<HammermanProperty>();
    engine::PrefabLoader::RegisterComponent<Hammerman>();
    engine::PrefabLoader::RegisterComponent<CavalryProperty>();
    engine::PrefabLoader::RegisterComponent<Cavalry>();
    engine::PrefabLoader::RegisterComponent<ShieldCavalryProperty>();
    engine::PrefabLoader::RegisterComponent<ShieldCavalry>();
    engine::PrefabLoader::RegisterComponent<ArcherCavalryProperty>();
    engine::PrefabLoader::RegisterComponent<ArcherCavalry>();
    engine::PrefabLoader::RegisterComponent<BommerProperty>();
    engine::PrefabLoader::RegisterComponent<Bommer>();
    // Serves three units: the template check looks for GunnerProperty on Gunner, Infantry and
    // Antiaircraft, and the last two have no record of their own in this list.
    engine::PrefabLoader::RegisterComponent<GunnerProperty>();
    engine::PrefabLoader::RegisterComponent<Gunner>();
    engine::PrefabLoader::RegisterComponent<Infantry>();
    engine::PrefabLoader::RegisterComponent<Antiaircraft>();
    engine::PrefabLoader::RegisterComponent<MachineGunnerProperty>();
    engine::PrefabLoader::RegisterComponent<MachineGunner>();
    engine::PrefabLoader::RegisterComponent<MissileCropProperty>();
    engine::PrefabLoader::RegisterComponent<MissileCrop>();
    // The mover that fliers carry beside their unit class. The template check demands it on
    // Aircraft, Bomber, ShipAircraft, Airship and ShipHele, so this one line matters to five kinds
    // of unit.
    engine::PrefabLoader::RegisterComponent<AircraftMove>();
    engine::PrefabLoader::RegisterComponent<AircraftProperty>();
    engine::PrefabLoader::RegisterComponent<Aircraft>();
    engine::PrefabLoader::RegisterComponent<BomberProperty>();
    engine::PrefabLoader::RegisterComponent<Bomber>();
    // The missile counts as a unit: the rocket ship names it by soldier type, and the check loads
    // its template from the soldiers' folder of the ship's own side.
    engine::PrefabLoader::RegisterComponent<TrackingMissileProperty>();
    engine::PrefabLoader::RegisterComponent<TrackingMissile>();
    engine::PrefabLoader::RegisterComponent<RocketShipProperty>();
    engine::PrefabLoader::RegisterComponent<RocketShip>();
    engine::PrefabLoader::RegisterComponent<AircraftCarrierProperty>();
    engine::PrefabLoader::RegisterComponent<AircraftCarrier>();
    // Another spelling to keep as it stands. The template check asks this plane for
    // AircraftProperty, not for this record by name.
    engine::PrefabLoader::RegisterComponent<ShipAricraftProperty>();
    engine::PrefabLoader::RegisterComponent<ShipAircraft>();
    engine::PrefabLoader::RegisterComponent<ShipHeleProperty>();
    engine::PrefabLoader::RegisterComponent<ShipHele>();
    engine::PrefabLoader::RegisterComponent<BattleshipProperty>();
    engine::PrefabLoader::RegisterComponent<Battleship>();
    engine::PrefabLoader::RegisterComponent<ElectricShipProperty>();
    engine::PrefabLoader::RegisterComponent<ElectricShip>();
    engine::PrefabLoader::RegisterComponent<LayserFX>();
    engine::PrefabLoader::RegisterComponent<AirshipProperty>();
    engine::PrefabLoader::RegisterComponent<Airship>();
    engine::PrefabLoader::RegisterComponent<BallistaProperty>();
    engine::PrefabLoader::RegisterComponent<Ballista>();
    // TrebuchetLaunch returns without a shot when this record is absent, so the unit depends on
    // both lines.
    engine::PrefabLoader::RegisterComponent<TrebuchetProperty>();
    engine::PrefabLoader::RegisterComponent<Trebuchet>();
    engine::PrefabLoader::RegisterComponent<TankProperty>();
    engine::PrefabLoader::RegisterComponent<Tank>();
    // Has no record of its own here: the template check expects TankProperty on it and treats it
    // as a Tank when it looks for the fire point.
    engine::PrefabLoader::RegisterComponent<Tank_F21>();
    engine::PrefabLoader::RegisterComponent<SubmarineProperty>();
    engine::PrefabLoader::RegisterComponent<Submarine>();
    engine::PrefabLoader::RegisterComponent<GorillaProperty>();
    engine::PrefabLoader::RegisterComponent<Gorilla>();
    engine::PrefabLoader::RegisterComponent<MammothProperty>();
    engine::PrefabLoader::RegisterComponent<Mammoth>();
    engine::PrefabLoader::RegisterComponent<OctopusProperty>();
    engine::PrefabLoader::RegisterComponent<Octopus>();
    engine::PrefabLoader::RegisterComponent<RobotProperty>();
    engine::PrefabLoader::RegisterComponent<Robot>();
    // The rocket's merged model groups; the UI registers it too, for other models.
    engine::PrefabLoader::RegisterComponent<MeshCombineHelper>();
    engine::PrefabLoader::RegisterComponent<RocketProperty>();
    engine::PrefabLoader::RegisterComponent<Rocket>();
    engine::PrefabLoader::RegisterComponent<ADMProperty>();
    engine::PrefabLoader::RegisterComponent<ADM>();
    engine::PrefabLoader::RegisterComponent<SubommerProperty>();
    engine::PrefabLoader::RegisterComponent<Subommer>();
    engine::PrefabLoader::RegisterComponent<FrigateProperty>();
    engine::PrefabLoader::RegisterComponent<Frigate>();
    engine::PrefabLoader::RegisterComponent<SummonerData>();
    engine::PrefabLoader::RegisterComponent<SummonUnit>();
    // Tigger and Turtle are checked as world bosses, which must answer a lookup for
    // WorldBossFrameProperty; that class has no line in this list.
    engine::PrefabLoader::RegisterComponent<TiggerProperty>();
    engine::PrefabLoader::RegisterComponent<Tigger>();
    engine::PrefabLoader::RegisterComponent<TurtleProperty>();
    engine::PrefabLoader::RegisterComponent<Turtle>();
    // One record is listed for the two hero classes that follow, and the template check puts both
    // through the same hero rule, reading each as an H_VizoreRod.
    engine::PrefabLoader::RegisterComponent<H_VizoreRodProp>();
    engine::PrefabLoader::RegisterComponent<H_VizoreRod>();
    engine::PrefabLoader::RegisterComponent<H_VizoreRod_Sea>();
}
