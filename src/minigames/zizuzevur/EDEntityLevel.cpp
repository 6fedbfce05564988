/*
 * Keeps a creature's level and what follows from it: pictures, scale, label, turning and the
 * outcome of contacts. Level applies a new value, and on the head it also sends PlayerLevelChange,
 * to which EDGame adapts camera and background. Update turns the body towards entityAngle. A
 * contact changes no holder directly; it ends in events, and EDGame::RecycleEntity does the move
 * to the pool.
 */
#include "minigames/zizuzevur/EDEntityLevel.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "minigames/zizuzevur/EDConst.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/EDGameCtrl.h"
#include "minigames/zizuzevur/EDUtil.h"

namespace {

constexpr int kHeadFontSize = 16;
constexpr int kMemberFontSize = 12;

}  // namespace

// Looks just for parts still empty, so it can be called repeatedly. Level calls it as well as
// Awake and so does not depend on Awake having run.
void EDEntityLevel::FindParts() {
    if (!body_) body_ = GetComponent<engine::SpriteRenderer>();
    engine::Transform* t = transform();
    if (!frame_ && t->childCount() > 0)
        frame_ = t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!label_ && t->childCount() > 1)
        label_ = t->GetChild(1)->gameObject()->GetComponent<engine::TextMesh>();
    if (!pedestal_ && t->childCount() > 2)
        pedestal_ = t->GetChild(2)->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void EDEntityLevel::Awake() {
    FindParts();
    Fennick::EventManager::Instance()->RegisterEvent<&EDEntityLevel::Die>(EDEvent::GMDie, this);
}

void EDEntityLevel::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEvent<&EDEntityLevel::Die>(EDEvent::GMDie, this);
}

// The role is read from the hierarchy and not stored: when the head leaves the holder, the next
// member becomes child 0 and thereby the head.
bool EDEntityLevel::IsHead() const {
    const engine::Transform* parent = transform()->parent();
    return parent && parent->gameObject()->name() == kHolderName && transform()->GetSiblingIndex() == 0;
}

// A creature has to be in its holder before this call, since IsHead decides both the font size and
// whether the level change is announced.
void EDEntityLevel::Level(int value) {
    FindParts();
    level = value;
    LoadTexture(body_.get(), EDUtil::EntityPath(value));
    const float s = EDUtil::Instance()->GetEntityScaleByLevel(value);
    transform()->localScale({s, s, s});
    LoadTexture(frame_.get(), EDUtil::FramePath(value));
    LoadTexture(pedestal_.get(), EDUtil::DiPath(value));
    const bool head = IsHead();
    if (label_) {
        label_->text("Lv." + std::to_string(value));
        label_->fontSize(head ? kHeadFontSize : kMemberFontSize);
    }
    if (head) Fennick::EventManager::Instance()->DispatchEvent(EDEvent::PlayerLevelChange, value);
}

float EDEntityLevel::WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which would break the
    // half-open range.
    return a >= 360.0f ? 0.0f : a;
}

void EDEntityLevel::EntityAngle(float value) {
    entityAngle = WrapAngle(value);
}

float EDEntityLevel::FacingOf(engine::Vector2 direction) {
    const float m = direction.magnitude();
    if (m < 0.00001f) return 0;
    // Rounding can push the quotient slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(direction.y / m, -1.0f, 1.0f);
    const float e = std::acos(cosine) * 180.0f / 3.14159265f;
    // acos cannot tell left from right, so the sign of x does: right (1, 0) gives 90, then -90,
    // wrapped to 270; left stays 90.
    return WrapAngle(direction.x > 0 ? -e : e);
}

float EDEntityLevel::TurnTowards(float a, float t, float maxStep) {
    if (a == t) return a;
    float next = a;
    if (t > a) {
        if (t - a < 180)
            next = std::min(t, a + maxStep);
        else {
            // Down through 0 to t.
            const float way = a + 360 - t;
            // Going from 10 to 350 the way is 20 degrees downwards. A step of 8 gives 2, the next
            // one -6, which WrapAngle turns into 354; a step of 20 or more lands on the target.
            next = maxStep >= way ? t : a - maxStep;
        }
    } else {
        if (a - t < 180)
            next = std::max(t, a - maxStep);
        else {
            const float way = t + 360 - a;
            next = maxStep >= way ? t : a + maxStep;
        }
    }
    return WrapAngle(next);
}

void EDEntityLevel::Update() {
    const float a = WrapAngle(transform()->localEulerAngles().z);
    if (a == entityAngle) return;
    const float next = TurnTowards(a, entityAngle, EDConst::SPEED_ROTATION * engine::Time::deltaTime());
    transform()->localRotation(engine::Quaternion::Euler(0, 0, next));
}

void EDEntityLevel::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    auto* that = other->gameObject()->GetComponent<EDEntityLevel>();
    if (!that || that == this) return;
    const int mine = gameObject()->layer();
    const int theirs = that->gameObject()->layer();
    // Between enemies the lower level dies. Both get the contact, but the higher one does nothing,
    // and equal levels leave both alive.
    if (mine == EDConst::LAYER_ENEMY && theirs == EDConst::LAYER_ENEMY) {
        if (level < that->level) Die();
        return;
    }
    // An enemy touching a chain member stops here: the member's own handler settles the contact,
    // so it is not handled twice.
    if (mine != EDConst::LAYER_PLAYER || theirs == EDConst::LAYER_PLAYER) return;
    if (level < that->level) {
        // This must be read before Die, because recycling moves the creature out of the chain
        // holder and IsHead would then answer false.
        const bool wasHead = IsHead();
        Die();
        Fennick::EventManager::Instance()->DispatchEvent(EDEvent::UnderlingDie, wasHead);
        return;
    }
    // An equal level is enough for the chain to win, and the beaten enemy is passed on as the new
    // member.
    Fennick::EventManager::Instance()->DispatchEvent(EDEvent::GetNewUnderling, that);
}

void EDEntityLevel::Die() {
    Fennick::EventManager::Instance()->DispatchEvent(EDEvent::RecycleEntity, this);
}

void EDEntityLevel::LoadTexture(engine::SpriteRenderer* renderer, const std::string& path) {
    if (!renderer) return;
    EDGameCtrl::Instance()->SetSpriteRendererSprite(renderer, path);
}
