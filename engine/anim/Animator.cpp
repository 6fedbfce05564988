/*
 * Runs a one-layer state machine of named states over time. A hook shared by the runtime's
 * animators calls Advance for those that are active, which first lets a set trigger start an
 * any-state transition, then moves the playing state and the one being faded in, and last follows
 * an ended state into its next. current_ is the state that plays and next_ is filled only while a
 * fade runs. Both point into the controller's states, so replacing the controller must drop them.
 * Play and CrossFade write the same pair directly.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Every animator of a runtime, in creation order, advanced after Update.
struct AnimatorSystem {
    std::vector<Animator*> animators;
    bool holes = false;  ///< a destroyed animator left a null slot
    int hook = 0;
    AnimatorSystem() {
        hook = Runtime::Current().AddUpdateHook([this] {
            float dt = Time::deltaTime();
            for (size_t i = 0; i < animators.size(); ++i) {
                // A battle's animators lie all over the heap: each is asked for a few ahead.
                if (i + 8 < animators.size()) __builtin_prefetch(animators[i + 8]);
                Animator* a = animators[i];
                if (a && !a->IsDestroyed() && a->isActiveAndEnabled()) a->Advance(dt * a->speed());
            }
            // Compacting waits until the loop is over, so no index shifts while the animators are
            // being walked.
            if (holes) std::erase(animators, nullptr);
            holes = false;
        });
    }
    // The hook's lambda holds this object's address, so the hook has to go when the object does.
    ~AnimatorSystem() {
        if (Runtime::HasCurrent()) Runtime::Current().RemoveHook(hook);
    }
};

}  // namespace

Animator::~Animator() {
    if (!registered_ || !Runtime::HasCurrent()) return;
    if (auto* system = Runtime::Current().FindModule<AnimatorSystem>())
        for (auto& a : system->animators)
            if (a == this) {
                // The slot is nulled, not erased, because the destructor may run while the hook is
                // walking the list.
                a = nullptr;
                system->holes = true;
            }
}

void Animator::OnEnable() {
    if (!registered_) {
        registered_ = true;
        Runtime::Current().Module<AnimatorSystem>().animators.push_back(this);
    }
    // Re-enabling only the component keeps its place in the state; a deactivated object, or an
    // animator still without a state, enters the default one.
    if (rebind_ || !current_.state) EnterDefault();
    rebind_ = false;
}

void Animator::OnDisable() {
    // Switched off by code it holds its state; its object switched off, it starts over.
    if (!gameObject()->activeInHierarchy()) rebind_ = true;
}

void Animator::runtimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    runtimeAnimatorController_ = std::move(c);
    current_ = next_ = {};
    fade_ = fadeLength_ = 0;
    ClearTriggers();
    EnterDefault();
}

// Clears everything before looking for a controller, so without one the state stays null, Advance
// does nothing and the next OnEnable tries again. A default name that is not found falls back to
// the first state.
void Animator::EnterDefault() {
    current_ = next_ = {};
    fade_ = fadeLength_ = 0;
    ClearTriggers();
    if (!runtimeAnimatorController_ || runtimeAnimatorController_->states.empty()) return;
    const AnimatorState* s = runtimeAnimatorController_->Find(runtimeAnimatorController_->defaultState);
    current_.state = s ? s : &runtimeAnimatorController_->states.front();
}

bool Animator::Layer(int layer, const char* what) const {
    if (layer == 0 || layer == -1) return true;
    Debug::LogWarning(std::string(what) + ": Invalid Layer Index '" + std::to_string(layer) + "'");
    return false;
}

const AnimatorState* Animator::Find(const std::string& state, const char* what) const {
    const AnimatorState* s = runtimeAnimatorController_ ? runtimeAnimatorController_->Find(state) : nullptr;
    if (!s)
        Debug::LogWarning(std::string(what) + ": State could not be found: " + state + " (" + name() + ")");
    return s;
}

// Reads current_ to continue a state that already plays, so callers must run it before they
// overwrite current_. A given normalizedTime is a share of the length: 0.25 of a 2 second state
// starts at 0.5 seconds.
void Animator::Start(Playing& p, const AnimatorState* s, float normalizedTime) const {
    if (normalizedTime == kNoTime) {
        p.time = current_.state == s ? current_.time : 0;
    } else {
        p.time = static_cast<double>(normalizedTime) * s->length;
    }
    p.state = s;
}

void Animator::SetTrigger(const std::string& name) {
    if (runtimeAnimatorController_ && !runtimeAnimatorController_->HasTrigger(name)) {
        Debug::LogWarning("Parameter '" + name + "' does not exist.");
        return;
    }
    // A trigger is held at most once, so setting it twice still gives one transition.
    if (IsTriggerSet(name)) return;
    triggers_.push_back(name);
    scanIdle_ = false;
}

void Animator::ResetTrigger(const std::string& name) {
    // Removing a trigger can change what a scan finds, so the remembered idle result is dropped.
    if (std::erase(triggers_, name) > 0) scanIdle_ = false;
}

void Animator::ClearTriggers() {
    triggers_.clear();
    scanIdle_ = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!Layer(layer, "Animator.Play")) return;
    const AnimatorState* s = Find(state, "Animator.Play");
    if (!s) return;
    Playing p;
    Start(p, s, normalizedTime);
    current_ = p;
    next_ = {};
    fade_ = fadeLength_ = 0;
}

void Animator::CrossFade(const std::string& state, float transition, int layer, float normalizedTime) {
    if (!Layer(layer, "Animator.CrossFade")) return;
    const AnimatorState* s = Find(state, "Animator.CrossFade");
    if (!s) return;
    if (next_.state) current_ = next_;  // a fade under way ends where it went
    // The transition is a share of the current state's length, unlike the seconds of an any-state
    // transition: 0.25 of a 2 second state fades for 0.5 seconds.
    double length = current_.state ? transition * current_.state->length : 0;
    Playing p;
    Start(p, s, normalizedTime);
    // With nothing to fade from, or no time to fade in, the new state takes over at once as in
    // Play.
    if (length <= 0 || !current_.state) {
        current_ = p;
        next_ = {};
        fade_ = fadeLength_ = 0;
        return;
    }
    next_ = p;
    fade_ = 0;
    fadeLength_ = length;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!Layer(layer, "Animator.GetCurrentAnimatorStateInfo") || !current_.state) return {};
    // During a fade this still describes the state being left; the new one is reported once the
    // fade is over.
    return {current_.state->name, current_.normalized(), current_.state->length, current_.state->loop};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!Layer(layer, "Animator.GetCurrentAnimatorClipInfo") || !current_.state) return {};
    auto clipOf = [](const AnimatorState* s) {
        return AnimationClip{s->clip.empty() ? s->name : s->clip, s->length};
    };
    if (!next_.state) return {{clipOf(current_.state), 1}};
    // The weights sum to 1: 0.1 seconds into a 0.4 second fade the new clip has 0.25 and the old
    // one 0.75.
    float w = fadeLength_ > 0 ? static_cast<float>(fade_ / fadeLength_) : 1;
    return {{clipOf(current_.state), 1 - w}, {clipOf(next_.state), w}};
}

bool Animator::IsInTransition(int layer) const {
    return Layer(layer, "Animator.IsInTransition") && next_.state != nullptr;
}

void Animator::Advance(float seconds) {
    if (!runtimeAnimatorController_ || !current_.state) return;
    // A trigger takes its transition unless a transition is under way (then it waits). A trigger
    // into the state that plays stays set, so the same scan would find nothing again until the
    // triggers, the state or the controller change.
    const bool scanned =
        scanIdle_ && scanState_ == current_.state && scanController_ == runtimeAnimatorController_.get();
    if (!next_.state && !triggers_.empty() && !scanned) {
        bool taken = false;
        for (const AnimatorTransition& t : runtimeAnimatorController_->anyState) {
            if (!IsTriggerSet(t.trigger)) continue;
            const AnimatorState* to = runtimeAnimatorController_->Find(t.to);
            if (!to || (to == current_.state && !t.canTransitionToSelf)) continue;
            // Only the trigger that was taken is used up; others stay set for a later step, after
            // any fade this one starts.
            ResetTrigger(t.trigger);
            if (t.duration > 0) {
                next_ = {to, 0};
                fade_ = 0;
                fadeLength_ = t.duration;
            } else {
                // The new state starts at 0 here but still receives this step's seconds below.
                current_ = {to, 0};
            }
            taken = true;
            break;
        }
        if (!taken) {
            scanIdle_ = true;
            scanState_ = current_.state;
            scanController_ = runtimeAnimatorController_.get();
        }
    }
    current_.time += static_cast<double>(seconds) * current_.state->speed;
    if (next_.state) {
        next_.time += static_cast<double>(seconds) * next_.state->speed;
        // The fade runs on the animator's seconds, untouched by either state's own speed.
        fade_ += seconds;
        if (fade_ >= fadeLength_) {
            // next_ was already advanced by the whole step, so no time is lost when it takes over.
            current_ = next_;
            next_ = {};
            fade_ = fadeLength_ = 0;
        }
    }
    // A state that ended goes on to its next one, the time left over carried into it.
    for (int guard = 0; guard < 8 && !next_.state; ++guard) {
        // A state that ends during a fade does not go on; the loop waits until next_ is empty. The
        // limit of 8 hops per step keeps a ring of zero-length states from looping forever.
        const AnimatorState* s = current_.state;
        if (s->loop || s->next.empty() || current_.time < s->length) break;
        const AnimatorState* after = runtimeAnimatorController_->Find(s->next);
        if (!after) break;
        double over = current_.time - s->length;
        // The surplus is in the old state's time, so it is divided by that state's speed and
        // multiplied by the new one's: 0.2 left over at speed 2 becomes 0.1 at speed 1. The floor
        // avoids dividing by zero.
        current_ = {after, over * (after->speed / std::max(1e-6f, s->speed))};
    }
}

}  // namespace engine
