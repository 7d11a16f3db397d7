/*
 * Finds skills in a catalogue by id and picks random ones from it. The random getters share
 * PickRandom, which gathers the entries that pass the filters and then draws one. Every search
 * walks the list in order and skips null entries.
 */
#include "data/backend/api/models/SkillsUtil.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace TARN {
namespace {

// A null category means no category filter; an empty string would instead match only skills whose
// category is empty. An id that is listed twice has two chances to be drawn.
std::string PickRandom(const SkillCatalogue& catalogue, const std::string* category,
                       const std::vector<std::string>& toExclude) {
    std::vector<const SkillResult*> candidates;
    for (const auto& skill : catalogue) {
        if (!skill) continue;
        if (category && skill->category != *category) continue;
        if (std::find(toExclude.begin(), toExclude.end(), skill->id) != toExclude.end()) continue;
        candidates.push_back(skill.get());
    }
    // Has to come before the draw, since an empty list has no element to index.
    if (candidates.empty()) return {};
    // The indexing relies on the upper bound being left out: three candidates need an index from 0
    // to 2.
    return candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))]->id;
}

}  // namespace

std::shared_ptr<SkillResult> SkillsUtil::Find(const SkillCatalogue& catalogue, const std::string& skillId) {
    for (const auto& skill : catalogue) {
        if (skill && skill->id == skillId) return skill;
    }
    return nullptr;
}

std::string SkillsUtil::GetSkillName(const SkillCatalogue& catalogue, const std::string& skillId) {
    const auto skill = Find(catalogue, skillId);
    return skill ? skill->displayName : std::string();
}

std::string SkillsUtil::GetRandomSkill(const SkillCatalogue& catalogue,
                                       const std::vector<std::string>& toExclude) {
    return PickRandom(catalogue, nullptr, toExclude);
}

std::string SkillsUtil::GetRandomSkill(const SkillCatalogue& catalogue, const std::string& toExclude) {
    // The braces build a one-element exclusion list, so an empty toExclude rules out only entries
    // with an empty id.
    return PickRandom(catalogue, nullptr, {toExclude});
}

std::string SkillsUtil::GetRandomCategorySkill(const SkillCatalogue& catalogue, const std::string& category,
                                               const std::vector<std::string>& toExclude) {
    return PickRandom(catalogue, &category, toExclude);
}

std::string SkillsUtil::GetRandomCategorySkill(const SkillCatalogue& catalogue, const std::string& category,
                                               const std::string& toExclude) {
    return PickRandom(catalogue, &category, {toExclude});
}

}  // namespace TARN
