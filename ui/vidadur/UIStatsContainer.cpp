/*
 * Writes fixed name and value pairs into the statistics rows below its object, in the order the
 * search returns them; the search runs once and its list is reused.
 */
#include "ui/vidadur/UIStatsContainer.h"

#include <utility>

#include "engine/kernel/GameObject.h"

namespace TARN::UI::Components {

const std::vector<Engine::Ref<RowStat>>& UIStatsContainer::Rows() {
    // The flag, not an empty list, marks the search as done, so an object without rows isn't
    // searched again.
    if (!_rowsFound) {
        for (RowStat* row : GetGameObject()->GetComponentsInChildren<RowStat>(true)) _uiStatRows.emplace_back(row);
        _rowsFound = true;
    }
    return _uiStatRows;
}

void UIStatsContainer::SetVidAdur(const CharacterData& config) {
    if (!config.genome) return;
    const GenomeAttributes& g = *config.genome;
    const std::pair<const char*, float> stats[] = {
        {"Speed", g.speed}, {"Power", g.power}, {"Skill", g.skill}, {"Stamina", g.stamina}, {"Temperamental", g.temperamental}};
    const auto& rows = Rows();
    for (std::size_t i = 0; i < rows.size() && i < std::size(stats); ++i)
        if (rows[i]) rows[i]->SetStat(stats[i].first, stats[i].second);
}

}  // namespace TARN::UI::Components
