// The framework's general helpers on texts, collections, streams and callbacks.
//
// Helpers whose whole job in the original was a null test take their natural C++ form and are
// not repeated here: IsNullOrEmpty/IsNotNullAndEmpty and GetCount on texts and collections are
// empty()/size(); SafeAdd is insert_or_assign (or operator[]); SafeClear is clear(); CallFree is
// `if (callback) callback(args...)`; ToStringNullOk is `obj ? text : nullValue`; ToInt of an
// enumeration is EnumExtension::ToInt. A missing collection, where it matters, is a null pointer.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"

namespace engine {
class Component;
class GameObject;
class Graphic;
class Object;
class Transform;
class WebRequest;
}  // namespace engine

namespace Fennick {

class MyExtensions {
public:
    // An equality built from a two-argument test; every hash is 0 so every pair meets the test.
    template <class T>
    class DynamicEqualityComparer {
    public:
        explicit DynamicEqualityComparer(std::function<bool(const T&, const T&)> func)
            : func_(std::move(func)) {}
        bool Equals(const T& x, const T& y) const { return func_(x, y); }
        int GetHashCode(const T&) const { return 0; }

    private:
        std::function<bool(const T&, const T&)> func_;
    };

    // str without every occurrence of delStr; unchanged when either is empty.
    static std::string DeleteString(std::string_view str, std::string_view delStr);
    // True when str contains one of the pieces (ordinal).
    static bool Contains(std::string_view str, std::span<const std::string> pieces);
    static bool Contains(std::span<const int> arr, int val);
    // True when one of the pieces equals value.
    template <class T>
    static bool Contains(const T& value, std::initializer_list<T> pieces) {
        for (const T& p : pieces)
            if (p == value) return true;
        return false;
    }

    // True for a request that finished with neither a connection nor a protocol error; false for
    // none.
    static bool IsSuccessed(const engine::WebRequest* request);

    // Copies the source to the destination in blocks of 2048 bytes; returns the bytes copied.
    static int64_t CopyTo(std::istream& source, std::ostream& destination);
    // Logs "strings = a | b | " (each element followed by " | "), or "strings is empty".
    static void PrintStrings(std::span<const std::string> strings);

    // False when the list already holds value; else appends it.
    template <class T>
    static bool Add_Deduplicate(std::vector<T>& list, const T& value) {
        for (const T& v : list)
            if (v == value) return false;
        list.push_back(value);
        return true;
    }
    template <class T, class Range>
    static void AddRange_Deduplicate(std::vector<T>& list, const Range& collection) {
        for (const auto& v : collection) Add_Deduplicate(list, static_cast<const T&>(v));
    }

    // Calls callback(index, element) from index 0 up, reading the size anew before each call.
    template <class C, class F>
    static void ForeachDo(C& collection, const F& callback) {
        if constexpr (std::is_pointer_v<F> || requires { callback.target_type(); })
            if (!callback) return;  // a missing callback
        for (size_t i = 0; i < std::size(collection); ++i) callback(static_cast<int>(i), collection[i]);
    }

    // Index of the first element that matches; -1 when none does.
    template <class C, class Pred>
    static int FindIndex(const C& arr, const Pred& match) {
        for (size_t i = 0; i < std::size(arr); ++i)
            if (match(arr[i])) return static_cast<int>(i);
        return -1;
    }

    // The element at idx, or the default value when idx is out of range.
    template <class C>
    static auto GetValue(const C& collection, int idx) -> std::remove_cvref_t<decltype(collection[0])> {
        if (idx < 0 || static_cast<size_t>(idx) >= std::size(collection)) return {};
        return collection[static_cast<size_t>(idx)];
    }

    // A rich-text dump of a dictionary's entries, for debug displays.
    template <class Map>
    static std::string GetString(const Map& dictionary) {
        std::string text;
        for (const auto& [key, value] : dictionary)
            text += "<color=#FF33FF>" + ElementText(key) + "</color>:<color=#FFFFFF>" + ElementText(value) +
                    "</color> ";
        return text;
    }

    // Fisher-Yates from the back on the engine's shared random generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        if (n < 2) return;
        while (true) {
            int k = engine::Random::Range(0, n);
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
            if (n <= 2) return;
            --n;
        }
    }

    // The sequence without later duplicates, as decided by comparer; first occurrences in order.
    template <class Range, class F>
    static auto Distinct(const Range& sequence, const F& comparer) {
        using T = std::remove_cvref_t<decltype(*std::begin(sequence))>;
        DynamicEqualityComparer<T> equality(comparer);
        std::vector<T> out;
        for (const auto& v : sequence) {
            bool seen = false;
            for (const T& kept : out)
                if (equality.Equals(kept, v)) {
                    seen = true;
                    break;
                }
            if (!seen) out.push_back(v);
        }
        return out;
    }

    // Each element's text in double quotes, joined by the delimiter; "NULL" for a missing one.
    template <class Range>
    static std::string ToEnumerableString(const Range& sequence, std::string_view delimiter) {
        std::string text;
        bool first = true;
        for (const auto& v : sequence) {
            if (!first) text += delimiter;
            first = false;
            text += '"';
            text += ElementText(v);
            text += '"';
        }
        return text;
    }
    template <class Range>
    static std::string ToEnumerableString(Range* sequence, std::string_view delimiter) {
        return sequence ? ToEnumerableString(*sequence, delimiter) : "NULL";
    }
    template <class Range>
    static std::string ToArrayString(const Range& array, std::string_view delimiter) {
        return ToEnumerableString(array, delimiter);
    }
    template <class Range>
    static std::string ToListString(const Range& list, std::string_view delimiter) {
        return ToEnumerableString(list, delimiter);
    }

    // An element's text: integers in decimal, texts as they are, doubles in their default form,
    // anything else through its ToString().
    template <class T>
    static std::string ElementText(const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(v);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::NetFormat::FloatToString(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::NetFormat::DoubleToString(static_cast<double>(v));
        } else {
            return v.ToString();
        }
    }

public:
    // Scene helpers (MyExtensionsScene.cpp).
    // Destroys every direct child at the end of the frame; nothing for a missing root.
    static void DestroyAllChildren(engine::Transform* root);
    // Every direct child active or inactive; nothing for a missing root.
    static void SetChildsActive(engine::Transform* root, bool b);
    // The descendant at the path `name` ("a/b" steps through the child a); null when root is
    // missing or nothing matches.
    static engine::Transform* GetChild(const engine::Transform* root, std::string_view name);
    static engine::Transform* GetChild(const engine::GameObject* root, std::string_view name);
    // Only while both the component and its object exist.
    static void SetActiveEx(engine::Component* component, bool value);
    // True for a missing or destroyed object.
    static bool IsSelfNull(const engine::Object* behaviour);
    // Keeps red, green and blue; images and texts alike.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
};

}  // namespace Fennick
