// Building indices over lists: key to position, and the list of keys.
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/CoreErrors.h"

class DictionaryExtension {
public:
    // Writes every entry of addParam into data, replacing values of keys already there.
    template <class Map>
    static void AddAll(Map& data, const Map& addParam) {
        for (const auto& [key, value] : addParam) data.insert_or_assign(key, value);
    }

    // keySelector(element) to the element's index; a key met twice throws DuplicateKeyError.
    template <class T, class F>
    static auto ToIndexDictionary(const std::vector<T>& sources, const F& keySelector) {
        using Key = std::remove_cvref_t<std::invoke_result_t<const F&, const T&>>;
        std::unordered_map<Key, int> index;
        index.reserve(sources.size());
        for (size_t i = 0; i < sources.size(); ++i)
            if (!index.emplace(keySelector(sources[i]), static_cast<int>(i)).second)
                throw DuplicateKeyError("An item with the same key has already been added.");
        return index;
    }

    template <class T, class F>
    static auto ToIndexList(const std::vector<T>& sources, const F& keySelector) {
        using Key = std::remove_cvref_t<std::invoke_result_t<const F&, const T&>>;
        std::vector<Key> keys;
        keys.reserve(sources.size());
        for (const T& s : sources) keys.push_back(keySelector(s));
        return keys;
    }
};
