#pragma once
// Named physics layers and the bit masks built from them. The layer table is
// process-wide, like the project's physics settings: it is defined once at
// start-up, before any world is built, and read everywhere by name. A name
// that is not in the table is a set-up error and throws, so a typo never
// turns into a silent mask bit that matches nothing.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Physics {

struct LayerMask {
    static constexpr int kMaxLayers = 32;

    std::uint32_t value = 0;  // bit n set = layer n included

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask None() { return LayerMask(0u); }
    // Throws std::out_of_range outside 0..31 (a failed look-up's -1 must not
    // wrap round to bit 31).
    static constexpr LayerMask FromLayer(int layer) {
        if (layer < 0 || layer >= kMaxLayers) throw std::out_of_range("Physics layer out of range: " + std::to_string(layer));
        return LayerMask(1u << layer);
    }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < kMaxLayers && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr bool operator==(const LayerMask&) const = default;

    // Replaces the layer table: names[i] becomes layer i; an empty name leaves
    // that slot unused. Throws std::invalid_argument on more than 32 entries
    // or a repeated name. "Default" is layer 0 when no table was defined.
    static void DefineLayers(const std::vector<std::string>& names);

    // The layer number of a name; throws std::invalid_argument naming the
    // layer when it is not defined.
    static int NameToLayer(std::string_view name);
    // The non-throwing form for callers that handle absence themselves: -1.
    static int FindLayer(std::string_view name);
    // The name of a layer number, empty when unused or out of range.
    static std::string LayerToName(int layer);
    // The mask of all named layers; throws like NameToLayer on any unknown name.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
        requires(sizeof...(Names) > 0 && (std::is_convertible_v<const Names&, std::string_view> && ...))
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace Engine::Physics
