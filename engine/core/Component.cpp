#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::name(std::string n) {
    if (gameObject_) gameObject_->name(std::move(n));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(const std::string& t) const {
    return tag() == t;
}

std::unique_ptr<Component> Component::NewSameType() const {
    return TypeRegistry::CreateComponent(TypeNameOf(typeid(*this)));
}

void Component::CopyFieldsFrom(const Component&, CloneMap&) {}

void CloneMap::Add(const Object* from, Object* to) {
    pairs_[from] = to;
}

Object* CloneMap::Find(const Object* from) const {
    auto it = pairs_.find(from);
    return it == pairs_.end() ? nullptr : it->second;
}

}  // namespace engine
