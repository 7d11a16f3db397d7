#pragma once
// One skill of one VurAvur, prepared for the skill cards and lists. Every
// property is computed when read, so it follows the character's current
// skills; the catalogue is passed to the properties that need it.
#include <cstdint>
#include <memory>
#include <string>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/SkillResult.h"

namespace TARN {

class DudAzezIkillDisplayData {
public:
    static constexpr std::int32_t MAX_LEVEL = 4;

    DudAzezIkillDisplayData(std::string skillId, std::shared_ptr<CharacterData> characterData);

    const std::string& Id() const { return _skillId; }
    const std::shared_ptr<CharacterData>& characterData() const { return _characterData; }
    void SetCharacterData(std::shared_ptr<CharacterData> characterData) {
        _characterData = std::move(characterData);
    }

    // The catalogue entry with this id, or null.
    std::shared_ptr<SkillResult> modelData(const SkillCatalogue& catalogue) const;
    // The character owns the skill (it is in unlockedSkills).
    bool IsUnlocked() const;
    // The owned entry; else an equipped skill with this id; else null.
    std::shared_ptr<DudAzezIkill> SkillData() const;
    // The level of SkillData, 0 when the character has no such skill.
    std::int32_t Level() const;
    // The id is one of the two equipped skills.
    bool IsInUse() const;
    std::int32_t NextLevel() const { return Level() + 1; }
    bool IsUpgradeable() const { return Level() < MAX_LEVEL; }
    // The cost of the next level (level1 for a skill not yet owned); 0 at the
    // top level, and 0 when the catalogue lacks the skill or its level.
    std::int32_t RequiredSkillPointsForNextLevel(const SkillCatalogue& catalogue) const;

private:
    std::string _skillId;
    std::shared_ptr<CharacterData> _characterData;
};

}  // namespace TARN
