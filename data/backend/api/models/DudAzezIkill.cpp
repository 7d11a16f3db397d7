/*
 * Draws a random pair of equipped skills from the catalogue, working on list positions first and
 * turning them into ids afterwards.
 */
#include "data/backend/api/models/DudAzezIkill.h"

#include "data/backend/api/models/SkillResult.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace TARN {

std::shared_ptr<DudAzezIkillsBlend> DudAzezIkillsBlend::GetRandom(
    const std::vector<std::shared_ptr<SkillResult>>& catalogue) {
    if (catalogue.size() < 2) {
        Engine::Log::Warning("DudAzezIkillsBlend.GetRandom needs at least two skills in the catalogue");
        return nullptr;
    }
    const int count = static_cast<int>(catalogue.size());
    const int first = Engine::Random::Range(0, count);
    // The second pick excludes the first entry, not its id.
    int second = Engine::Random::Range(0, count - 1);
    // The draw covers one position fewer, and this shift steps over the first pick. With four
    // entries and first = 1, draws 0, 1, 2 become 0, 2, 3.
    if (second >= first) ++second;
    const auto& s1 = catalogue[first];
    const auto& s2 = catalogue[second];
    const std::string id1 = s1 ? s1->id : std::string();
    const std::string id2 = s2 ? s2->id : std::string();
    // Two positions can still carry the same id, or both be null entries; that is logged and the
    // blend is returned all the same.
    if (id1 == id2) Engine::Log::Error("Random skill generation exclusion didnt work");

    auto result = std::make_shared<DudAzezIkillsBlend>();
    result->blend = Engine::Random::value();
    result->skill1->id = id1;
    result->skill1->level = Engine::Random::Range(1, 5);
    result->skill2->id = id2;
    result->skill2->level = Engine::Random::Range(1, 5);
    return result;
}

}  // namespace TARN
