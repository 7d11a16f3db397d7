/*
 * Puts a VurAvur into whichever panel kind a template uses. ShowVidAdur picks the kind by
 * dynamic_cast; a card fills its own texts and colour and passes the portrait on to a VidAdurSpot.
 * The spot makes its inner panel in Awake and holds back what it is given until Start, so Show may
 * be called at any time before or after.
 */
#include "screens/league/VidAdurPanels.h"

#include <algorithm>
#include <utility>

#include "data/global/GlobalData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/vidadur/VidAdur3DAvatarView.h"
#include "ui/vidadur/VidAdurDisplay.h"

namespace TARN::Screens::League {

namespace {

// The default colour covers common and any tier not listed, and also serves a card without a
// VurAvur.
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

// If the template can't be loaded, no panel is made and Apply later finds nothing to fill.
void VidAdurSpot::Awake() {
    const Engine::GameObject* stored = Engine::Resources::LoadTemplate(templatePath);
    if (!stored) return;
    Engine::GameObject* made = Engine::Instantiate(stored, GetTransform());
    auto* rect = made->GetComponent<Engine::UI::RectTransform>();
    if (!rect) rect = made->AddComponent<Engine::UI::RectTransform>();
    auto* own = GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    const glm::vec2 size = rect->GetSizeDelta();
    if (own && size.x > 0.0f && size.y > 0.0f) {
        // A panel of fixed size is scaled to fit; the rest fill the spot.
        const glm::vec2 room = own->GetSize();
        // The smaller ratio keeps the whole panel inside the spot without distortion: a 100 by 200
        // panel in a 200 by 300 spot gets min(2, 1.5) = 1.5 and becomes 150 by 300.
        const float scale = std::min(room.x / size.x, room.y / size.y);
        rect->SetAnchoredPosition({0.0f, 0.0f});
        made->GetTransform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    } else {
        rect->StretchToParent();
    }
    if (auto* display = made->GetComponent<UI::Components::VidAdurDisplay>())
        _panel = display;
    else
        _panel = made->GetComponent<UI::Components::VidAdur3DAvatarView>();
}

void VidAdurSpot::Start() {
    _started = true;
    // The exchange empties _pending as it hands the VurAvur over, so the spot holds no second
    // reference to it.
    if (_pending) Apply(std::exchange(_pending, nullptr));
}

// Null is ignored, so the spot keeps what it had. Before Start a later call replaces the waiting
// VurAvur, and only the last one is applied.
void VidAdurSpot::Show(const std::shared_ptr<CharacterData>& config) {
    if (!config) return;
    _shown = config;
    if (_started)
        Apply(config);
    else
        _pending = config;
}

void VidAdurSpot::Apply(const std::shared_ptr<CharacterData>& config) {
    if (auto* display = dynamic_cast<UI::Components::VidAdurDisplay*>(_panel.Get()))
        display->Set(config);
    else if (auto* view = dynamic_cast<UI::Components::VidAdur3DAvatarView*>(_panel.Get()))
        view->UpdateAvatar(config);
}

void LeagueVidAdurPanel::Set(const std::shared_ptr<CharacterData>& config) {
    _shown = config;
    if (auto* spot = portrait.Get()) spot->Show(config);
    if (auto* name = nameText.Get()) name->SetDynamicText(config ? VidAdurName(*config) : "");
    if (auto* detail = detailText.Get()) {
        std::string skills;
        if (config && config->skills) {
            const std::string first = config->skills->skill1 ? GlobalData::GetSkillName(config->skills->skill1->id) : "";
            const std::string second = config->skills->skill2 ? GlobalData::GetSkillName(config->skills->skill2->id) : "";
            // Either skill may be null and then counts as an empty name. The line is left blank
            // only when both names are empty; otherwise they are joined as "first / second".
            skills = first.empty() && second.empty() ? "" : first + " / " + second;
        }
        detail->SetDynamicText(skills);
    }
    if (auto* image = tierImage.Get()) image->SetColor(TierColor(config ? config->tier : RarityEnum::common));
}

// A dynamic_cast of null gives null, so a missing panel falls through both tests and nothing
// happens.
void ShowVidAdur(Engine::Component* panel, const std::shared_ptr<CharacterData>& config) {
    if (auto* card = dynamic_cast<LeagueVidAdurPanel*>(panel))
        card->Set(config);
    else if (auto* spot = dynamic_cast<VidAdurSpot*>(panel))
        spot->Show(config);
}

// Gives what was last handed to the panel, which for a spot may still be waiting for Start.
std::shared_ptr<CharacterData> ShownVidAdur(const Engine::Component* panel) {
    if (const auto* card = dynamic_cast<const LeagueVidAdurPanel*>(panel)) return card->Shown();
    if (const auto* spot = dynamic_cast<const VidAdurSpot*>(panel)) return spot->Shown();
    return nullptr;
}

}  // namespace TARN::Screens::League
