/*
 * Runs a round: it spawns and recycles creatures, keeps camera and background on the chain, and
 * handles defeat, revival and winning. Control comes in through the bus: GameStart and
 * GameResurgence lead to InitGame, which resets the field and starts the spawn and cleanup timers,
 * while creatures report deaths and head levels. Creatures are reused, moving between the pool,
 * the chain holder and the enemy holder. The head's level sets the spawn levels, the camera target
 * and the map scale. OnGameOver and OnClearGame stop the timers and set the flag that halts
 * LateUpdate.
 */
#include "minigames/zizuzevur/EDGame.h"

#include <algorithm>
#include <cmath>

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/CustomFennickUtil.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/NetExtraDataMgr.h"
#include "economy/RewardH.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Timer.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/TweenUi.h"
#include "minigames/hub/MiniGameManager.h"
#include "minigames/zizuzevur/EDConst.h"
#include "minigames/zizuzevur/EDData.h"
#include "minigames/zizuzevur/EDEntityEnemy.h"
#include "minigames/zizuzevur/EDEntityLevel.h"
#include "minigames/zizuzevur/EDEntityPlayer.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/EDGameCtrl.h"
#include "minigames/zizuzevur/EDPlayerParent.h"
#include "minigames/zizuzevur/EDUtil.h"
#include "minigames/zizuzevur/UI_ZizUzevurResurgence.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace {

constexpr int kBackgroundOrder = -100;
constexpr float kFadeSeconds = 1;
constexpr float kCameraZ = -20;

// Switches a creature between its two roles. The layer selects the contact rule in EDEntityLevel,
// and one of the two movers is turned on as the other goes off; with both on they would fight over
// the position. Call it after reparenting, since wandering starts only on an object that is active
// in its hierarchy.
void SetFollower(EDEntityLevel* e, bool inChain) {
    e->gameObject()->layer(inChain ? EDConst::LAYER_PLAYER : EDConst::LAYER_ENEMY);
    if (auto* follower = e->GetComponent<EDEntityPlayer>()) follower->enabled(inChain);
    if (auto* wander = e->GetComponent<EDEntityEnemy>()) wander->SetDisable(!inChain);
}

constexpr const char* kAwardClaim = "zizUzevurAward";

// The award is one per account, whichever card the settings name.
nlohmann::ordered_json AwardOf() {
    return nlohmann::ordered_json::object();
}

// The one-time award is taken: marked in the extra record, saved on the device and uploaded.
void MarkAwardTaken() {
    std::shared_ptr<NetExtraData> extra = NetExtraDataMgr::Instance()->GetNetExtraData();
    if (extra) extra->isGetZizUzevurAward = true;
    NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
}

// The award of a card already owned, paid as giant points: the mark is the device's part, made
// in the commit that settles the points (at a later start too, once the extra record is held).
[[maybe_unused]] const bool kAwardClaimRegistered =
    RewardH::RegisterClaim(kAwardClaim, [](const nlohmann::ordered_json&, bool paid) {
        // A claim that was not paid is finished without setting the mark.
        if (!paid) return true;
        // Answering false here keeps the claim from counting as done while there is no record to
        // mark.
        if (!NetExtraDataMgr::Instance()->HasData()) return false;
        MarkAwardTaken();
        return true;
    });

}  // namespace

// Each handler registered here needs its counterpart in OnDestroy, or the bus would call into a
// destroyed object.
void EDGame::Awake() {
    auto* bus = Fennick::EventManager::Instance();
    bus->RegisterEvent<&EDGame::RecycleEntity>(EDEvent::RecycleEntity, this);
    bus->RegisterEvent<&EDGame::OnPlayerLevelChange>(EDEvent::PlayerLevelChange, this);
    bus->RegisterEvent<&EDGame::OnGMAddEnemy>(EDEvent::GMAddEnemy, this);
    bus->RegisterEvent<&EDGame::OnGameOver>(EDEvent::GameOver, this);
    bus->RegisterEvent<&EDGame::OnGameStart>(EDEvent::GameStart, this);
    bus->RegisterEvent<&EDGame::OnGameResurgence>(EDEvent::GameResurgence, this);
    bus->RegisterEvent<&EDGame::OnHeadLevelup>(EDEvent::HeadLevelup, this);
    bus->RegisterEvent<&EDGame::OnClearGame>(EDEvent::ClearGame, this);
    EDGameCtrl::Instance();
}

void EDGame::OnDestroy() {
    auto* bus = Fennick::EventManager::Instance();
    bus->RemoveEvent<&EDGame::RecycleEntity>(EDEvent::RecycleEntity, this);
    bus->RemoveEvent<&EDGame::OnPlayerLevelChange>(EDEvent::PlayerLevelChange, this);
    bus->RemoveEvent<&EDGame::OnGMAddEnemy>(EDEvent::GMAddEnemy, this);
    bus->RemoveEvent<&EDGame::OnGameOver>(EDEvent::GameOver, this);
    bus->RemoveEvent<&EDGame::OnGameStart>(EDEvent::GameStart, this);
    bus->RemoveEvent<&EDGame::OnGameResurgence>(EDEvent::GameResurgence, this);
    bus->RemoveEvent<&EDGame::OnHeadLevelup>(EDEvent::HeadLevelup, this);
    bus->RemoveEvent<&EDGame::OnClearGame>(EDEvent::ClearGame, this);
    // The timers are registered with this as owner, so one call stops both.
    engine::Timer::CancelAllOf(this);
}

EDPlayerParent* EDGame::PlayerParent() const {
    return playerParentTrans ? playerParentTrans->gameObject()->GetComponent<EDPlayerParent>() : nullptr;
}

EDEntityLevel* EDGame::Head() const {
    EDPlayerParent* chain = PlayerParent();
    return chain ? chain->Head() : nullptr;
}

int EDGame::HeadLevel() const {
    EDEntityLevel* head = Head();
    return head ? head->level : 1;
}

// Child 0 is the tile in use; tiles still fading out stand behind it, because OnPlayerLevelChange
// puts the new one first.
engine::SpriteRenderer* EDGame::LiveTile() const {
    if (!bgParentTrans || bgParentTrans->childCount() == 0) return nullptr;
    return bgParentTrans->GetChild(0)->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

// Ends a creature's time on the field, whichever holder it was in. Leaving the chain holder shifts
// the indices of the members behind it, so callers that loop over a holder go backwards.
void EDGame::RecycleEntity(EDEntityLevel* entity) {
    if (!entity || !entityPoolTrans) return;
    // A creature already pooled (a debug death reaches the pooled ones too) stays pooled once.
    if (entity->transform()->parent() == entityPoolTrans.get()) return;
    enemyPool.push_back(entity);
    entity->transform()->SetParent(entityPoolTrans.get(), false);
    entity->gameObject()->SetActive(false);
}

// Hands out an active creature that is still a child of the pool. The caller has to move it to a
// holder, since RecycleEntity ignores a creature whose parent is the pool. The last one returned
// is taken first, empty references are skipped, and with none left the player object is copied.
// The result is null when there is nothing to copy.
EDEntityLevel* EDGame::GetEnemyFromPool() {
    EDEntityLevel* entity = nullptr;
    while (!enemyPool.empty() && !entity) {
        engine::Ref<EDEntityLevel> last(enemyPool.back());
        enemyPool.pop_back();
        entity = last.get();
    }
    if (entity) {
        entity->gameObject()->SetActive(true);
    } else if (playerTrans) {
        engine::GameObject* copy = engine::Instantiate(playerTrans->gameObject(), entityPoolTrans.get());
        copy->SetActive(true);
        entity = copy->GetComponent<EDEntityLevel>();
    }
    // A recycled creature still has the rotation of its last use.
    if (entity) entity->transform()->localRotation(engine::Quaternion::identity());
    return entity;
}

// Keeps the first keep children: with four children and keep 1, indices 3, 2 and 1 go and the head
// stays. Counting down matters because each recycled child leaves the holder at once.
void EDGame::RecycleChildren(engine::Transform* holder, int keep) {
    if (!holder) return;
    for (int i = holder->childCount() - 1; i >= keep; --i)
        if (auto* e = holder->GetChild(i)->gameObject()->GetComponent<EDEntityLevel>()) RecycleEntity(e);
}

void EDGame::OnGameStart(int value) {
    Fennick::LogMgr::LogWaring("OnGameStart:", value);
    InitGame();
}

// Resets the field to a level 1 head with no enemies. It works from any state: after a defeat the
// old head may still be there, after OnClearGame the chain is empty and a head comes from the
// pool.
void EDGame::InitGame() {
    EDData::Instance()->IsGameOver = false;
    maxLevel = 1;
    RecycleChildren(enemyParentTrans.get(), 0);
    // Timers of a running round go first; a second start would otherwise spawn and clean up at
    // double rate.
    engine::Timer::CancelAllOf(this);
    engine::Ref<EDGame> self(this);
    engine::Timer::Register(
        EDConst::NEW_ENEMY_CD,
        [self] {
            if (self) self->AddEnemy();
        },
        true, false, this);
    engine::Timer::Register(
        EDConst::NEW_ENEMY_CD,
        [self] {
            if (self) self->DeleteEnemy();
        },
        true, false, this);
    RecycleChildren(playerParentTrans.get(), 1);
    EDPlayerParent* chain = PlayerParent();
    if (!chain) return;
    chain->transform()->localPosition({0, 0, 0});
    chain->transform()->localRotation(engine::Quaternion::identity());
    chain->touchedScreen = false;
    // The head is placed in the holder before Level is called further down, so that it counts as
    // head and its level is announced.
    if (chain->transform()->childCount() == 0) {
        if (EDEntityLevel* head = GetEnemyFromPool()) {
            head->transform()->SetParent(chain->transform(), false);
            head->transform()->localPosition({0, 0, 0});
            SetFollower(head, true);
        }
    }
    if (EDEntityLevel* head = chain->Head()) {
        // This sends PlayerLevelChange, and OnPlayerLevelChange may swap the background tile right
        // here. The camera and tile resets below therefore have to come after it.
        head->Level(1);
        if (auto* wander = head->GetComponent<EDEntityEnemy>()) wander->SetDisable(false);
    }
    cameraSize = EDConst::SIZE_CAMERA_INITIAL;
    // The size is set directly, so a new round begins at the starting view instead of gliding
    // there in LateUpdate.
    if (cameraTrans) cameraTrans->orthographicSize(cameraSize);
    if (particle) particle->transform()->localScale({1, 1, 1});
    FreshMapPos();
    curBgIndex = 0;
    if (bgParentTrans && bgParentTrans->childCount() > 0)
        for (engine::SpriteRenderer* picture :
             bgParentTrans->GetChild(0)->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(
                 true)) {
            if (!bgSpList.empty()) picture->sprite(bgSpList[0]);
            picture->color(engine::Color::white());
        }
    // Removes tiles that were still fading. Their tweens are stopped before the pictures they work
    // on disappear, and the immediate destruction lowers childCount, on which the loop depends.
    while (bgParentTrans && bgParentTrans->childCount() > 1) {
        engine::GameObject* fading = bgParentTrans->GetChild(1)->gameObject();
        for (engine::SpriteRenderer* picture : fading->GetComponentsInChildren<engine::SpriteRenderer>(true))
            engine::DOKill(picture);
        engine::Object::DestroyImmediate(fading);
    }
}

void EDGame::AddEnemy() {
    // The limit counts the enemies in the holder now, so recycled ones make room for new ones.
    if (!enemyParentTrans || enemyParentTrans->childCount() >= EDConst::MAX_ENEMY_NUM) return;
    GenerateEnemy(EDUtil::Instance()->GetEnemyLevelByLevel(HeadLevel()));
}

// Places an enemy just outside the view, in the half plane the head faces. A direction is drawn,
// followed from the centre to the edge of a rectangle somewhat larger than the screen, and the
// point is added to the chain's position.
void EDGame::GenerateEnemy(int level) {
    EDEntityLevel* head = Head();
    if (!head || !playerParentTrans || !enemyParentTrans) return;
    const float z = EDEntityLevel::WrapAngle(head->transform()->eulerAngles().z);
    const float u = engine::Random::value();
    // Facing 0 means up, while cos and sin count from the right. With z = 0 the range is therefore
    // 0 to 180 degrees, the upper half; with z = 90, facing left, it is 90 to 270, the left half.
    const float radians = (z + 180.0f * u) * 3.14159265f / 180.0f;
    const engine::Vector2 d{std::cos(radians), std::sin(radians)};
    engine::Vector3 size{1, 1, 1};
    if (head->body()) size = head->body()->bounds().size();
    const float m = EDUtil::Instance()->GetMapScaleByLevel(head->level);
    // Half the design screen at map scale m plus one and a half head sizes. With m = 1 and a head
    // 1 unit wide and high, W is 3.75 + 1.5 = 5.25 and H is 8.335 + 1.5 = 9.835.
    const float W = 1.5f * size.x + EDConst::DESIGN_SCREEN_WIDTH / 2 / EDConst::PIXELS_PER_UNIT * m;
    const float H = 1.5f * size.y + EDConst::DESIGN_SCREEN_HEIGHT / 2 / EDConst::PIXELS_PER_UNIT * m;
    const engine::Vector2 o{0, 0};
    engine::Vector2 point;
    // A direction flatter than the rectangle's diagonal leaves through a left or right side,
    // others through top or bottom. With W 5.25 and H 9.835 the limit is about 1.87, so 45
    // degrees, slope 1, ends at (5.25, 5.25). Testing d.x first avoids dividing by zero.
    if (d.x != 0 && std::abs(d.y / d.x) < H / W) {
        const float x = d.x > 0 ? W : -W;
        point = Utils::GetPointOfIntersection(o, d, {x, -H}, {x, H});
    } else {
        const float y = d.y > 0 ? H : -H;
        point = Utils::GetPointOfIntersection(o, d, {-W, y}, {W, y});
    }
    EDEntityLevel* enemy = GetEnemyFromPool();
    if (!enemy) return;
    enemy->transform()->SetParent(enemyParentTrans.get(), false);
    SetFollower(enemy, false);
    const engine::Vector3 at = playerParentTrans->position();
    enemy->transform()->position({at.x + point.x, at.y + point.y, 0});
    // The level comes last, when the creature is under the enemy holder; still in the chain holder
    // it could pass for the head.
    enemy->Level(level);
}

// Recycles enemies more than three half screens from the chain on either axis. At map scale 1 that
// is 11.25 units sideways or 25.005 up or down, and it grows with the head's level like the spawn
// distance.
void EDGame::DeleteEnemy() {
    if (!enemyParentTrans || !playerParentTrans) return;
    const float m = EDUtil::Instance()->GetMapScaleByLevel(HeadLevel());
    const float farX = 3 * EDConst::DESIGN_SCREEN_WIDTH / 2 / EDConst::PIXELS_PER_UNIT * m;
    const float farY = 3 * EDConst::DESIGN_SCREEN_HEIGHT / 2 / EDConst::PIXELS_PER_UNIT * m;
    const engine::Vector3 at = playerParentTrans->position();
    for (int i = enemyParentTrans->childCount() - 1; i >= 0; --i) {
        engine::Transform* t = enemyParentTrans->GetChild(i);
        const engine::Vector3 p = t->position();
        if (std::abs(p.x - at.x) > farX || std::abs(p.y - at.y) > farY)
            if (auto* e = t->gameObject()->GetComponent<EDEntityLevel>()) RecycleEntity(e);
    }
}

void EDGame::LateUpdate() {
    if (EDData::Instance()->IsGameOver || !playerParentTrans) return;
    const engine::Vector3 at = playerParentTrans->position();
    if (cameraTrans) {
        // Working in LateUpdate lets the camera take the chain's position after the frame's Update
        // calls have moved it.
        cameraTrans->transform()->position({at.x, at.y, kCameraZ});
        const float now = cameraTrans->orthographicSize();
        if (now != cameraSize) {
            const float step =
                EDConst::SPEED_CAMERA_SIZE * EDUtil::Instance()->GetEntityScaleByLevel(HeadLevel());
            // The clamp makes the size land exactly on the target, which ends the change. From
            // 8.33 towards 8.5 with a step of 0.2 the result is 8.5 and not 8.53.
            cameraTrans->orthographicSize(now < cameraSize ? std::min(cameraSize, now + step)
                                                           : std::max(cameraSize, now - step));
        }
    }
    if (particle) particle->transform()->position(at);
    if (animator) animator->position(at);
    FreshMapPos();
}

// Keeps the background under the chain without moving it every frame: the tile stays until the
// chain is more than three half sizes away, then jumps by whole design sizes so the pattern lines
// up.
void EDGame::FreshMapPos() {
    if (!bgParentTrans || bgParentTrans->childCount() == 0 || !playerParentTrans) return;
    engine::Transform* tile = bgParentTrans->GetChild(0);
    const float m = EDUtil::Instance()->GetMapScaleByLevel(HeadLevel());
    const float hw = EDConst::DESIGN_BG_WIDTH / 2 / EDConst::PIXELS_PER_UNIT * m;
    const float hh = EDConst::DESIGN_BG_HEIGHT / 2 / EDConst::PIXELS_PER_UNIT * m;
    const engine::Vector3 at = playerParentTrans->position();
    const engine::Vector3 was = tile->position();
    // With m = 1, hw is 3.75: a chain at x = 11.5 is past 11.25 from a tile at 0, so the tile
    // moves to 7.5 and stops there. The loops cover a distance of several tiles in one call. They
    // need a map scale above 0, as a zero step would not end them.
    engine::Vector3 p{was.x, was.y, 0};
    while (at.x < p.x - 3 * hw) p.x -= 2 * hw;
    while (at.x > p.x + 3 * hw) p.x += 2 * hw;
    while (at.y < p.y - 3 * hh) p.y -= 2 * hh;
    while (at.y > p.y + 3 * hh) p.y += 2 * hh;
    if (p.x != was.x || p.y != was.y || was.z != 0) tile->position(p);
}

void EDGame::OnPlayerLevelChange(int level) {
    // Keeps the highest level of the round, so a later, weaker head does not lower it.
    maxLevel = std::max(maxLevel, level);
    EDUtil* util = EDUtil::Instance();
    const float c = util->GetCameraScaleByLevel(level);
    // This is just the target; LateUpdate brings the camera there step by step.
    cameraSize = EDConst::SIZE_CAMERA_INITIAL * c;
    if (particle) particle->transform()->localScale({c, c, c});
    const float m = util->GetMapScaleByLevel(level);
    engine::SpriteRenderer* old = LiveTile();
    // The tile's own scale tells which map scale is shown. Levels that share a scale keep the tile
    // and start no fade.
    if (!old || bgParentTrans->GetChild(0)->localScale().x == m) return;
    engine::GameObject* oldTileObject = bgParentTrans->GetChild(0)->gameObject();
    engine::GameObject* copy = engine::Instantiate(oldTileObject, bgParentTrans.get());
    // As first child, the copy becomes the tile that LiveTile and FreshMapPos work with from now
    // on.
    copy->transform()->SetAsFirstSibling();
    copy->transform()->localScale({m, m, 1});
    curBgIndex = curBgIndex == 0 ? 1 : 0;
    // The new tile lies one order below the old one, so it shows through as the old one fades out
    // on top.
    const int order = old->sortingOrder() - 1;
    std::vector<engine::Ref<engine::SpriteRenderer>> fresh;
    for (engine::SpriteRenderer* picture : copy->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (static_cast<size_t>(curBgIndex) < bgSpList.size())
            picture->sprite(bgSpList[static_cast<size_t>(curBgIndex)]);
        // The copied tile may itself have been fading, and the copy would start with that lowered
        // alpha.
        picture->color(engine::Color::white());
        picture->sortingOrder(order);
        fresh.emplace_back(picture);
    }
    engine::Ref<engine::GameObject> oldTile(oldTileObject);
    std::shared_ptr<engine::Tweener> last;
    for (engine::SpriteRenderer* picture :
         oldTileObject->GetComponentsInChildren<engine::SpriteRenderer>(true))
        last = engine::DOFade(picture, 0, kFadeSeconds);
    // The fades start together and last equally long, so the last one can speak for the rest. It
    // exists because LiveTile found at least one picture in this tile.
    last->OnComplete([oldTile, fresh] {
        // A new game may have removed the old tile already: then nothing is left to do.
        if (!oldTile) return;
        engine::Object::Destroy(oldTile.get());
        for (const auto& picture : fresh)
            if (picture) picture->sortingOrder(kBackgroundOrder);
    });
}

void EDGame::OnHeadLevelup() {
    if (particle) particle->Play();
    // The test reads maxLevel, which OnPlayerLevelChange updates, so the new level has to be
    // announced before HeadLevelup is sent.
    if (maxLevel >= kWinLevel) {
        // The field is emptied and the timers stopped first, so no round goes on behind the
        // message.
        OnClearGame();
        WinGame();
    }
}

bool EDGame::AwardTaken() {
    std::shared_ptr<NetExtraData> extra = NetExtraDataMgr::Instance()->GetNetExtraData();
    if (extra && extra->isGetZizUzevurAward) return true;
    // Its giant points are on their way: a second win pays nothing.
    return RewardH::ClaimOpen(kAwardClaim, AwardOf());
}

// Answers an empty string when there is no card to give: no settings, an id of 0, or an id that
// CardUtils does not find.
std::string EDGame::AwardCardId() {
    const auto& game = Fennick::SdkMgr::Instance()->RemoteCfg().gameCfg;
    if (!game || game->zizUzevurId == 0) {
        Fennick::LogMgr::LogError("ZizUzevur: no award card is configured");
        return "";
    }
    const std::string id = std::to_string(game->zizUzevurId);
    return CardUtils::Instance()->GetCardByID(id, false) ? id : "";
}

// Reports the win and records the progress. The award and the return to the level screen wait for
// the message's callback, while the level progress is saved without waiting for it.
void EDGame::WinGame() {
    // The award is one-time: a later win, or one whose card the settings do not name, only
    // reports the clear.
    const std::string cardId = AwardTaken() ? "" : AwardCardId();
    const GodCard* card = cardId.empty() ? nullptr : CardUtils::Instance()->GetCardByID(cardId, false);
    const std::string text = card ? Fennick::CustomFennickUtil::GetWord("成功通关,恭喜获得<color=#D23EE1>" +
                                                                        card->name + "</color>卡片一张")
                                  : Fennick::CustomFennickUtil::GetWord("成功通关");
    UI_Message::Show(
        text,
        [cardId](bool) {
            if (!cardId.empty()) GrantCardAward(cardId);
            EDGameCtrl::Instance()->BackToLevelUI();
        },
        false);
    MiniGameManager* hub = MiniGameManager::Instance();
    if (MiniGameData* data = hub->GetMiniGameDataByCfgId(hub->CurRunMiniGameCfgId)) {
        // Replaying a cleared level unlocks nothing: with level 3 reached, winning 2 keeps 3, and
        // winning 3 opens 4.
        if (hub->SelectLevel == data->MiniGameNetData.CurrentLevel)
            data->CurrentLevel(data->MiniGameNetData.CurrentLevel + 1);
    }
    NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
}

// Gives the card, or giant points when the card is already owned. The card path marks the award at
// once; the points path leaves the mark to the claim handler registered above, which sets it when
// the claim is paid.
void EDGame::GrantCardAward(const std::string& cardId) {
    CardUtils* cards = CardUtils::Instance();
    if (cards->OwnGiant(cardId)) {
        // WinGame made this check before the message was shown; repeating it here keeps a claim
        // opened since then from being joined by a second.
        if (RewardH::ClaimOpen(kAwardClaim, AwardOf())) return;
        const int points = cards->GetTransGiantPoint(cardId);
        RewardH::GainClaim({RewardConfig(GameRewardType::GiantPoint, points)}, kGiantPointReason, kAwardClaim,
                           AwardOf(), [](bool ok) {
                               if (!ok)
                                   TipManager::ShowNotification(
                                       Fennick::CustomFennickUtil::GetWord("获取伟人点失败!"), 2.5f);
                           });
        return;
    }
    CardManager::Instance()->GainNewCard(cardId, kCardSource, true);
    MarkAwardTaken();
}

// Clears the enemies but leaves the chain holder alone, then offers a revival with the best level
// of the round.
void EDGame::OnGameOver() {
    RecycleChildren(enemyParentTrans.get(), 0);
    EDData::Instance()->IsGameOver = true;
    engine::Timer::CancelAllOf(this);
    engine::Ref<EDGame> self(this);
    UIMgr::TryAsyncOpen<UI_ZizUzevurResurgence>("", [self](UI_ZizUzevurResurgence* ui) {
        // The screen opens asynchronously, so both it and this object are tested before maxLevel
        // is read.
        if (ui && self) ui->SetLevel(self->maxLevel);
    });
}

void EDGame::OnClearGame() {
    // Unlike OnGameOver, this takes the head as well, and InitGame then has to fetch a new one.
    RecycleChildren(playerParentTrans.get(), 0);
    RecycleChildren(enemyParentTrans.get(), 0);
    EDData::Instance()->IsGameOver = true;
    engine::Timer::CancelAllOf(this);
}

void EDGame::OnGameResurgence(int level) {
    Fennick::LogMgr::Log("OnGameResurgence", level);
    // InitGame puts the head and maxLevel back to 1, so the revival level is applied afterwards;
    // its event raises maxLevel, the camera target and the map scale again.
    InitGame();
    if (EDEntityLevel* head = Head()) head->Level(level);
}

void EDGame::OnGMAddEnemy() {
    // Going through AddEnemy keeps the enemy limit and the usual choice of level for the debug key
    // too.
    AddEnemy();
}
