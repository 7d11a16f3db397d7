#pragma once
// The game's small helpers on numbers, texts, lists and enumerations.
// Numbers shown to the user are formatted, and numeric texts parsed, in the
// device culture (QEL::Core::Util::Culture). Main thread only.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/extensions/EnumParsing.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace TARN::Util {

class ExtensionMethods {
public:
    // Shows a canvas group (alpha 1, interactable, blocks input) or hides it
    // (alpha minAlpha, not interactable, lets input through).
    static void SetActive(Engine::UI::CanvasGroup* group, bool active, float minAlpha = 0.0f);

    // Unix time in whole seconds to a UTC time point.
    static std::chrono::sys_seconds FromUnixToUtcDateTime(std::int64_t seconds) {
        return std::chrono::sys_seconds(std::chrono::seconds(seconds));
    }

    // The number with group separators and no decimals ("N0"): "1,234,567" in English.
    static std::string ToCultureNumber(std::int64_t value);
    // The text read as an integer and formatted as above; a text that is not
    // one is logged (text + " is not a number") and returned unchanged.
    static std::string ToCultureNumber(const std::string& text);
    // A decimal number in the current culture; failure is logged as above and gives 0.
    static float ToNumber(const std::string& text);

    // Adds element when no equal one is there; true when it was added.
    template <typename T>
    static bool TryAdd(std::vector<T>& list, const T& element) {
        for (const auto& e : list)
            if (e == element) return false;
        list.push_back(element);
        return true;
    }

    // Calls call for each element of a snapshot of the sequence, then completed once.
    template <typename Seq, typename T = typename Seq::value_type>
    static void ForEach(const Seq& sequence, const std::type_identity_t<std::function<void(const T&)>>& call,
                        const std::function<void()>& completed = {}) {
        const std::vector<T> snapshot(sequence.begin(), sequence.end());
        if (call)
            for (const T& e : snapshot) call(e);
        if (completed) completed();
    }

    // Consecutive chunks of `size` elements, the last one shorter. Lazy: the
    // sequence is copied when iteration begins, afresh for every iteration,
    // so the view sees the sequence as it is then. The source must outlive
    // the view. size must be positive.
    template <typename T>
    class SplitView {
    public:
        SplitView(const std::vector<T>& source, std::size_t size) : _source(&source), _size(size) {}

        class iterator {
        public:
            using value_type = std::vector<T>;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(std::shared_ptr<const std::vector<T>> items, std::size_t size, std::size_t chunk)
                : _items(std::move(items)), _size(size), _chunk(chunk) {}
            std::vector<T> operator*() const {
                const std::size_t from = _chunk * _size;
                const std::size_t to = std::min(from + _size, _items->size());
                return std::vector<T>(_items->begin() + from, _items->begin() + to);
            }
            iterator& operator++() {
                ++_chunk;
                return *this;
            }
            iterator operator++(int) {
                iterator copy = *this;
                ++_chunk;
                return copy;
            }
            bool operator==(const iterator& other) const { return Done() == other.Done() && (Done() || _chunk == other._chunk); }

        private:
            bool Done() const { return !_items || _chunk * _size >= _items->size(); }
            std::shared_ptr<const std::vector<T>> _items;
            std::size_t _size = 1;
            std::size_t _chunk = 0;
        };

        iterator begin() const { return iterator(std::make_shared<const std::vector<T>>(*_source), _size, 0); }
        iterator end() const { return iterator(); }

    private:
        const std::vector<T>* _source;
        std::size_t _size;
    };

    template <typename T>
    static SplitView<T> Split(const std::vector<T>& sequence, std::size_t size) {
        return SplitView<T>(sequence, size == 0 ? 1 : size);
    }

    // Appends factory(i) for i in [0, count), skipping null results.
    template <typename T, typename Factory>
    static void AddRange(std::vector<T>& list, int count, Factory factory) {
        for (int i = 0; i < count; ++i) {
            T item = factory(i);
            if constexpr (std::is_constructible_v<bool, const T&>) {
                if (!static_cast<bool>(item)) continue;
            }
            list.push_back(std::move(item));
        }
    }

    // "PassToClosest" -> "Pass To Closest", "AIScoreValue" -> "AI Score Value";
    // anything that is not a lower-case letter (a space too) counts as a word start.
    static std::string DeconstructCamelCase(const std::string& text);

    template <typename T>
    static std::vector<T> DeepCopy(const std::vector<T>& sequence) {
        return sequence;
    }

    // value mapped from [inMin, inMax] to [outMin, outMax], clamped to the output
    // range; an empty input range gives outMin.
    static float Remap(float value, float inMin, float inMax, float outMin, float outMax);

    // A member name (case-sensitive) or a decimal number; only defined members
    // count, anything else gives the enumeration's zero value. Never throws.
    template <typename E>
    static E ToEnum(std::string_view text) {
        return QEL::Core::Extensions::ParseEnum<E>(text, /*ignoreCase=*/false).value_or(E{});
    }

    // The T on the component's object, else a new T added to that object.
    template <typename T>
    static T* TryGetOrAddComponent(const Engine::Component* component) {
        Engine::GameObject* object = component->GetGameObject();
        T* found = object->GetComponent<T>();
        return found ? found : object->AddComponent<T>();
    }

    // Direct children whose objects are active in the hierarchy, in child order.
    static int ActiveChildCount(const Engine::Transform* transform);
    static std::vector<Engine::Transform*> GetActiveChildren(const Engine::Transform* transform);
    // All direct children in child order (a snapshot).
    static std::vector<Engine::Transform*> GetChildren(const Engine::Transform* transform);

    // The first character upper- or lower-cased by the current culture.
    static std::string ToFirstUpper(const std::string& text);
    static std::string ToFirstLower(const std::string& text);
};

}  // namespace TARN::Util
