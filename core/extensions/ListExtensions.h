#pragma once
// Unique adds, index test and resize for lists.
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace QEL::Core::Extensions {

class ListExtensions {
public:
    template <typename T>
    static bool IndexIsValid(const std::vector<T>& list, long long index) {
        return index >= 0 && index < static_cast<long long>(list.size());
    }

    template <typename T>
    static void AddUnique(std::vector<T>& list, const T& element) {
        if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
    }

    // Duplicates inside the sequence are added once.
    template <typename T, typename Seq>
    static void AddRangeUnique(std::vector<T>& list, const Seq& sequence) {
        for (const auto& e : sequence) AddUnique(list, static_cast<const T&>(e));
    }

    template <typename T, typename Seq, typename Filter>
    static void AddRangeFilteredAndUnique(std::vector<T>& list, const Seq& sequence, Filter filter) {
        for (const auto& e : sequence)
            if (filter(e)) AddUnique(list, static_cast<const T&>(e));
    }

    // Shrinks to size, or grows with new default elements: one new object per
    // slot for lists of shared objects.
    template <typename T>
    static void Resize(std::vector<T>& list, std::size_t size) {
        if (list.size() >= size) {
            list.resize(size);
            return;
        }
        while (list.size() < size) {
            if constexpr (IsSharedPtr<T>::value) {
                list.push_back(std::make_shared<typename T::element_type>());
            } else {
                list.push_back(T{});
            }
        }
    }

private:
    template <typename T>
    struct IsSharedPtr : std::false_type {};
    template <typename U>
    struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
};

}  // namespace QEL::Core::Extensions
