// An enumeration value from its member name, or from a decimal number as .NET's Enum.Parse
// also takes; over the EnumMembers table declared beside the enumeration.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EnumExtension.h"
#include "engine/base/NetFormat.h"

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember<E>& m : EnumMembers(E{}))
        if (m.name == name) return m.value;
    int64_t number = 0;
    if (!name.empty() && engine::NetFormat::TryParseInt(name, number)) return static_cast<E>(number);
    return std::nullopt;
}
