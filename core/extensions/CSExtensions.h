#pragma once
// General list, dictionary and text helpers. GetRandom draws from the
// shared random source (MathUtil), so a reseed makes its picks repeat; an
// empty list draws nothing and leaves the random sequence as it was.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/util/MathUtil.h"
#include "engine/base/Log.h"

class CSExtensions {
public:
    // Removes every leading character that occurs anywhere in trimChars.
    static std::string TrimStart(std::string_view text, std::string_view trimChars) {
        const std::size_t first = text.find_first_not_of(trimChars);
        return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
    }

    // Cuts as many characters from the end as trimChars has, without
    // comparing them ("file.meta", ".meta" -> "file"). A text shorter than
    // that gives the empty text.
    static std::string TrimEnd(std::string_view text, std::string_view trimChars) {
        if (text.size() < trimChars.size()) return {};
        return std::string(text.substr(0, text.size() - trimChars.size()));
    }

    template <typename T, typename Seq>
    static void Add(std::vector<T>& list, const Seq& sequence) {
        list.insert(list.end(), std::begin(sequence), std::end(sequence));
    }

    // Adds item unless an equal one is there; false when it was there. A null
    // item (pointer types) is refused with an error.
    template <typename T>
    static bool AddIfNotFound(std::vector<T>& list, const T& item) {
        if constexpr (IsNullable<T>) {
            if (item == nullptr) {
                Engine::Log::Error("cannot add null item to List!");
                return false;
            }
        }
        if (std::find(list.begin(), list.end(), item) != list.end()) return false;
        list.push_back(item);
        return true;
    }

    template <typename T>
    static void AddIfNotFound(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items) AddIfNotFound(list, item);
    }

    template <typename T>
    static void RemoveIfFound(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }

    template <typename T>
    static std::vector<T> GetCopy(const std::vector<T>& list) {
        return list;
    }

    // A uniformly chosen element; the default value for an empty list.
    template <typename T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(QEL::Core::Util::MathUtil::GetRandomNumber(0, static_cast<int>(list.size()) - 1))];
    }

    // A uniformly chosen element among those equal to none of excludes.
    template <typename T>
    static T GetRandom(const std::vector<T>& list, const std::vector<T>& excludes) {
        std::vector<T> remaining;
        for (const T& e : list)
            if (std::find(excludes.begin(), excludes.end(), e) == excludes.end()) remaining.push_back(e);
        return GetRandom(remaining);
    }

    template <typename T>
    static bool InBounds(const std::vector<T>& list, long long index) {
        return index >= 0 && index < static_cast<long long>(list.size());
    }

    // Adds the pair only when the key is absent.
    template <typename Map, typename K, typename V>
    static void AddIfKeyNotFound(Map& dictionary, const K& key, const V& value) {
        dictionary.try_emplace(key, value);
    }

private:
    template <typename T>
    static constexpr bool IsNullable = std::is_pointer_v<T> || requires(const T& t) { t == nullptr; };
};
