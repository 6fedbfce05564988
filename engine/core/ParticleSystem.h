// A particle effect as the game sees it: it plays for `duration` seconds (or loops), emits
// particles at a rate and on demand, each living `startLifetime` seconds, never more than
// `maxParticles` at once. Only their number is simulated; the renderer draws the effect as a
// marker. It runs on scaled game time unless main().useUnscaledTime. With playOnAwake it plays
// whenever its object becomes active, and going inactive stops and clears it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Reflect.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  ///< particles vanish at once
    StopEmitting,          ///< particles alive live out their lifetime
};

class ParticleSystem : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.ParticleSystem";

    struct MainModule {
        float duration = 5;  ///< seconds of one cycle
        bool loop = true;
        float startLifetime = 5;  ///< seconds each particle lives
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        ENGINE_FIELDS(duration, loop, startLifetime, maxParticles, playOnAwake, useUnscaledTime)
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  ///< particles a second while emitting
        ENGINE_FIELDS(enabled, rateOverTime)
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // Starts (or resumes when paused); a system already playing goes on. withChildren: the
    // particle systems below it as well.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return isPlaying() && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Emitting or with particles alive (children included with withChildren).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(lifetimes_.size()); }
    // Takes the room a cycle's particles need now, so that the first play does not.
    void ReserveParticles();
    // Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void VisitFields(V&& v) {
        Behaviour::VisitFields(v);
        v("main", main_);
        v("emission", emission_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Behaviour::VisitFields(v);
        v("main", main_);
        v("emission", emission_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<ParticleSystem>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override {
        detail::CopyFields(*this, static_cast<const ParticleSystem&>(src), map);
        // A copy is made with its object, mostly in a pool's growth: its room is taken then,
        // not at its first play in some later frame.
        ReserveParticles();
    }

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void Spawn(int count);

    MainModule main_;
    EmissionModule emission_;
    bool playing_ = false, paused_ = false, emitting_ = false;
    float time_ = 0;
    double emitCarry_ = 0;          ///< the part of a particle owed by the emission rate
    std::vector<float> lifetimes_;  ///< seconds each live particle has left
};

}  // namespace engine
