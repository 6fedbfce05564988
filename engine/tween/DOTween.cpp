/*
 * Builds tweeners around a value or text plugin, and runs operations over the tweens that
 * TweenManager holds. An operation on a target or id makes a filter with ByTarget or ById and
 * passes it to one of the Where helpers, which pairs it with an action; the count from ForEach
 * becomes the answer.
 */
#include "engine/tween/DOTween.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlugins.h"

namespace engine {
namespace {

// A null target matches nothing, so a call with a null pointer does not reach the tweens that have
// no target.
std::function<bool(const Tween&)> ByTarget(const Object* target) {
    return [target](const Tween& t) { return target && t.target() == target; };
}
// Captures the id by reference, so the filter must not outlive it. The callers here use it up
// within the call, while even the temporary TweenId of the header's int overloads is still alive.
// An empty id matches nothing, not the tweens without an id.
std::function<bool(const Tween&)> ById(const TweenId& id) {
    return [&id](const Tween& t) { return !id.empty() && t.id() == id; };
}

int KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    return TweenManager::Current().ForEach(match, [complete](Tween& t) { t.Kill(complete); });
}
int CompleteWhere(const std::function<bool(const Tween&)>& match, bool withCallbacks) {
    return TweenManager::Current().ForEach(match, [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}
int PauseWhere(const std::function<bool(const Tween&)>& match) {
    return TweenManager::Current().ForEach(match, [](Tween& t) { t.Pause(); });
}
int PlayWhere(const std::function<bool(const Tween&)>& match) {
    return TweenManager::Current().ForEach(match, [](Tween& t) { t.Play(); });
}
// The empty action turns the sweep into a plain count. With `playing` set, paused tweens are
// filtered out before they are counted.
bool AnyWhere(const std::function<bool(const Tween&)>& match, bool playing) {
    auto filter = [&](const Tween& t) { return match(t) && (!playing || t.IsPlaying()); };
    return TweenManager::Current().ForEach(filter, [](Tween&) {}) > 0;
}

}  // namespace

// std::type_identity_t keeps the getter and setter out of template deduction, so T comes from
// endValue alone and plain lambdas can convert to std::function.
template <TweenValue T>
std::shared_ptr<Tweener> DOTween::To(std::type_identity_t<std::function<T()>> getter,
                                     std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                     float duration) {
    return Tweener::Create(
        std::make_unique<detail::ValuePlugin<T>>(std::move(getter), std::move(setter), endValue), duration);
}

// The template's body is visible only in this file, so each type that TweenValue admits is
// instantiated here. A type added to the concept without a line here would compile at the call and
// fail at link time.
template std::shared_ptr<Tweener> DOTween::To<float>(std::function<float()>, std::function<void(float)>,
                                                     float, float);
template std::shared_ptr<Tweener> DOTween::To<double>(std::function<double()>, std::function<void(double)>,
                                                      double, float);
template std::shared_ptr<Tweener> DOTween::To<int>(std::function<int()>, std::function<void(int)>, int,
                                                   float);
template std::shared_ptr<Tweener> DOTween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>,
                                                       Vector2, float);
template std::shared_ptr<Tweener> DOTween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>,
                                                       Vector3, float);
template std::shared_ptr<Tweener> DOTween::To<Color>(std::function<Color()>, std::function<void(Color)>,
                                                     Color, float);

// Text takes this overload because std::string is not a TweenValue; a string literal as end value
// lands here too, converted to std::string.
std::shared_ptr<Tweener> DOTween::To(std::function<std::string()> getter,
                                     std::function<void(std::string)> setter, std::string endValue,
                                     float duration, bool richTextEnabled) {
    return Tweener::Create(std::make_unique<detail::TextPlugin>(std::move(getter), std::move(setter),
                                                                std::move(endValue), richTextEnabled),
                           duration);
}

// Inside DOTween the name Sequence means this method, so the class has to be written with its
// namespace.
std::shared_ptr<engine::Sequence> DOTween::Sequence() {
    return engine::Sequence::Create();
}

int DOTween::Kill(const Object* target, bool complete) {
    return KillWhere(ByTarget(target), complete);
}
int DOTween::Kill(const TweenId& id, bool complete) {
    return KillWhere(ById(id), complete);
}
// Also reaches tweens with neither target nor id, which the filters of the other Kill overloads
// pass over.
int DOTween::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}
int DOTween::Complete(const Object* target, bool withCallbacks) {
    return CompleteWhere(ByTarget(target), withCallbacks);
}
int DOTween::Complete(const TweenId& id, bool withCallbacks) {
    return CompleteWhere(ById(id), withCallbacks);
}
int DOTween::Pause(const Object* target) {
    return PauseWhere(ByTarget(target));
}
int DOTween::Pause(const TweenId& id) {
    return PauseWhere(ById(id));
}
int DOTween::Play(const Object* target) {
    return PlayWhere(ByTarget(target));
}
int DOTween::Play(const TweenId& id) {
    return PlayWhere(ById(id));
}
bool DOTween::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
    return AnyWhere(ByTarget(target), alsoCheckIfIsPlaying);
}
bool DOTween::IsTweening(const TweenId& id, bool alsoCheckIfIsPlaying) {
    return AnyWhere(ById(id), alsoCheckIfIsPlaying);
}

int DOTween::TotalActiveTweens() {
    return TweenManager::Current().ActiveCount();
}
int DOTween::TotalPlayingTweens() {
    return TweenManager::Current().PlayingCount();
}

}  // namespace engine
