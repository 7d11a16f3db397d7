/*
 * Keeps one table from an action's C++ type to the function that copies its designer fields.
 */
#include "match/players/formactions/FormActionCopy.h"

#include <unordered_map>

namespace TARN::Player::Actions {
namespace {

std::unordered_map<std::type_index, DesignerCopy>& Copies() {
    static std::unordered_map<std::type_index, DesignerCopy> copies;
    return copies;
}

}  // namespace

void RegisterDesignerCopy(std::type_index kind, DesignerCopy copy) {
    // Registering a kind again replaces its earlier entry.
    Copies()[kind] = copy;
}

DesignerCopy FindDesignerCopy(std::type_index kind) {
    const auto it = Copies().find(kind);
    return it == Copies().end() ? nullptr : it->second;
}

}  // namespace TARN::Player::Actions
