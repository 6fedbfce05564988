// The ZizUzevur field: starts and restarts a game, spawns enemies ahead of the chain and pools
// far ones, keeps the camera, effect and endless background with the chain, zooms out as the
// head grows, decides win and loss and grants the one-time card award.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "ui/UIBase.h"

class EDEntityLevel;
class EDPlayerParent;

class EDGame : public UIBase {
public:
    static constexpr const char* kTypeName = "EDGame";
    static constexpr const char* kGiantPointReason = "伟人点获取_吞噬神龙";
    static constexpr const char* kCardSource = "通过吞噬神龙";
    static constexpr int kWinLevel = 8;

    std::vector<std::shared_ptr<engine::Sprite>> bgSpList;  ///< the two background pictures
    engine::Ref<engine::Transform> bgParentTrans;  ///< child 0 the live tile; a second only while fading
    engine::Ref<engine::Transform> wallParent;
    engine::Ref<engine::Camera> cameraTrans;
    engine::Ref<engine::Transform> playerTrans;  ///< the creature template
    engine::Ref<engine::Transform> playerParentTrans;
    engine::Ref<engine::Transform> enemyParentTrans;
    engine::Ref<engine::Transform> entityPoolTrans;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Transform> animator;
    int maxLevel = 1;          ///< the highest head level of this game
    float cameraSize = 8.33f;  ///< the half-height the zoom moves towards
    int curBgIndex = 0;
    std::vector<EDEntityLevel*> enemyPool;  ///< pooled creatures, a stack

    EDPlayerParent* PlayerParent() const;
    EDEntityLevel* Head() const;
    int HeadLevel() const;

    void InitGame();
    EDEntityLevel* GetEnemyFromPool();
    void AddEnemy();
    void GenerateEnemy(int level);
    void DeleteEnemy();
    void FreshMapPos();
    void WinGame();

    void RecycleEntity(EDEntityLevel* entity);
    void OnPlayerLevelChange(int level);
    void OnGMAddEnemy();
    void OnGameOver();
    void OnGameStart(int value);
    void OnGameResurgence(int level);
    void OnHeadLevelup();
    void OnClearGame();

    // The card award, once: the card, or its duplicate worth in giant points when owned (one
    // claim through the journal, whose commit sets the extra record's flag); the flag is set
    // once it was granted.
    static void GrantCardAward(const std::string& cardId);
    // The award's card id, or "" when the remote setting names no card (logged once).
    static std::string AwardCardId();
    // Taken, or its giant points are still on their way.
    static bool AwardTaken();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(EDGame, UIBase, bgSpList, bgParentTrans, wallParent, cameraTrans, playerTrans,
                            playerParentTrans, enemyParentTrans, entityPoolTrans, particle, animator)

private:
    void RecycleChildren(engine::Transform* holder, int keep);
    engine::SpriteRenderer* LiveTile() const;
};
