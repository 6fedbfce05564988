// Names, descriptions and markers of enumeration values, from a table each enumeration gives
// beside its declaration (the localization lookup reads descriptions through it):
//
//   enum class Quality { Low, High };
//   std::span<const EnumMember<Quality>> EnumMembers(Quality);   // found by argument lookup
//
//   std::span<const EnumMember<Quality>> EnumMembers(Quality) {   // in the .cpp
//       static const std::vector<EnumMember<Quality>> table = {
//           {Quality::Low, "Low", {EnumMarker<DescriptionAttribute>("低")}},
//           {Quality::High, "High", {EnumMarker<Fennick::CustomDescriptionAttribute>("高"),
//           EnumMarker<Shown>()}},
//       };
//       return table;
//   }
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Base of every marker an enumeration value can carry; a marker type with no text is a flag.
class EnumAttribute {
public:
    virtual ~EnumAttribute() = default;
};

// The standard description marker.
class DescriptionAttribute : public EnumAttribute {
public:
    explicit DescriptionAttribute(std::string description) : description_(std::move(description)) {}
    const std::string& Description() const { return description_; }

private:
    std::string description_;
};

namespace Fennick {
// The framework's own description marker, read by ToCustomDescription.
class CustomDescriptionAttribute : public EnumAttribute {
public:
    explicit CustomDescriptionAttribute(std::string description) : description_(std::move(description)) {}
    const std::string& Description() const { return description_; }

private:
    std::string description_;
};
}  // namespace Fennick

template <class A, class... Args>
std::shared_ptr<const EnumAttribute> EnumMarker(Args&&... args) {
    static_assert(std::is_base_of_v<EnumAttribute, A>);
    return std::make_shared<const A>(std::forward<Args>(args)...);
}

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
    std::vector<std::shared_ptr<const EnumAttribute>> attributes;
};

class EnumExtension {
public:
    template <class E>
    static int ToInt(E value) {
        return static_cast<int>(value);
    }

    // The member's name; a value without a member of its own gives its integer.
    template <class E>
    static std::string GetName(E value) {
        if (const EnumMember<E>* m = Find(value)) return std::string(m->name);
        return std::to_string(static_cast<long long>(value));
    }

    // The member named exactly `name`; none for any other text, numbers included.
    template <class E>
    static std::optional<E> FromName(std::string_view name) {
        // Army texts name every soldier: the names sorted once (the first of equal names wins).
        static const std::vector<std::pair<std::string_view, E>> byName = [] {
            std::vector<std::pair<std::string_view, E>> index;
            for (const EnumMember<E>& m : EnumMembers(E{})) index.emplace_back(m.name, m.value);
            std::stable_sort(index.begin(), index.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            return index;
        }();
        auto it = std::lower_bound(byName.begin(), byName.end(), name,
                                   [](const auto& entry, std::string_view n) { return entry.first < n; });
        if (it != byName.end() && it->first == name) return it->second;
        return std::nullopt;
    }

    // The text of the value's one description marker; with none or several, its name.
    template <class E>
    static std::string ToDescription(E value) {
        return DescriptionOf<DescriptionAttribute>(value);
    }
    template <class E>
    static std::string ToCustomDescription(E value) {
        return DescriptionOf<Fennick::CustomDescriptionAttribute>(value);
    }

    // True when the value carries a marker of type T (or of a type derived from it).
    template <class T, class E>
    static bool HasAttribute(E value) {
        const EnumMember<E>* m = Find(value);
        if (!m) return false;
        for (const auto& a : m->attributes)
            if (dynamic_cast<const T*>(a.get())) return true;
        return false;
    }

    // The member named `text` (exactly), or whose integer `text` is; false for any other text.
    template <class E>
    static bool TryParse(std::string_view text, E& out) {
        for (const EnumMember<E>& m : EnumMembers(E{}))
            if (m.name == text) return out = m.value, true;
        long long number = 0;
        size_t i = text.starts_with('-') ? 1 : 0;
        if (i == text.size() || text.size() > 18) return false;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            number = number * 10 + (text[i] - '0');
        }
        if (text.starts_with('-')) number = -number;
        for (const EnumMember<E>& m : EnumMembers(E{}))
            if (static_cast<long long>(m.value) == number) return out = m.value, true;
        return false;
    }

private:
    template <class E>
    static const EnumMember<E>* Find(E value) {
        static_assert(std::is_enum_v<E>);
        for (const EnumMember<E>& m : EnumMembers(value))
            if (m.value == value) return &m;
        return nullptr;
    }

    template <class Marker, class E>
    static std::string DescriptionOf(E value) {
        const EnumMember<E>* m = Find(value);
        if (!m) return GetName(value);
        const Marker* found = nullptr;
        int count = 0;
        for (const auto& a : m->attributes)
            if (auto* d = dynamic_cast<const Marker*>(a.get())) {
                found = d;
                ++count;
            }
        return count == 1 ? found->Description() : std::string(m->name);
    }
};
