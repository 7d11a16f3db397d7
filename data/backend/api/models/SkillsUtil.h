#pragma once
// Look-ups in the skill catalogue. The catalogue is passed in, so these work
// on whichever list the caller holds (the shared game state keeps the live one).
#include <string>
#include <vector>

#include "data/backend/api/models/SkillResult.h"

namespace TARN {

struct SkillsUtil {
    static constexpr const char* OFFENSE_CATEGORY_NAME = "OFFENSE";
    static constexpr const char* DEFENSE_CATEGORY_NAME = "DEFENSE";
    static constexpr const char* TEAMWORK_CATEGORY_NAME = "TEAMWORK";

    // The first entry with this id, or null.
    static std::shared_ptr<SkillResult> Find(const SkillCatalogue& catalogue, const std::string& skillId);
    // The entry's displayName; "" for an unknown id.
    static std::string GetSkillName(const SkillCatalogue& catalogue, const std::string& skillId);

    // The id of an entry picked uniformly (the process's random source) among
    // those whose id is not excluded; "" when none is left.
    static std::string GetRandomSkill(const SkillCatalogue& catalogue,
                                      const std::vector<std::string>& toExclude);
    static std::string GetRandomSkill(const SkillCatalogue& catalogue, const std::string& toExclude);
    // The same among the entries of one category (compared exactly).
    static std::string GetRandomCategorySkill(const SkillCatalogue& catalogue, const std::string& category,
                                              const std::vector<std::string>& toExclude);
    static std::string GetRandomCategorySkill(const SkillCatalogue& catalogue, const std::string& category,
                                              const std::string& toExclude);
};

}  // namespace TARN
