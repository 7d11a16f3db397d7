#pragma once
// Five genome values of an VurAvur as statistics rows; the row names are
// fixed English texts, set in code.
#include <memory>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "ui/teamselect/RowStat.h"

namespace TARN::UI::Components {

class UIStatsContainer : public Engine::Behaviour {
public:
    // Speed, power, skill, stamina and temperamental in the first five rows
    // (accuracy is not shown); nothing for a record without a genome.
    void SetVidAdur(const CharacterData& config);

private:
    // The rows below this object, inactive ones too, found on first use.
    const std::vector<Engine::Ref<RowStat>>& Rows();

    std::vector<Engine::Ref<RowStat>> _uiStatRows;
    bool _rowsFound = false;
};

}  // namespace TARN::UI::Components
