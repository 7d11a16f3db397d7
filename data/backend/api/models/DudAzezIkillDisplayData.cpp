/*
 * Answers questions about one skill by joining two sources through its id: the character's skill
 * lists and the catalogue. Level rests on SkillData, and the upgrade cost rests on Level. Nothing
 * is cached, and a missing character counts as one without skills.
 */
#include "data/backend/api/models/DudAzezIkillDisplayData.h"

#include "data/backend/api/models/SkillsUtil.h"

namespace TARN {

DudAzezIkillDisplayData::DudAzezIkillDisplayData(std::string skillId,
                                                 std::shared_ptr<CharacterData> characterData)
    : _skillId(std::move(skillId)), _characterData(std::move(characterData)) {}

std::shared_ptr<SkillResult> DudAzezIkillDisplayData::modelData(const SkillCatalogue& catalogue) const {
    return SkillsUtil::Find(catalogue, _skillId);
}

// Looks at the owned list only, so a skill that is equipped but not listed there reports false
// here while SkillData still finds it.
bool DudAzezIkillDisplayData::IsUnlocked() const {
    if (!_characterData) return false;
    for (const auto& skill : _characterData->unlockedSkills) {
        if (skill && skill->id == _skillId) return true;
    }
    return false;
}

// The owned list is searched first, so its level wins when the equipped entry with the same id
// holds a different one. The returned entry is the character's own object, so changes to it reach
// the character.
std::shared_ptr<DudAzezIkill> DudAzezIkillDisplayData::SkillData() const {
    if (!_characterData) return nullptr;
    for (const auto& skill : _characterData->unlockedSkills) {
        if (skill && skill->id == _skillId) return skill;
    }
    if (const auto& equipped = _characterData->skills) {
        if (equipped->skill1 && equipped->skill1->id == _skillId) return equipped->skill1;
        if (equipped->skill2 && equipped->skill2->id == _skillId) return equipped->skill2;
    }
    return nullptr;
}

std::int32_t DudAzezIkillDisplayData::Level() const {
    const auto skill = SkillData();
    return skill ? skill->level : 0;
}

bool DudAzezIkillDisplayData::IsInUse() const {
    if (!_characterData || !_characterData->skills) return false;
    const auto& equipped = *_characterData->skills;
    return (equipped.skill1 && equipped.skill1->id == _skillId) ||
           (equipped.skill2 && equipped.skill2->id == _skillId);
}

std::int32_t DudAzezIkillDisplayData::RequiredSkillPointsForNextLevel(const SkillCatalogue& catalogue) const {
    const auto model = modelData(catalogue);
    if (!model || !model->levels) return 0;
    const Levels& levels = *model->levels;
    std::shared_ptr<SkillLevel> next;
    // The current level selects the entry one step above it: level 2 reads the cost of level3.
    // Level 4, or a value outside 0 to 3, costs 0.
    switch (Level()) {
        case 0:
            next = levels.level1;
            break;
        case 1:
            next = levels.level2;
            break;
        case 2:
            next = levels.level3;
            break;
        case 3:
            next = levels.level4;
            break;
        default:
            return 0;
    }
    return next ? next->cost : 0;
}

}  // namespace TARN
