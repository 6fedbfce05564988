// The Cogmarch scene's controller: loads the tables and shows the pre-run view, starts a run,
// drives every running frame (gears, the tape, both lanes, the depth sort, waves and the enemy
// queue, timed skills), opens pause and revive, and cleans the field when a run ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchGameData.h"
#include "minigames/cogmarch/battle/WaveData.h"
#include "minigames/cogmarch/gears/CogmarchGearTape.h"

namespace engine {
class Camera;
}

namespace MiniGame::Cogmarch {

class CogmarchGameEffectCtrl;
class CogmarchGrid;
class CogmarchSoldierData;
class ItemBase;
class ItemHpBoss;
class ItemTroop;
class ItemTroopLong;
class UI_CogmarchShop;

// What a buy button of the run costs in food.
class BtnInfo : public engine::MonoBehaviour {
public:
    std::string Info1;
    std::string Info2;
    int requiredFood = 0;
    ENGINE_COMPONENT_FIELDS(BtnInfo, engine::MonoBehaviour, Info1, Info2, requiredFood)
};

class CogmarchGameCtrl : public engine::MonoBehaviour {
public:
    static constexpr const char* kTroopFolder = "assets/bundles/newPrefabs/cogmarch/";
    static constexpr const char* kEffectChild = "CogmarchGameEffectCtrl";
    static constexpr int kSortFrames = 5;
    static constexpr float kCleanupDelay = 0.2f;

    static CogmarchGameCtrl* Instance() { return instance_.get(); }

    // Set in the scene.
    engine::Ref<ItemBase> ndOurSideBase;
    engine::Ref<ItemBase> ndEnemyBase;
    engine::Ref<engine::Transform> ndTroop;
    engine::Ref<engine::Transform> ndBullet;
    engine::Ref<CogmarchGameEffectCtrl> ndEffectCtrl;
    engine::Ref<ItemHpBoss> ndBossHp;  ///< kept; nothing shows it in the modes that can be played
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnLeft;
    engine::Ref<engine::Button> btnRight;
    engine::Ref<engine::Button> btnPased;
    engine::Ref<engine::Button> btnBack;  ///< the pre-run view's way back to the main scene
    std::vector<engine::Ref<engine::Button>> btnBuy;
    engine::Ref<engine::Text> labName;
    engine::Ref<engine::Text> labFood;
    engine::Ref<engine::GameObject> upgradeAni;
    engine::Ref<engine::GameObject> ndConveyorBelt;
    engine::Ref<CogmarchGrid> cogmarchGrid;
    engine::Ref<engine::GameObject> UIMain;
    engine::Ref<engine::GameObject> UITop;
    engine::Ref<UI_CogmarchShop> gearShop;

    // Own fields.
    CogmarchGearTape tape;
    float moveY1 = 3.5f, moveY2 = -9, gmTime = 10;  ///< kept, not read
    float showTime = 0;                             ///< seconds since the last enemy came out
    float maxShowTime = 1;
    int soldierIndex = 0;
    std::vector<TroopWaveData> outList;  ///< enemies still to come out
    int indexTag = 0;
    int sortIndexNum = kSortFrames;
    std::vector<engine::Ref<engine::GameObject>> bulltList;
    std::vector<std::string> tagList;
    engine::Vector3 vec3_1, vec3_2;  ///< kept, not read
    std::shared_ptr<CogmarchGameData> GameData;
    engine::Ref<CogmarchGameEffectCtrl> EffectCtrl;

    bool Loaded() const { return _loaded; }  ///< the tables are in and the handlers registered
    // The scene's main camera; each read logs its name.
    engine::Camera* SceneCameara() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnUpLevelView();
    void OnUpAgeView();
    void UpdateTopDisplay();
    void OnGameStart();
    void ShowShopBeforeWave();
    void ShowUpgrade();
    void CheckWave();
    void DropGearExp(float expAmount);
    void AddTroop(int troopType, CogmarchCampType campType, bool isTransmit,
                  std::optional<engine::Vector3> transmitPos, std::optional<TroopWaveData> waveData);
    void OnSendSoldierOut(std::shared_ptr<CogmarchSoldierData> soldier, engine::Vector2 pos);
    void OnSellGear(int price);
    void OnGameStateToggle(CogmarchGameStage stage);
    void OnPause();
    // Our base fell; the callback hears whether the player revived.
    void GameOver(std::function<void(bool)> callback);
    // The revive screen's answer to the last GameOver.
    void ReviveAnswer(bool revived);
    void OnEndGameView();
    void DelayedCleanup();
    void UpTop();
    void OnBack();

    bool AddTag(const std::string& tag);
    bool HasTag(const std::string& tag) const;
    void RemoveTag(const std::string& tag);
    void RemoveTagAfterDelay(const std::string& uuid, float delay);
    engine::Vector3 GetGameGoldWpos() const;
    void UseSkill(int back, int p1, int effectValue);
    void OnAutoAddTroop() {}
    void InitBtnView() {}
    void UpGameInfo() {}
    void UpdateGameInfo() {}
    // The end of a run; the result panel comes with the run panels.
    void OnEndGame();
    void OnEndGame1(bool isWin);

    // Bullets (battle/CogmarchBullets.cpp): at most kBulletMax fly, the others hit at once.
    static constexpr int kBulletMax = 51;
    static constexpr int kLevelCoinMax = 10;
    static constexpr const char* kBulletFolder = "assets/bundles/newprefabs/cogmarch/troopbullt/";
    void ShootBullt(ItemTroopLong* shooter, float damage, int attackType, engine::GameObject* target,
                    bool isCritical, float speed, const std::string& hitSoundName);
    void DoMoveBullt(float dt);
    void FreeBullt(engine::GameObject* bullet, bool playEffect);
    int bulletsLoading = 0;  ///< shots whose template is still on its way

    ENGINE_COMPONENT(CogmarchGameCtrl, engine::MonoBehaviour)

private:
    void OnTablesLoaded();
    void RegisterHandlers();
    void RemoveHandlers();
    void InitView();
    void SkinBases(bool showHp);
    void RunFrame(float dt);
    void SortDepth();
    void ReleaseWave(float dt);
    void ReleaseEnemy(float dt);
    void UpdateSkills(float dt);
    void ShowGameView();
    void SetTape();
    void PlaceTroop(const engine::GameObject& tpl, int troopType, CogmarchCampType campType, bool isTransmit,
                    engine::Vector3 at, const std::optional<TroopWaveData>& waveData);

    static inline engine::Ref<CogmarchGameCtrl> instance_;
    std::vector<Fennick::EventHandle> _handles;
    std::function<void(bool)> _reviveAnswer;
    bool _loaded = false;
};

}  // namespace MiniGame::Cogmarch
