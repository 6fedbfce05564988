/*
 * Forwards enabling and coroutine requests to the current World.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::enabled(bool value) {
    World::Current().SetEnabled(this, value);
}

void Behaviour::CopyFieldsFrom(const Component& src, CloneMap& map) {
    // The cast is unchecked, so src must be a Behaviour.
    detail::CopyFields(*this, static_cast<const Behaviour&>(src), map);
}

MonoBehaviour::~MonoBehaviour() = default;

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return World::Current().StartCoroutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& c) {
    // A null handle or a routine owned by another behaviour is ignored.
    if (c.State() && c.State()->owner == this) World::Current().StopCoroutine(c);
}

void MonoBehaviour::StopAllCoroutines() {
    World::Current().StopAllCoroutines(this);
}

}  // namespace engine
