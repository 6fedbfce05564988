// Tween shortcuts for transforms: each tweens one property of the transform, has the
// transform as its target and starts from the property's value when it first plays.
// (The UI shortcuts, for anchored positions, fades, fills, colours and texts, are in
// engine/ui/TweenUi.h.)
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace engine {

std::shared_ptr<Tweener> DOMove(Transform* t, Vector3 endValue, float duration);
std::shared_ptr<Tweener> DOMoveX(Transform* t, float endValue, float duration);
std::shared_ptr<Tweener> DOMoveY(Transform* t, float endValue, float duration);
std::shared_ptr<Tweener> DOMoveZ(Transform* t, float endValue, float duration);
std::shared_ptr<Tweener> DOLocalMove(Transform* t, Vector3 endValue, float duration);
std::shared_ptr<Tweener> DOLocalMoveX(Transform* t, float endValue, float duration);
std::shared_ptr<Tweener> DOLocalMoveY(Transform* t, float endValue, float duration);
std::shared_ptr<Tweener> DOLocalMoveZ(Transform* t, float endValue, float duration);

// Local scale.
std::shared_ptr<Tweener> DOScale(Transform* t, Vector3 endValue, float duration);
std::shared_ptr<Tweener> DOScale(Transform* t, float endValue, float duration);

// To Euler angles (world or local); FastBeyond360 turns through every degree of the way.
std::shared_ptr<Tweener> DORotate(Transform* t, Vector3 endValue, float duration,
                                  RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener> DOLocalRotate(Transform* t, Vector3 endValue, float duration,
                                       RotateMode mode = RotateMode::Fast);

// Punches: a kick towards `punch` (an offset, a scale change or Euler angles) that swings back
// and forth, `vibrato` swings a second, and settles where it started. elasticity 0..1: how far
// the swings go past the start.
std::shared_ptr<Tweener> DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                         float elasticity = 1, bool snapping = false);
std::shared_ptr<Tweener> DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                      float elasticity = 1);
std::shared_ptr<Tweener> DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                         float elasticity = 1);

// Shakes: random swings within `strength` (on each axis for a vector), `vibrato` a second,
// turning about 180 +- randomness degrees each swing; with fadeOut they die out. Ends where it
// started. Directions come from engine::Random.
std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                         float randomness = 90, bool snapping = false, bool fadeOut = true);
std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                         float randomness = 90, bool snapping = false, bool fadeOut = true);
std::shared_ptr<Tweener> DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                                         float randomness = 90, bool fadeOut = true);
std::shared_ptr<Tweener> DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                         float randomness = 90, bool fadeOut = true);
std::shared_ptr<Tweener> DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                      float randomness = 90, bool fadeOut = true);
std::shared_ptr<Tweener> DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                      float randomness = 90, bool fadeOut = true);

// The tweens whose target is this object (any object, not only transforms): kill, with or
// without jumping to their end first, or complete them. Answer how many there were.
int DOKill(const Object* target, bool complete = false);
int DOComplete(const Object* target);

}  // namespace engine
