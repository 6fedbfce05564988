// The weekly boss's tile on the world page: whether the challenge is unlocked, the activity's
// phase and time left (stepped once a second on real time while the tile is active), the red dot
// from the player's tickets or collectable rewards, and the way into the challenge screen.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/passes/GameActivityEntity.h"

class ItemActivity_Boss : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemActivity_Boss";
    static constexpr float kStepSeconds = 1;  ///< of real time between steps

    std::string id;  ///< "1" or "2", set by the world page before SetUp
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Text> tvTitle;
    engine::Ref<engine::Text> tvBottom;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> RedPoint;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::Button> btnTips;
    std::shared_ptr<GameActivityEntity> activity;

    // Binds the tile to the activity of `id` as the last fetch left it; run after every fetch.
    void SetUp();
    // The red dot from the ticket state: shown with a ticket and nothing collected yet.
    void RefreshBossTicketState();
    // The red dot from the collect state: the normal share, else the privilege share for a card
    // holder.
    void RefreshBossCollectState();
    // One step of the once-a-second task.
    void Step();
    // Config.unlockAll, or the campaign reached Config.unlockBossCondition.
    static bool IsUnlocked();

    ENGINE_COMPONENT_FIELDS(ItemActivity_Boss, engine::MonoBehaviour, id, Background, tvTitle, tvBottom,
                            bottom, RedPoint, Mask, btnTips)

private:
    void OnTileClick();
    static engine::Routine StepEverySecond(engine::Ref<ItemActivity_Boss> self);
    void SetRedPoint(bool shown);

    engine::Coroutine stepTask_;
};
