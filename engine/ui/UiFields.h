// Field lists of UI components: members named `x_` are listed under the key "x" (the property
// name that templates and the JSON reflection use), after the base class's fields. After a
// copy, OnValidate() runs so the copy can refresh what it derives from its fields.
#pragma once

#include "engine/core/Component.h"

#define ENGINE_UI_FIELDS(Self, Base, ...)                                               \
    ENGINE_UI_ABSTRACT_FIELDS(Self, Base, __VA_ARGS__)                                  \
    std::unique_ptr<engine::Component> NewSameType() const override {                   \
        return std::make_unique<Self>();                                                \
    }                                                                                   \
    void CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) override { \
        engine::detail::CopyFields(*this, static_cast<const Self&>(src), map);          \
        OnValidate();                                                                   \
    }

// The same for an abstract base: the field list only.
#define ENGINE_UI_ABSTRACT_FIELDS(Self, Base, ...) ENGINE_MEMBER_FIELDS(Base, __VA_ARGS__)
