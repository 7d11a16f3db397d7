#pragma once
// A whole VurAvur as one panel: the live portrait, the two equipped skills
// as cards and the genome graph, filled by one Set call.
#include <memory>

#include <glm/vec3.hpp>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/vidadur/AbstractGenomeGraph.h"
#include "ui/vidadur/SkillCardDisplay.h"
#include "ui/vidadur/VidAdur3DAvatarView.h"

namespace TARN::UI::Components {

class VidAdurDisplay : public Engine::Behaviour {
public:
    Engine::Ref<VidAdur3DAvatarView> portrait;
    Engine::Ref<SkillCardDisplay> skill1Display;  // may be absent
    Engine::Ref<SkillCardDisplay> skill2Display;  // may be absent
    glm::vec3 worldPositionOffset{0.0f};          // designer data; not read
    Engine::Ref<AbstractGenomeGraph> genomeGraph;

    void Set(std::shared_ptr<CharacterData> config);
    // Tweens the group alpha to targetValue over durationS after delayS,
    // from forceStartValue when it is 0 or more, else from the current alpha.
    void FadeAlpha(float targetValue, float durationS, float delayS, float forceStartValue = -1.0f);

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("portrait", &VidAdurDisplay::portrait)
            .Field("skill1Display", &VidAdurDisplay::skill1Display)
            .Field("skill2Display", &VidAdurDisplay::skill2Display)
            .Field("worldPositionOffset", &VidAdurDisplay::worldPositionOffset)
            .Field("genomeGraph", &VidAdurDisplay::genomeGraph);
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace TARN::UI::Components
