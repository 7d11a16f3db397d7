#pragma once
// The six genome values of an VurAvur, as the backend sends them.
#include <cstdint>

#include "data/backend/api/models/VidAdurAttributeType.h"

namespace TARN {

struct GenomeAttributes {
    static constexpr float MIN_VALUE = 0.0f;
    static constexpr float MAX_VALUE = 1.0f;

    // Each value lies in [MIN_VALUE, MAX_VALUE] on the wire. A member the JSON
    // lacks keeps 10.0, far outside that range, so it is easy to spot (it
    // shows as 100 through ConvertToInt). Nothing clamps.
    float accuracy = 10.0f;
    float power = 10.0f;
    float skill = 10.0f;
    float stamina = 10.0f;
    float speed = 10.0f;
    float temperamental = 10.0f;

    // The value the type selects; 0 for a value outside the enumeration.
    float GetFromType(VidAdurAttributeType type) const;
    // Same as GetFromType; the genome graphs and the match each use one.
    float GetWeightFromType(VidAdurAttributeType type) const { return GetFromType(type); }

    static float GetValueWeight(float value) { return value; }
    // The display integer floor(value x 10): 0.55 gives 5, 1.0 gives 10.
    static std::int32_t ConvertToInt(float value);

    static void DescribeJson(auto& t) {
        t.Field("accuracy", &GenomeAttributes::accuracy)
            .Field("power", &GenomeAttributes::power)
            .Field("skill", &GenomeAttributes::skill)
            .Field("stamina", &GenomeAttributes::stamina)
            .Field("speed", &GenomeAttributes::speed)
            .Field("temperamental", &GenomeAttributes::temperamental);
    }
};

}  // namespace TARN
