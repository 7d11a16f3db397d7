#pragma once
// Something that spreads influence over the influence map from where its
// object stands: `influencePower` at its own position, falling off linearly
// to 0 at `influenceDistance`, into the channel of `influenceType`.
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/FieldTable.h"
#include "match/influence/EInfluenceType.h"

namespace TARN::CommonAI {

class InfluenceMap;

class Influencer : public Engine::Behaviour {
public:
    float influencePower = 1.0f;     // added at distance 0
    float influenceDistance = 4.0f;  // m at which the influence reaches 0
    EInfluenceType influenceType = EInfluenceType::All;

    // BeforeRegister, then the map adds this influencer (once).
    void Register(InfluenceMap& map);

    static void DescribeFields(auto& t) {
        t.Field("influencePower", &Influencer::influencePower)
            .Field("influenceDistance", &Influencer::influenceDistance)
            .Field("influenceType", &Influencer::influenceType);
    }

protected:
    // A kind's last word before it joins the map; the base does nothing.
    virtual void BeforeRegister(InfluenceMap& map) {}
};

}  // namespace TARN::CommonAI
