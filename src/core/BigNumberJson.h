// BigNumber travels in records and bodies as its text ("1.5e3"). Include beside
// engine/base/JsonReflect.h in the .cpp files that (de)serialize structs with big numbers.
#pragma once

#include <nlohmann/json.hpp>

#include "core/BigNumber.h"
#include "engine/base/Json.h"

template <>
struct engine::JsonAdapter<BigNumber> {
    static void Write(nlohmann::ordered_json& out, const BigNumber& value) { out = value.ToString(); }
    static bool Read(const nlohmann::ordered_json& in, BigNumber& value) {
        if (!in.is_string()) return false;
        value = BigNumber::Parse(in.get_ref<const std::string&>());
        return true;
    }
};
