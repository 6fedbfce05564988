/*
 * Ties a skeleton's animation state and its skin to a game object. A shared hook passes the
 * frame's delta to the skeletons that are active, each scaling it before its state updates.
 * Changing the data asset replaces both state and skeleton, and bounds derives the world box from
 * the asset's size and the transform.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Every skeleton of a runtime, in creation order, advanced after Update.
struct SkeletonSystem {
    std::vector<SkeletonAnimation*> skeletons;
    bool holes = false;
    int hook = 0;
    SkeletonSystem() {
        hook = Runtime::Current().AddUpdateHook([this] {
            const float dt = Time::deltaTime();
            // Animation callbacks run inside Advance and may create or destroy skeletons, so the
            // loop uses an index and rereads the size, and destroyed ones leave null slots until
            // it ends.
            for (size_t i = 0; i < skeletons.size(); ++i) {
                SkeletonAnimation* s = skeletons[i];
                if (s && !s->IsDestroyed() && s->isActiveAndEnabled()) s->Advance(dt);
            }
            if (holes) std::erase(skeletons, nullptr);
            holes = false;
        });
    }
    ~SkeletonSystem() {
        if (Runtime::HasCurrent()) Runtime::Current().RemoveHook(hook);
    }
};

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (data_ && !data_->skins.empty()) skin_ = data_->skins.front();
}

void Skeleton::SetSkin(const std::string& skinName) {
    if (!data_ || !data_->HasSkin(skinName)) {
        Debug::LogWarning("Skin not found: " + skinName);
        return;
    }
    skin_ = skinName;
}

SkeletonAnimation::~SkeletonAnimation() {
    if (!registered_ || !Runtime::HasCurrent()) return;
    if (auto* system = Runtime::Current().FindModule<SkeletonSystem>())
        for (auto& s : system->skeletons)
            if (s == this) {
                s = nullptr;
                system->holes = true;
            }
}

void SkeletonAnimation::skeletonDataAsset(std::shared_ptr<SkeletonData> data) {
    skeletonDataAsset_ = std::move(data);
    Rebuild();
}

void SkeletonAnimation::initialSkinName(std::string s) {
    initialSkinName_ = std::move(s);
    // An unknown or empty name leaves the present skin as it is, without a warning.
    if (!initialSkinName_.empty() && skeleton_.Data() && skeleton_.Data()->HasSkin(initialSkinName_))
        skeleton_.SetSkin(initialSkinName_);
}

// Drops the playing tracks and returns the tint to white. The new skeleton takes the data's first
// skin, which the initial skin then overrides if the data has it.
void SkeletonAnimation::Rebuild() {
    state_ = engine::AnimationState(skeletonDataAsset_);
    skeleton_ = engine::Skeleton(skeletonDataAsset_);
    if (!initialSkinName_.empty() && skeletonDataAsset_ && skeletonDataAsset_->HasSkin(initialSkinName_))
        skeleton_.SetSkin(initialSkinName_);
}

// Data is compared by pointer, so a skeleton already built for its asset keeps animations started
// before Awake.
void SkeletonAnimation::Awake() {
    if (!registered_) {
        registered_ = true;
        Runtime::Current().Module<SkeletonSystem>().skeletons.push_back(this);
    }
    // Made from a template or a copy: the fields are set, the state is not.
    if (skeleton_.Data() != skeletonDataAsset_) Rebuild();
}

void SkeletonAnimation::Advance(float seconds) {
    state_.Update(seconds * timeScale_);
}

// The origin is the bottom centre: height 2 at y scale 1.5 and position y 1 gives a box 3 high
// centred at 2.5. A negative y scale puts the box below the object, while its size stays positive.
// Without data the size is zero.
Bounds SkeletonAnimation::bounds() const {
    const SkeletonData* d = skeletonDataAsset_.get();
    const float w = d ? d->width : 0, h = d ? d->height : 0;
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const Vector3 p = t->position();
    const float sw = std::fabs(w * s.x), sh = std::fabs(h * s.y);
    return Bounds({p.x, p.y + h * s.y / 2, p.z}, {sw, sh, 0});
}

}  // namespace engine
