/*
 * Keeps one process-wide table of layer names, where the slot index is the layer number, and
 * answers look-ups by a linear search through it.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <stdexcept>

namespace Engine::Physics {

namespace {

std::array<std::string, LayerMask::kMaxLayers>& Table() {
    static std::array<std::string, LayerMask::kMaxLayers> table = {"Default"};
    return table;
}

}  // namespace

// Slots follow list positions: {"Default", "", "Enemy"} makes Enemy layer 2. The new table is
// built aside and stored last, so a throw leaves the old one in force.
void LayerMask::DefineLayers(const std::vector<std::string>& names) {
    if (names.size() > static_cast<size_t>(kMaxLayers)) {
        throw std::invalid_argument("Too many physics layers: " + std::to_string(names.size()) + " (at most 32)");
    }
    std::array<std::string, kMaxLayers> table;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        for (size_t j = 0; j < i; ++j) {
            if (table[j] == names[i]) throw std::invalid_argument("Physics layer defined twice: " + names[i]);
        }
        table[i] = names[i];
    }
    Table() = table;
}

int LayerMask::FindLayer(std::string_view name) {
    // Unused slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& table = Table();
    for (int i = 0; i < kMaxLayers; ++i) {
        if (table[i] == name) return i;
    }
    return -1;
}

int LayerMask::NameToLayer(std::string_view name) {
    int layer = FindLayer(name);
    if (layer < 0) throw std::invalid_argument("Unknown physics layer: " + std::string(name));
    return layer;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kMaxLayers) return {};
    return Table()[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Starts with no bits, so an empty list gives a mask that contains no layer.
    LayerMask mask;
    for (std::string_view name : names) mask = mask | FromLayer(NameToLayer(name));
    return mask;
}

}  // namespace Engine::Physics
