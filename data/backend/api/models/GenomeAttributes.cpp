/*
 * Reads a genome value by its attribute type and scales values to whole numbers for display.
 */
#include "data/backend/api/models/GenomeAttributes.h"

#include <cmath>

namespace TARN {

float GenomeAttributes::GetFromType(VidAdurAttributeType type) const {
    switch (type) {
        case VidAdurAttributeType::Stamina:
            return stamina;
        case VidAdurAttributeType::Speed:
            return speed;
        case VidAdurAttributeType::Power:
            return power;
        case VidAdurAttributeType::Skill:
            return skill;
        case VidAdurAttributeType::Temperamental:
            return temperamental;
        case VidAdurAttributeType::Accuracy:
            return accuracy;
    }
    return 0.0f;
}

std::int32_t GenomeAttributes::ConvertToInt(float value) {
    // The floor comes before the cast so that fractions never round up: 0.99 gives 9. A negative
    // value goes down too, -0.05 to -1, where the cast alone would give 0.
    return static_cast<std::int32_t>(std::floor(value * 10.0f));
}

}  // namespace TARN
