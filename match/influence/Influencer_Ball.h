#pragma once
// The ball's influencer: it always paints the ball channel.
#include "match/influence/Influencer.h"

namespace TARN::CommonAI {

class Influencer_Ball : public Influencer {
public:
    static void DescribeFields(auto& t) { Influencer::DescribeFields(t); }

protected:
    void BeforeRegister(InfluenceMap& map) override;
};

}  // namespace TARN::CommonAI
