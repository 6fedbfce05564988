// The root of every battle scene ("GameScene"): the scene's fixed parts (the camera rig, the two
// side roots, the placement and skill markers, the highlighting camera and the shadow light) and
// its battle state (the enemy commander, the group types that ignore obstacles, the obstacles
// faded before the camera). On creation it fits the scene to the device and the player's epoch;
// each frame it glides the camera toward the battle view and, every raycastObsFreq seconds of
// real time in battle, fades the obstacles that stand between the camera and a soldier.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Light.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Camera.h"

class BasePVPAI;

class BattleGameScene : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BattleGameScene";
    static constexpr const char* kRootName = "GameScene";
    static constexpr const char* kTemplateFolder = "Prefabs/Scenes/";
    static constexpr const char* kPVPAIFolder = "Prefabs/PVPAI/";
    static constexpr const char* kFadeTag = "FadeObs";
    static constexpr const char* kOpacity = "_Opacity";
    static constexpr const char* kObstacleShader = "Tindels/FadeObstacle";

    engine::Vector2 cameraMin;  ///< pan bounds: x bounds the world x, y the world z
    engine::Vector2 cameraMax;
    engine::Ref<engine::Transform> RenderCamreas;  ///< the camera rig
    engine::Vector3 RenderCameraEndPos;            ///< where the rig glides once the battle begins
    float RenderCamreaMoveSpeed = 1;               ///< glide factor per second of game time
    bool cameraMove = false;                       ///< the glide is on
    engine::Ref<engine::Transform> PCGroup;        ///< the player's side; its first child is the group
    engine::Ref<engine::Transform> AIGroup;        ///< the enemy's side
    engine::Ref<engine::Transform> skillUsed;      ///< marker of a skill's target point
    engine::Vector3 skillUsedOffset;
    engine::Ref<engine::Transform> PlaceSoldier;  ///< cursor where the player paints soldiers
    engine::Ref<engine::Transform> PlaceArea;     ///< marker of the placing area, 10 x 10 units at scale 1
    engine::Ref<engine::Transform> EnemyFormatonCamera;
    engine::Ref<engine::GameObject> battleEnv;
    bool openRaycastObs = false;      ///< obstacle fading is on
    float raycastObsFreq = 0.5f;      ///< seconds of real time between two fading passes
    float obsAlpha = 0.44f;           ///< opacity of a faded obstacle
    engine::Ref<BasePVPAI> curPVPAI;  ///< the enemy commander; none in modes without one
    engine::Ref<engine::Camera> HighLightingCamrea;
    engine::Ref<engine::Light> shadow_light;
    std::map<SoldierGroupType, bool> ignoreObsMap;         ///< the player's group types that ignore obstacles
    std::vector<engine::Ref<engine::Transform>> obs_List;  ///< obstacles faded now
    double raycastObjCheckTimer = 0;  ///< real time since start-up of the last fading pass

    // The battle scenes by name, "Scene_{grass|ocean}_{plain|narrow|forest|river}".
    static std::vector<std::string> SceneNames();
    // Registers every battle scene; each is built from the template named after it.
    static void RegisterScenes();

    // Creation: the skill marker on "Default", the camera height of the player's epoch, the
    // highlighting and shadows, no dynamic resolution, and the scene's low-end tuning.
    void Awake() override;
    // The glide, then the fading pass when one is due.
    void Update() override;

    // Copies the commander template "Prefabs/PVPAI/" + the class's full name under the scene
    // root and keeps its T; none when the template or the component is missing.
    template <class T>
    T* SetPVPAI() {
        return dynamic_cast<T*>(SetPVPAI(engine::TypeName<T>()));
    }
    BasePVPAI* SetPVPAI(const std::string& className);
    // Starts the commander, when there is one.
    void InitPVPAI();
    // The group types of those player unit types that the cards let ignore terrain.
    void InitIgnoreObsMap(const std::vector<SoldierType>& soldierTypes);
    bool IgnoreObs(SoldierGroupType groupType) const;
    // Shows the area marker over the rectangle from corner lb to corner rt, 1.5 times as wide.
    void SetPlaceArea(engine::Vector3 lb, engine::Vector3 rt);
    // Hides the area marker and starts the glide: the battle begins.
    void HidePlaceArea();
    // The rig to (pos.x, its height, pos.y), clamped into the pan bounds.
    void SetCameraPanelPos(engine::Vector2 pos);
    // Every faded obstacle back at full opacity; the list emptied.
    void ResetObs();

    ENGINE_COMPONENT_FIELDS(BattleGameScene, engine::MonoBehaviour, cameraMin, cameraMax, RenderCamreas,
                            RenderCameraEndPos, RenderCamreaMoveSpeed, cameraMove, PCGroup, AIGroup,
                            skillUsed, skillUsedOffset, PlaceSoldier, PlaceArea, EnemyFormatonCamera,
                            battleEnv, openRaycastObs, raycastObsFreq, obsAlpha, HighLightingCamrea,
                            shadow_light)

private:
    void SetHighLighting();
    void RaycastObs();
    static void SetOpacity(engine::Transform* obstacle, float opacity);

    std::vector<engine::RaycastHit> rayHits_;  ///< one pass's rays reuse it
};
