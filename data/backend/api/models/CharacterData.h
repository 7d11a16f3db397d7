#pragma once
// One VurAvur as the backend sends it and the whole game reads it: look,
// rarity, genome, skills, items and nickname.
//
// Records are shared, not copied: the profile's roster and its line-up hold
// the very same CharacterData objects, so nested records and list entries are
// std::shared_ptr throughout (null = absent on the wire). Copying a record
// copies those pointers; a fresh, separate record is one read from JSON.
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterItem.h"
#include "data/backend/api/models/CharacterNicknameResult.h"
#include "data/backend/api/models/DudAzezIkill.h"
#include "data/backend/api/models/GenomeAttributes.h"
#include "data/backend/api/models/RarityEnum.h"

namespace TARN {

struct CharacterData {
    // Look codes; which modules and colours exist is the avatar builder's business.
    std::string bottomName;       // lower-body module, e.g. "Bottom_01"
    std::string bottomPrimary;    // colour code, e.g. "Color_01"
    std::string bottomSecondary;  // colour code
    std::string celebration;      // goal celebration, e.g. "Celebration_01"
    std::string detail1;          // colour code
    std::string detail2;          // colour code
    std::string eyesName;         // e.g. "Eyes_01"
    std::string footwearName;     // e.g. "Footwear_01"
    std::string footwearPrimary;
    std::string footwearSecondary;
    std::shared_ptr<GenomeAttributes> genome;  // null unless the JSON carries it
    RarityEnum tier = RarityEnum::common;
    std::string hair;      // hair colour code, e.g. "Color_01"
    std::string headName;  // e.g. "Head_01"
    std::string id;        // the character's unique id
    std::string pattern;   // URL of the pattern image; empty for none
    std::string skin;      // skin code, e.g. "Skin_01"
    std::string topName;   // upper-body module, e.g. "Top_01"
    std::string topPrimary;
    std::string topSecondary;
    std::string topperName;  // headwear module, e.g. "Topper_01"
    std::string topperPrimary;
    std::string topperSecondary;
    std::shared_ptr<DudAzezIkillsBlend> skills = std::make_shared<DudAzezIkillsBlend>();
    std::vector<std::shared_ptr<DudAzezIkill>> unlockedSkills;  // every owned skill with its level
    std::vector<std::shared_ptr<CharacterItem>> inventory;      // items bound to this VurAvur
    std::shared_ptr<CharacterNicknameResult> nickName;

    // A character with the default look ("..._01" modules, "Color_01"
    // colours, "Skin_01"), no pattern, common, and a genome of all 10.0.
    static std::shared_ptr<CharacterData> CreateDefault(const std::string& id);

    static void DescribeJson(auto& t) {
        t.Field("bottomName", &CharacterData::bottomName)
            .Field("bottomPrimary", &CharacterData::bottomPrimary)
            .Field("bottomSecondary", &CharacterData::bottomSecondary)
            .Field("celebration", &CharacterData::celebration)
            .Field("detail1", &CharacterData::detail1)
            .Field("detail2", &CharacterData::detail2)
            .Field("eyesName", &CharacterData::eyesName)
            .Field("footwearName", &CharacterData::footwearName)
            .Field("footwearPrimary", &CharacterData::footwearPrimary)
            .Field("footwearSecondary", &CharacterData::footwearSecondary)
            .Field("genome", &CharacterData::genome)
            .Field("tier", &CharacterData::tier)
            .Field("hair", &CharacterData::hair)
            .Field("headName", &CharacterData::headName)
            .Field("id", &CharacterData::id)
            .Field("pattern", &CharacterData::pattern)
            .Field("skin", &CharacterData::skin)
            .Field("topName", &CharacterData::topName)
            .Field("topPrimary", &CharacterData::topPrimary)
            .Field("topSecondary", &CharacterData::topSecondary)
            .Field("topperName", &CharacterData::topperName)
            .Field("topperPrimary", &CharacterData::topperPrimary)
            .Field("topperSecondary", &CharacterData::topperSecondary)
            .Field("skills", &CharacterData::skills)
            .Field("unlockedSkills", &CharacterData::unlockedSkills)
            .Field("inventory", &CharacterData::inventory)
            .Field("nickName", &CharacterData::nickName);
    }
};

}  // namespace TARN
