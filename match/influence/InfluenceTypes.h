#pragma once
// The influence map's component types ("InfluenceMap", "Influencer",
// "Influencer_Ball", "Influencer_Player"), named by the match and pawn
// templates. Registered when this library part is linked in; the call is for
// start-up code that wants it said. Harmless to repeat.
namespace TARN::CommonAI {

void RegisterInfluenceTypes();

}  // namespace TARN::CommonAI
