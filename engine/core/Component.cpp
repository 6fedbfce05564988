/*
 * Forwards a component's name and tag to its object and supplies the default cloning steps.
 * CloneMap gathers original-to-copy pairs through Add. The first Find after an Add sorts them, so
 * later lookups are plain binary searches.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <functional>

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
    // typeid of *this names the dynamic class, so a subclass without an override still gets its
    // own type.
    return TypeRegistry::CreateComponent(TypeNameOf(typeid(*this)));
}

void Component::CopyFieldsFrom(const Component&, CloneMap&) {}

void CloneMap::Add(const Object* from, Object* to) {
    pairs_.emplace_back(from, to);
    sorted_ = false;
}

Object* CloneMap::Find(const Object* from) const {
    if (!sorted_) {
        // The last pair added for an object wins, so equal keys keep their order.
        std::stable_sort(pairs_.begin(), pairs_.end(), [](const auto& a, const auto& b) {
            return std::less<const Object*>()(a.first, b.first);
        });
        sorted_ = true;
    }
    // Lands just past the keys equal to from: with (A, x), (A, y), (B, z), looking up A stops at B
    // and the entry before gives y.
    auto it = std::upper_bound(pairs_.begin(), pairs_.end(), from, [](const Object* key, const auto& p) {
        return std::less<const Object*>()(key, p.first);
    });
    if (it == pairs_.begin() || (it - 1)->first != from) return nullptr;
    return (it - 1)->second;
}

}  // namespace engine
