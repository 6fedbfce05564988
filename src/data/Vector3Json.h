// A 3-vector travels in design assets as {"x": .., "y": .., "z": ..}, a 2-vector as {"x": ..,
// "y": ..}; a missing member keeps its value. Include beside engine/base/JsonReflect.h where such
// assets are read.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/core/Math.h"

// Reads work on a copy that is assigned at the end, so a failed read leaves the caller's vector
// untouched even when earlier members were good.
template <>
struct engine::JsonAdapter<engine::Vector3> {
    static void Write(nlohmann::ordered_json& out, const engine::Vector3& v) {
        out = nlohmann::ordered_json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
    }
    static bool Read(const nlohmann::ordered_json& in, engine::Vector3& v) {
        if (!in.is_object()) return false;
        // Starting from the current value keeps absent members: {"y": 2} read into (1, 5, 3) gives
        // (1, 2, 3).
        engine::Vector3 out = v;
        for (auto [key, member] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}, std::pair{"z", &out.z}}) {
            auto it = in.find(key);
            if (it == in.end()) continue;
            // A member that is present but not a number, null included, fails the whole read; only
            // an absent one is skipped.
            if (!it->is_number()) return false;
            *member = it->get<float>();
        }
        v = out;
        return true;
    }
};

// Follows the same all-or-nothing rule for two members; a "z" in the object is ignored.
template <>
struct engine::JsonAdapter<engine::Vector2> {
    static void Write(nlohmann::ordered_json& out, const engine::Vector2& v) {
        out = nlohmann::ordered_json{{"x", v.x}, {"y", v.y}};
    }
    static bool Read(const nlohmann::ordered_json& in, engine::Vector2& v) {
        if (!in.is_object()) return false;
        engine::Vector2 out = v;
        for (auto [key, member] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}}) {
            auto it = in.find(key);
            if (it == in.end()) continue;
            if (!it->is_number()) return false;
            *member = it->get<float>();
        }
        v = out;
        return true;
    }
};
