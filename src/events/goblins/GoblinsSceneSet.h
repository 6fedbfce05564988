// The Goblins event scene's camera set-up: stretches the cell depth for the tilted camera,
// builds the grid, fits the camera so the field's width fills the screen, measures where the
// screen's top edge and the HUD's bottom bar meet the ground, and aligns rows there, at once or
// by a smooth move on scaled game time. The fitting waits run on real time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "events/goblins/EnvGenerator.h"

class UI_Goblins_Game;

enum class Op_AlignMode { Bottom = 0, Top = 1 };

class GoblinsSceneSet : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsSceneSet";
    static constexpr const char* kSceneName = "Goblins";
    static constexpr const char* kSceneTemplate = "Prefabs/Scenes/Goblins";
    static constexpr const char* kRootName = "SceneSet";
    static constexpr const char* kMeasureLayer = "GoblinsCell_M";
    static constexpr const char* kNoPosition = "NaN";
    static constexpr float kSettleSeconds = 0.1f;  ///< real time before each measure
    static constexpr float kRayLength = 1000;
    static constexpr float kBottomBarMargin = 5;  ///< canvas units above the bottom bar
    static constexpr float kMoveRate = 3;         ///< share of the remaining way per second
    static constexpr float kMoveSnapSqrDistance = 3;

    engine::Ref<EnvGenerator> env;
    engine::Ref<engine::Camera> main_camera;
    engine::Ref<engine::BoxCollider> cell_meature_col;  ///< the measuring plane
    float camera_ZMin = 0;    ///< camera depth after fitting: the nearest the player may drag it
    float project_value = 1;  ///< sine of the camera's tilt
    engine::Vector3 single_unit_offset;
    float vp_top2center_const = 0;     ///< depth offset aligning a row's near edge at the screen's top
    float vp_bottom2center_const = 0;  ///< depth offset aligning a row's near edge at the bottom bar
    int curLookAtRow = 0;
    engine::Vector3 camera_target_pos;
    bool inCamereMoving = false;

    // Registers the "Goblins" scene: the "SceneSet" object built from kSceneTemplate.
    static void RegisterScene();
    // Makes the field's components creatable by name in templates.
    static void RegisterComponents();

    // Sets a level's field and camera up; the fitting follows 0.1 s and 0.2 s of real time later.
    void SetUp(UI_Goblins_Game* hud, int row, int col, const std::vector<int>& stepRows,
               const std::string& savedCameraPos, const std::vector<std::string>& cellModels);
    engine::Ray ScreenPointToRay(engine::Vector3 screenPoint) const;
    // Puts the row's near edge at the bottom bar (or the top edge); nothing when the row has no
    // cell at column 0.
    void SetCameraLookAtRow(int row, Op_AlignMode mode, bool fading);
    // The camera stands nearer than the bottom alignment of that row.
    bool CameraLookAtBlow(int row) const;
    // Moves smoothly back to curLookAtRow at the bottom bar.
    void ResetCameraLookAt();
    // Stops a smooth move and puts the camera there.
    void SetCameraPosition(engine::Vector3 position);

    // The width measure: the orthographic size that makes the field's width fill the screen.
    void MeasureWidth();
    // The height measure, the bottom offset in canvas units.
    void MeasureHeight(float bottomOffset);

    void Update() override;

    ENGINE_COMPONENT_FIELDS(GoblinsSceneSet, engine::MonoBehaviour, env, main_camera, cell_meature_col,
                            camera_ZMin, project_value, single_unit_offset, vp_top2center_const,
                            vp_bottom2center_const, curLookAtRow, camera_target_pos, inCamereMoving)

private:
    engine::Routine FitCamera(engine::Ref<UI_Goblins_Game> hud, std::string savedCameraPos);
    // Where the ray meets the measuring plane; none (logged) on a miss.
    std::optional<engine::Vector3> HitMeasure(engine::Vector3 screenPoint) const;
};
