/*
 * Drives the strategy panel from a coroutine that waits for the match, then wires the wheel, the
 * pawn buttons and the slider. A pawn button's click passes that pawn's record to
 * UpdateCharacterInfo, which keeps it as the selection and redraws the panel from it. Slider moves
 * then write into the same shared record, so panel and pawn see one blend value. The listeners go
 * into _clicks and _sliderListener, from which OnDestroy removes them.
 */
#include "screens/match/blend/TeamBlendStrategyControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/global/GlobalData.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/teams/PlayerSelectionParticle.h"
#include "match/teams/TeamController.h"

namespace TARN::Screens {

namespace {

// Under the default rounding mode halves go to the even neighbour, which keeps two complementary
// shares adding up to 100: 62.5 and 37.5 show as 62% and 38%.
std::string Percent(float value) { return std::to_string(std::lrint(value)) + "%"; }

void SetText(const Engine::Ref<UI::Components::TARNDynamicText>& text, const std::string& value) {
    if (UI::Components::TARNDynamicText* t = text.Get()) t->SetDynamicText(value);
}

}  // namespace

void TeamBlendStrategyControl::Start() { StartCoroutine(SetUpOnceTheMatchIsReady()); }

void TeamBlendStrategyControl::OnDestroy() {
    // Each id is stored with its button because one button carries several listeners, and an id is
    // only removed from the button that issued it.
    for (auto& [button, id] : _clicks)
        if (Engine::UI::Button* b = button.Get()) b->onClick.RemoveListener(id);
    _clicks.clear();
    if (Engine::UI::Slider* slider = sliderControl.Get()) slider->onValueChanged.RemoveListener(_sliderListener);
}

Engine::Routine TeamBlendStrategyControl::SetUpOnceTheMatchIsReady() {
    // The team and its pawns are read just once, below, so this must not run before the match is
    // set up.
    co_await Engine::WaitUntil{[] { return Game::TARNGame::initialized(); }};
    Game::TARNGame* game = Game::TARNGame::Instance();
    Teams::TeamController* team = game ? game->teamA() : nullptr;
    if (!team) co_return;
    Engine::Ref<TeamBlendStrategyControl> self(this);

    if (Engine::GameObject* wheel = characterSelectionWheel.Get()) wheel->SetActive(false);
    if (Engine::UI::Button* open = characterSelectionButton.Get())
        _clicks.emplace_back(open, open->onClick.AddListener([self] {
            if (TeamBlendStrategyControl* me = self.Get())
                if (Engine::GameObject* wheel = me->characterSelectionWheel.Get()) wheel->SetActive(!wheel->ActiveSelf());
        }));
    // The portraits of both teams, once per match interface.
    if (Util::PlayerPreviewCapturer* capturer = playerPreviewCapturer.Get(); capturer && capturer->CaptureCount() == 0)
        capturer->Init();

    // This copies the list but not the pawns. The listeners outlive this routine, so they capture
    // a Ref to the pawn instead of the raw pointer and test it on each click.
    const std::vector<Player::PlayerForm*> pawns = team->activeDudAzezi;
    // Stops at the shorter list: spare buttons select nobody, and pawns without a button can't be
    // chosen here.
    for (std::size_t i = 0; i < pawns.size() && i < characterButtons.size(); ++i) {
        Engine::UI::Button* button = characterButtons[i].Get();
        Engine::Ref<Player::PlayerForm> pawn(pawns[i]);
        if (button)
            _clicks.emplace_back(button, button->onClick.AddListener([self, pawn] {
                if (TeamBlendStrategyControl* me = self.Get(); me && pawn) me->UpdateCharacterInfo(pawn->vidAdurConfig);
            }));
        // Each button lights only its own pawn's ring.
        for (std::size_t j = 0; j < characterButtons.size(); ++j)
            if (Engine::UI::Button* other = characterButtons[j].Get())
                _clicks.emplace_back(other, other->onClick.AddListener([pawn, lit = i == j] {
                    // Every button gets one such listener per pawn. With 4 pawns and 4 buttons, a
                    // click on button 2 sends true to pawn 2's ring and false to the other three,
                    // so no earlier choice has to be remembered.
                    if (!pawn) return;
                    if (auto* ring = pawn->GetGameObject()->GetComponentInChildren<Player::PlayerSelectionParticle>(true))
                        ring->OnCharacterSelected(lit);
                }));
        // The cast gives null when the button's graphic isn't a raw image, and ShowPortrait then
        // does nothing. The captures must have been started above before this asks for one.
        if (button) ShowPortrait(dynamic_cast<Engine::UI::RawImage*>(button->targetGraphic.Get()), pawns[i]->vidAdurConfig);
    }
    if (Engine::UI::Slider* slider = sliderControl.Get())
        _sliderListener = slider->onValueChanged.AddListener([self](float value) {
            if (TeamBlendStrategyControl* me = self.Get()) me->OnChangeBlendingValue(value);
        });
    // Clicks the first button in code so that the panel opens with a selection and a lit ring. It
    // has to come last, once the listeners it relies on are in place.
    if (!characterButtons.empty())
        if (Engine::UI::Button* first = characterButtons[0].Get()) first->onClick.Invoke();
}

void TeamBlendStrategyControl::UpdateCharacterInfo(std::shared_ptr<CharacterData> selection) {
    if (Engine::GameObject* wheel = characterSelectionWheel.Get()) wheel->SetActive(false);
    // Stored before the check, so a null selection also clears the old one and later slider moves
    // no longer reach the previous pawn.
    _selectedCharacter = std::move(selection);
    if (!_selectedCharacter || !_selectedCharacter->skills) return;
    const DudAzezIkillsBlend& skills = *_selectedCharacter->skills;
    const UI::SpriteMap* icons = skillsIconMap.Get();
    // Gives null when the skill, its model info or the icon map is missing; the loop below hides
    // the image in that case.
    auto icon = [&](const std::shared_ptr<DudAzezIkill>& skill) -> std::shared_ptr<Engine::UI::Sprite> {
        const auto info = skill ? GlobalData::GetModelInfo(skill->id) : nullptr;
        return icons && info ? icons->GetSprite(info->iconName) : nullptr;
    };
    // A skill without an icon shows none rather than a blank square.
    for (auto [image, skill] : {std::pair{leftSkillImage.Get(), skills.skill1}, std::pair{rightSkillImage.Get(), skills.skill2}}) {
        if (!image) continue;
        const auto sprite = icon(skill);
        image->SetSprite(sprite);
        image->GetGameObject()->SetActive(sprite != nullptr);
    }
    ShowShares(skills.blend * 100.0f);
    // A notifying set would come back through OnChangeBlendingValue and write the record that was
    // just read.
    if (Engine::UI::Slider* slider = sliderControl.Get()) slider->SetValueWithoutNotify(skills.blend * 100.0f);
    ShowPortrait(characterPreview.Get(), _selectedCharacter);
}

void TeamBlendStrategyControl::OnChangeBlendingValue(float value) {
    // The labels follow the slider even with nothing selected; only the write below needs a
    // record. At 70 they show 70% and 30%, and the blend becomes 0.7.
    ShowShares(value);
    if (_selectedCharacter && _selectedCharacter->skills)
        _selectedCharacter->skills->blend = std::clamp(value / 100.0f, 0.0f, 1.0f);
}

void TeamBlendStrategyControl::ShowShares(float firstSkillPercent) {
    SetText(leftSkillPercentage, Percent(firstSkillPercent));
    SetText(rightSkillPercentage, Percent(100.0f - firstSkillPercent));
}

void TeamBlendStrategyControl::ShowPortrait(Engine::UI::RawImage* image,
                                            const std::shared_ptr<CharacterData>& character) const {
    const Util::PlayerPreviewCapturer* capturer = playerPreviewCapturer.Get();
    std::shared_ptr<Engine::Texture> portrait;
    // The image keeps its current texture when any of these is missing or no capture exists for
    // the character's id.
    if (image && capturer && character && capturer->GetPlayerCapture(character->id, portrait)) image->SetTexture(portrait);
}

}  // namespace TARN::Screens
