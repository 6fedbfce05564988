// Plays an object's animator state machine (an AnimatorController asset) on one layer: triggers
// that any-state transitions take, states that loop or go on to their next state, Play and
// CrossFade by state name. It advances after Update, on the frame's scaled delta times `speed`.
// Deactivating its object sends it back to the default state with no trigger set.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0;  ///< seconds
};

struct AnimatorClipInfo {
    AnimationClip clip;
    float weight = 1;
};

// Where a layer stands in a state.
struct AnimatorStateInfo {
    std::string name;          ///< the state's name; empty without a state
    float normalizedTime = 0;  ///< 1 at each end of the state (2 after a looping state played twice)
    float length = 0;          ///< seconds of one play at speed 1
    bool loop = false;
    // True for the state's name, alone or after its layer's ("Base Layer.Run").
    bool IsName(const std::string& n) const {
        return !name.empty() && (n == name || n == "Base Layer." + name);
    }
};

class Animator : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.Animator";
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return runtimeAnimatorController_;
    }
    void runtimeAnimatorController(std::shared_ptr<AnimatorController> c);
    float speed() const { return speed_; }
    void speed(float s) { speed_ = s; }
    // Kept for the game to switch; the model does not move by itself.
    bool applyRootMotion() const { return applyRootMotion_; }
    void applyRootMotion(bool v) { applyRootMotion_ = v; }

    // A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Into the state at once, at `normalizedTime` (kNoTime: from the start, or where it is when
    // it already plays that state). Layer 0 (or -1) is the only layer.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kNoTime);
    // Into the state over `transition` (a share of the current state's length), starting it at
    // `normalizedTime` as Play does.
    void CrossFade(const std::string& state, float transition, int layer = -1,
                   float normalizedTime = kNoTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // One step of `seconds` of its own time (the frame's delta times speed).
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT_MEMBERS(Animator, MonoBehaviour, runtimeAnimatorController, speed, applyRootMotion)

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        double time = 0;  ///< seconds into the state
        float normalized() const {
            return state && state->length > 0 ? static_cast<float>(time / state->length) : 0;
        }
    };
    bool Layer(int layer, const char* what) const;
    const AnimatorState* Find(const std::string& state, const char* what) const;
    void Start(Playing& p, const AnimatorState* s, float normalizedTime) const;
    void EnterDefault();
    void ClearTriggers();

    std::shared_ptr<AnimatorController> runtimeAnimatorController_;
    float speed_ = 1;
    bool applyRootMotion_ = false;
    Playing current_, next_;
    double fade_ = 0, fadeLength_ = 0;  ///< seconds of the transition done, and its length
    std::vector<std::string> triggers_;
    // The last trigger scan took no transition from scanState_ under scanController_, and no
    // trigger was set or reset since.
    bool scanIdle_ = false;
    const AnimatorState* scanState_ = nullptr;
    const AnimatorController* scanController_ = nullptr;
    bool registered_ = false;
    bool rebind_ = false;  ///< its object was deactivated: back to the default state when enabled
};

}  // namespace engine
