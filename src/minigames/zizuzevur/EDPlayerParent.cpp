/*
 * Steers the player's chain of creatures, keeps it in formation and merges equals. The chain is
 * the child order of this transform: child 0 is the head, whose level scales both speed and
 * spacing. Update turns a drag into a direction and moves this transform. Bus events change the
 * chain: a new creature is inserted by level, then runs of three merge. FreshUnderlingPos hands
 * out places and draw order afterwards, and reports the game over when no member is left.
 */
#include "minigames/zizuzevur/EDPlayerParent.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "minigames/zizuzevur/EDConst.h"
#include "minigames/zizuzevur/EDData.h"
#include "minigames/zizuzevur/EDEntityEnemy.h"
#include "minigames/zizuzevur/EDEntityLevel.h"
#include "minigames/zizuzevur/EDEntityPlayer.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/EDUtil.h"

void EDPlayerParent::Awake() {
    auto* bus = Fennick::EventManager::Instance();
    bus->RegisterEvent<&EDPlayerParent::GetNewUnderling>(EDEvent::GetNewUnderling, this);
    bus->RegisterEvent<&EDPlayerParent::OnGMLevelChange>(EDEvent::GMLevelChange, this);
    bus->RegisterEvent<&EDPlayerParent::OnPlayerLevelChange>(EDEvent::PlayerLevelChange, this);
    bus->RegisterEvent<&EDPlayerParent::OnUnderlingDie>(EDEvent::UnderlingDie, this);
}

void EDPlayerParent::OnDestroy() {
    auto* bus = Fennick::EventManager::Instance();
    bus->RemoveEvent<&EDPlayerParent::GetNewUnderling>(EDEvent::GetNewUnderling, this);
    bus->RemoveEvent<&EDPlayerParent::OnGMLevelChange>(EDEvent::GMLevelChange, this);
    bus->RemoveEvent<&EDPlayerParent::OnPlayerLevelChange>(EDEvent::PlayerLevelChange, this);
    bus->RemoveEvent<&EDPlayerParent::OnUnderlingDie>(EDEvent::UnderlingDie, this);
}

// Children without an EDEntityLevel are skipped, so an index in this list can differ from the
// child's sibling index.
std::vector<EDEntityLevel*> EDPlayerParent::Members() const {
    std::vector<EDEntityLevel*> out;
    const engine::Transform* t = transform();
    out.reserve(static_cast<size_t>(t->childCount()));
    for (engine::Transform* child : t->children())
        if (auto* e = child->gameObject()->GetComponent<EDEntityLevel>()) out.push_back(e);
    return out;
}

EDEntityLevel* EDPlayerParent::Head() const {
    const engine::Transform* t = transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<EDEntityLevel>() : nullptr;
}

int EDPlayerParent::HeadLevel() const {
    EDEntityLevel* head = Head();
    return head ? head->level : 1;
}

// Press and release both set the start and current points equal, so the offset is zero and Update
// keeps the last direction: the chain goes on moving after the finger lifts.
void EDPlayerParent::ReadPointer() {
    using engine::Input;
    if (Input::touchCount() == 1) {
        const engine::Touch touch = Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Ended) {
            startTouchPos = touch.position;
            curTouchPos = touch.position;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            curTouchPos = touch.position;
        }
        return;
    }
    const engine::Vector3 mouse = Input::mousePosition();
    const engine::Vector2 at{mouse.x, mouse.y};
    if (Input::GetMouseButtonDown(0)) {
        isMouseDown = true;
        startTouchPos = at;
        curTouchPos = at;
    } else if (Input::GetMouseButtonUp(0)) {
        isMouseDown = false;
        startTouchPos = at;
        curTouchPos = at;
    } else if (isMouseDown && Input::GetMouseButton(0)) {
        curTouchPos = at;
    }
}

void EDPlayerParent::Update() {
    if (EDData::Instance()->IsGameOver) return;
    ReadPointer();
    const engine::Vector2 offset = curTouchPos - startTouchPos;
    if (std::abs(offset.x) > 0.1f && std::abs(offset.y) > 0.1f) {
        curMoveV2 = offset.magnitude() < 0.00001f ? engine::Vector2::zero() : offset.normalized();
        touchedScreen = true;
        const float facing = EDEntityLevel::FacingOf(curMoveV2);
        for (EDEntityLevel* member : Members()) member->EntityAngle(facing);
    }
    if (!touchedScreen) return;
    const float step = engine::Time::deltaTime() * EDConst::SPEED_ENTITY_INITIAL *
                       EDUtil::Instance()->GetEntityScaleByLevel(HeadLevel());
    const engine::Vector3 at = transform()->position();
    transform()->position({at.x + curMoveV2.x * step, at.y + curMoveV2.y * step, at.z});
}

// p counts from 1, the head, which sits at the origin. Followers fill rows of 2, 4, 6 and so on:
// row r ends at n = r * (r + 1), lies r spacings from the head and is as wide as it is deep, with
// 2r - 1 gaps. For p = 4, n is 3, r is 2 and S is 6, so x = y * 3 / 3 - y / 2 = y / 2, one end of
// the row; p = 7 gives -y / 2, the other end.
engine::Vector3 EDPlayerParent::GetUnderlingPos(int p) const {
    const int n = p - 1;
    if (n <= 0) return {0, 0, 0};
    int r = 1;
    while (r * (r + 1) < n) ++r;
    const int S = r * (r + 1);
    const float s = EDUtil::Instance()->GetEntityScaleByLevel(HeadLevel());
    const float y = -EDConst::UNDERLINE_POS_SPACE_Y * static_cast<float>(r) * s;
    const float x = y * static_cast<float>(S - n) / static_cast<float>(2 * r - 1) - y / 2;
    return {x, y, 0};
}

void EDPlayerParent::FreshUnderlingPos() {
    const std::vector<EDEntityLevel*> members = Members();
    if (members.empty()) {
        Fennick::LogMgr::Log("游戏失败！");
        Fennick::EventManager::Instance()->DispatchEvent(EDEvent::GameOver);
        return;
    }
    for (size_t k = 0; k < members.size(); ++k) {
        EDEntityLevel* member = members[k];
        const int i = static_cast<int>(k);
        if (auto* follower = member->GetComponent<EDEntityPlayer>())
            follower->underlinePos = GetUnderlingPos(i + 1);
        // Orders step by three so that a later member's body draws over an earlier one's: member 2
        // has body 6, frame 7 and label 8, with its pedestal at 5, under the body.
        if (member->body()) member->body()->sortingOrder(3 * i);
        if (member->frame()) member->frame()->sortingOrder(3 * i + 1);
        if (member->label()) member->label()->sortingOrder(3 * i + 2);
        if (member->pedestal()) member->pedestal()->sortingOrder(3 * i - 1);
    }
}

void EDPlayerParent::GetNewUnderling(EDEntityLevel* entity) {
    if (!entity) return;
    EDEntityLevel* head = Head();
    const float facing = head ? head->EntityAngle() : entity->EntityAngle();
    entity->gameObject()->layer(EDConst::LAYER_PLAYER);
    entity->transform()->SetParent(transform(), true);
    entity->EntityAngle(facing);
    // Right behind the member nearest the tail whose level is at least its own, else the head.
    const std::vector<EDEntityLevel*> members = Members();
    int place = 0;
    for (int i = static_cast<int>(members.size()) - 1; i >= 0; --i) {
        EDEntityLevel* m = members[static_cast<size_t>(i)];
        if (m == entity) continue;
        if (m->level >= entity->level) {
            place = m->transform()->GetSiblingIndex() + 1;
            break;
        }
    }
    // Taking the entity out of a lower slot shifts the later siblings down by one. With the entity
    // at 1 and the match at 3, place goes from 4 to 3, right behind the match, which is then at 2.
    if (place > entity->transform()->GetSiblingIndex()) --place;
    entity->transform()->SetSiblingIndex(place);
    // A merge has already laid out the chain, so this is needed only when nothing merged.
    if (!JudgeUnderlingMerge()) FreshUnderlingPos();
    entity->transform()->localPosition({0, 0, 0});
    if (auto* follower = entity->GetComponent<EDEntityPlayer>()) follower->enabled(true);
    if (auto* wander = entity->GetComponent<EDEntityEnemy>()) wander->SetDisable(false);
}

// Walks from tail to head counting equal levels. The third of a run survives one level higher, the
// two behind it are recycled, and it starts a new run, so merges can cascade in one pass: levels 3
// 3 2 2 2 become 3 3 3 and then a single 4.
bool EDPlayerParent::JudgeUnderlingMerge() {
    // Keeps OnPlayerLevelChange from laying out a chain that is only partly merged.
    isMerging = true;
    std::vector<EDEntityLevel*> members = Members();
    int previous = 0;
    int run = 0;
    bool merged = false;
    bool headMerged = false;
    auto* bus = Fennick::EventManager::Instance();
    for (int i = static_cast<int>(members.size()) - 1; i >= 0; --i) {
        EDEntityLevel* m = members[static_cast<size_t>(i)];
        if (m->level != previous) {
            run = 1;
            previous = m->level;
            continue;
        }
        if (++run < 3) continue;
        const auto at = static_cast<size_t>(i);
        bus->DispatchEvent(EDEvent::RecycleEntity, members[at + 2]);
        bus->DispatchEvent(EDEvent::RecycleEntity, members[at + 1]);
        // Only entries behind i are erased, so the indices still to be visited stay valid.
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      members.begin() + static_cast<std::ptrdiff_t>(at + 3));
        const bool isHead = m->IsHead();
        m->Level(m->level + 1);
        merged = true;
        headMerged = headMerged || isHead;
        previous = m->level;
        run = 1;
    }
    // Laid out before HeadLevelup goes out, so its listeners find the new places already set.
    if (merged) FreshUnderlingPos();
    if (headMerged) bus->DispatchEvent(EDEvent::HeadLevelup);
    isMerging = false;
    return merged;
}

void EDPlayerParent::OnPlayerLevelChange(int /*level*/) {
    if (!isMerging) FreshUnderlingPos();
}

// When the head dies the next child takes over as child 0, so its level is announced as the new
// player level. With no child left, nothing is announced.
void EDPlayerParent::OnUnderlingDie(bool wasHead) {
    FreshUnderlingPos();
    if (wasHead && transform()->childCount() > 0)
        Fennick::EventManager::Instance()->DispatchEvent(EDEvent::PlayerLevelChange, HeadLevel());
}

void EDPlayerParent::OnGMLevelChange(int change) {
    if (change == 0) return;
    // The level stops at 1: a head at 2 with a change of -5 ends at 1.
    if (EDEntityLevel* head = Head()) head->Level(std::max(1, head->level + change));
}
