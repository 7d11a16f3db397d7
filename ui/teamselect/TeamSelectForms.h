#pragma once
// Placeholder 3D spots of the team-select screens: the form a card or the
// HUD would show an VurAvur in, the avatars of the tournament view and its
// container. The screens call them already; they show nothing yet, except
// NoGameForm, which builds its avatar.
#include <memory>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/RawImage.h"

namespace TARN::UI {

class UI_Form : public Engine::Behaviour {
public:
    void Show(const std::shared_ptr<CharacterData>&, int) {}
    void PlayCelebration() {}

    static void DescribeFields(auto& t) { t.Field("_rawImage", &UI_Form::_rawImage); }

    Engine::Ref<Engine::UI::RawImage> _rawImage;
};

// A skill icon of a player card; a look only.
class PlayerCard_ModelIcon final : public Engine::Behaviour {};

class NoGameForm : public Engine::Behaviour {
public:
    // A high-quality avatar of `config` under this object.
    void SetFromConfig(const std::shared_ptr<CharacterData>& config);

    static void DescribeFields(auto& t) {
        t.Field("_avatar", &NoGameForm::_avatar)
            .Field("_modelT", &NoGameForm::_modelT)
            .Field("_animator", &NoGameForm::_animator)
            .Field("_config", &NoGameForm::_config);
    }

    // Designer-set; no operation reads them.
    Engine::Ref<Engine::GameObject> _avatar, _modelT;
    Engine::Ref<Engine::Component> _animator, _config;
};

class TournamentScreen3D final : public QEL::Core::MonoSingleton<TournamentScreen3D> {
public:
    void Start() override { Hide(); }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void ShowCelebrateAll() {}

    static void DescribeFields(auto& t) {
        t.Field("forms", &TournamentScreen3D::forms).Field("_container", &TournamentScreen3D::_container);
    }

    std::vector<Engine::Ref<NoGameForm>> forms;
    Engine::Ref<Engine::GameObject> _container;

private:
    void SetShown(bool shown) {
        if (auto* c = _container.Get()) c->SetActive(shown);
    }
};

}  // namespace TARN::UI
