/*
 * Simulates particles as a plain list of remaining lifetimes, steered by playing, emitting and
 * paused flags. Play and Stop set the flags and reset the clock, Update ages the list and turns
 * the emission rate into whole particles, and Spawn adds them within the limit.
 */
#include "engine/core/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    gameObject()->ForEachComponentInChildren<ParticleSystem>(true, [&](ParticleSystem* ps) { f(*ps); });
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps the clock and the fractional carry, so the cycle goes on where it was.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        if (ps.playing_) return;
        ps.playing_ = ps.emitting_ = true;
        ps.time_ = 0;
        ps.emitCarry_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& ps) {
        // paused_ must be cleared too, or the next Play would merely resume instead of starting a
        // cycle.
        ps.playing_ = ps.paused_ = ps.emitting_ = false;
        ps.time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.lifetimes_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.lifetimes_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isEmitting() || !lifetimes_.empty()) return true;
    if (!withChildren) return false;
    // Stops at the first live one.
    auto dead = [this](const ParticleSystem* ps) { return ps == this || !ps->IsAlive(false); };
    // The visitor answers true to go on, so a false result means a live child was met.
    return !detail::VisitInChildren<ParticleSystem>(transform(), true, dead);
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::ReserveParticles() {
    const double rate = emission_.enabled ? std::max(0.0f, emission_.rateOverTime) : 0.0;
    // A cycle's live particles and the most one frame's emission adds before the oldest die.
    const double live =
        std::ceil(rate * main_.startLifetime) + std::ceil(rate * Time::maximumDeltaTime()) + 1;
    const double most = std::max(0, main_.maxParticles);
    // At 10 a second, a lifetime of 2 and a longest frame of 0.25, live is 20 + 3 + 1 = 24, used
    // unless maxParticles is lower.
    lifetimes_.reserve(static_cast<size_t>(std::min(live, most)));
}

void ParticleSystem::Spawn(int count) {
    // With a limit of 100 and 95 alive, a request for 10 adds 5.
    int room = std::max(0, main_.maxParticles) - particleCount();
    count = std::min(count, room);
    if (count <= 0 || main_.startLifetime <= 0) return;
    // Room for a whole cycle's particles at once, rather than growing step by step.
    if (lifetimes_.capacity() < lifetimes_.size() + static_cast<size_t>(count)) {
        const double rate = emission_.enabled ? std::max(0.0f, emission_.rateOverTime) : 0.0;
        const double live = std::ceil(rate * main_.startLifetime) + count + lifetimes_.size();
        lifetimes_.reserve(static_cast<size_t>(
            std::min<double>(live, static_cast<double>(room) + static_cast<double>(lifetimes_.size()))));
    }
    lifetimes_.insert(lifetimes_.end(), static_cast<size_t>(count), main_.startLifetime);
}

void ParticleSystem::Update() {
    if (paused_) return;
    float dt = main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt <= 0) return;
    // Ageing comes before spawning, so new particles keep their full lifetime until the next
    // update, and before the playing_ test, so a stopped system's particles still die out.
    for (float& left : lifetimes_) left -= dt;
    std::erase_if(lifetimes_, [](float left) { return left <= 0; });
    if (!playing_) return;
    if (emitting_) {
        float duration = std::max(main_.duration, 0.0001f);
        float step = dt;
        if (!main_.loop && time_ + dt >= duration) {
            // Only the rest of the cycle emits: duration 1, time 0.75 and dt 0.5 give a step of
            // 0.25.
            step = duration - time_;
            time_ = duration;
            emitting_ = false;
        } else {
            time_ = std::fmod(time_ + dt, duration);
        }
        if (emission_.enabled) {
            // The carry keeps fractions between frames: 10 a second over 0.25 seconds gives 2.5,
            // so 2 spawn now and the next such frame spawns 3.
            emitCarry_ += static_cast<double>(emission_.rateOverTime) * step;
            int n = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= n;
            Spawn(n);
        }
    }
    // A finished cycle without loop ends once its last particle has died.
    if (!emitting_ && lifetimes_.empty()) {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace engine
