#include "screens/league/VidAdurPanels.h"

#include "data/global/GlobalData.h"

namespace TARN::Screens::League {

namespace {

Engine::Color TierColor(RarityEnum tier) {
    switch (tier) {
        case RarityEnum::elite: return {0.25f, 0.55f, 0.95f, 1};
        case RarityEnum::rare: return {0.62f, 0.35f, 0.9f, 1};
        case RarityEnum::legendary: return {0.98f, 0.7f, 0.2f, 1};
        case RarityEnum::mythic: return {0.92f, 0.3f, 0.35f, 1};
        default: return {0.45f, 0.5f, 0.55f, 1};
    }
}

}  // namespace

std::string VidAdurName(const CharacterData& config) {
    if (config.nickName && !config.nickName->prefix.empty())
        return config.nickName->prefix + " " + config.nickName->suffix + " #" + std::to_string(config.nickName->number);
    return config.id;
}

void LeagueVidAdurPanel::Set(const std::shared_ptr<CharacterData>& config) {
    _shown = config;
    if (auto* name = nameText.Get()) name->SetDynamicText(config ? VidAdurName(*config) : "");
    if (auto* detail = detailText.Get()) {
        std::string skills;
        if (config && config->skills) {
            const std::string first = config->skills->skill1 ? GlobalData::GetSkillName(config->skills->skill1->id) : "";
            const std::string second = config->skills->skill2 ? GlobalData::GetSkillName(config->skills->skill2->id) : "";
            skills = first.empty() && second.empty() ? "" : first + " / " + second;
        }
        detail->SetDynamicText(skills);
    }
    if (auto* image = tierImage.Get()) image->SetColor(TierColor(config ? config->tier : RarityEnum::common));
}

void ShowVidAdur(Engine::Component* panel, const std::shared_ptr<CharacterData>& config) {
    if (auto* card = dynamic_cast<LeagueVidAdurPanel*>(panel)) card->Set(config);
}

std::shared_ptr<CharacterData> ShownVidAdur(const Engine::Component* panel) {
    const auto* card = dynamic_cast<const LeagueVidAdurPanel*>(panel);
    return card ? card->Shown() : nullptr;
}

}  // namespace TARN::Screens::League
