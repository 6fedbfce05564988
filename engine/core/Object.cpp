/*
 * Numbers the objects, ties each to the shared handle its Refs read, and forwards destruction
 * requests to the current World, ignoring null.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), handle_(std::make_shared<detail::ObjectHandle>()) {
    handle_->object = this;
}

Object::~Object() {
    // Refs can keep the handle longer than the object lives, so it must read null from here on.
    handle_->object = nullptr;
}

void Object::Destroy(Object* obj, float t) {
    if (obj) World::Current().Destroy(obj, t);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj) World::Current().DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (obj) World::Current().DontDestroyOnLoad(obj);
}

}  // namespace engine
