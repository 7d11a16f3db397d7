#pragma once
// A pawn's influencer: on the pawn itself, or on its move-intent child that
// the pawn places at its move target. Its pawn gives it the side's channel
// (TeamA or TeamB) before registering it.
#include "match/influence/Influencer.h"

namespace TARN::CommonAI {

class Influencer_Player : public Influencer {
public:
    static void DescribeFields(auto& t) { Influencer::DescribeFields(t); }
};

}  // namespace TARN::CommonAI
