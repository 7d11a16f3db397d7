/*
 * Sets the ball channel at registration, whatever type the template gave.
 */
#include "match/influence/Influencer_Ball.h"

namespace TARN::CommonAI {

void Influencer_Ball::BeforeRegister(InfluenceMap&) {
    influenceType = EInfluenceType::Ball;
}

}  // namespace TARN::CommonAI
