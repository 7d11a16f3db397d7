#pragma once
// Turns the first element of a collection that matches into a statistic
// result: a number becomes a value result, an VurAvur's skills a blending
// result. No match gives an empty result (read as -1).
#include <concepts>
#include <memory>
#include <type_traits>

#include "match/statistics/StatisticResult.h"

namespace TARN::Scripts::Statistics::Extension {

struct ExtensionMethods {
    template <typename Collection, typename Find, typename Get>
    static StatisticResult GetStatisticResult(const Collection& collection, Find&& find, Get&& get) {
        for (const auto& element : collection) {
            if (!find(element)) continue;
            using Out = std::decay_t<decltype(get(element))>;
            if constexpr (std::is_arithmetic_v<Out>)
                return StatisticResult(static_cast<float>(get(element)));
            else
                return StatisticResult(std::shared_ptr<TARN::DudAzezIkillsBlend>(get(element)));
        }
        return StatisticResult();
    }
};

}  // namespace TARN::Scripts::Statistics::Extension
