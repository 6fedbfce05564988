// The base of the generated column tables: one array per spreadsheet column, row i at entry i
// of every array. A keyed table finds rows by its first column through a key map built on the
// first lookup; the first row of a repeated key wins. A missing key answers the column type's
// empty value: 0, false, or no text.
//
// A table derives from KeyedColumnTable<Self, Key>, lists its columns with ENGINE_FIELDS (key
// first) and names its key column with `const std::vector<Key>& KeyColumn() const`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

// The value of a getter reached by name.
using ColumnValue = std::variant<int, float, double, bool, std::optional<std::string>>;

template <class Self, class Key>
class KeyedColumnTable {
public:
    bool inited = false;
    std::unordered_map<Key, int> mainKeyMap;

    // Builds the key map once. A table whose key column is empty stays unbuilt.
    void InitKeyMap() {
        if (inited) return;
        const std::vector<Key>& keys = self().KeyColumn();
        for (size_t i = 0; i < keys.size(); ++i) {
            mainKeyMap.emplace(keys[i], static_cast<int>(i));
            inited = true;
        }
    }

    // The getter "Get_<column>" applied to `key`; none when the table has no such column.
    std::optional<ColumnValue> CallGetter(std::string_view getterName, const Key& key) {
        const auto& index = GetterIndex();
        auto it = index.find(std::string(getterName));
        if (it == index.end()) return std::nullopt;
        std::optional<ColumnValue> out;
        size_t i = 0;
        self().VisitFields([&](const char*, const auto& column) {
            if (i++ != it->second) return;
            auto value = Lookup(column, key);
            out.emplace(std::in_place_type<decltype(value)>, std::move(value));
        });
        return out;
    }

    // Whether every column has as many entries as the key column.
    bool ColumnsAligned() const {
        size_t rows = static_cast<const Self&>(*this).KeyColumn().size();
        bool aligned = true;
        static_cast<const Self&>(*this).VisitFields(
            [&](const char*, const auto& column) { aligned = aligned && column.size() == rows; });
        return aligned;
    }

    int RowCount() const { return static_cast<int>(static_cast<const Self&>(*this).KeyColumn().size()); }

protected:
    // The column's entry in the key's row, or the type's empty value.
    template <class T>
    auto Lookup(const std::vector<T>& column, const Key& key) {
        InitKeyMap();
        using R = std::conditional_t<std::is_same_v<T, std::string>, std::optional<std::string>, T>;
        auto it = mainKeyMap.find(key);
        if (it == mainKeyMap.end() || static_cast<size_t>(it->second) >= column.size()) return R{};
        return R(column[static_cast<size_t>(it->second)]);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    // "Get_<column>" → the column's position in the field list, built once per table class.
    static const std::unordered_map<std::string, size_t>& GetterIndex() {
        static const std::unordered_map<std::string, size_t> index = [] {
            std::unordered_map<std::string, size_t> m;
            Self probe;
            size_t i = 0;
            probe.VisitFields(
                [&](const char* name, const auto&) { m.emplace(std::string("Get_") + name, i++); });
            return m;
        }();
        return index;
    }
};
