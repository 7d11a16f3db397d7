#pragma once
// One skill with its level as a row of level marks: the reached levels
// lit, the current one labelled "Lv. N", a plus on the next; a locked look
// at level 0.
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::UI::Components {

class UISkillSet : public Engine::Behaviour {
public:
    struct LevelUI {
        bool active = false;
        Engine::Ref<Engine::GameObject> activeObj;
        Engine::Ref<Engine::GameObject> plusIcon;
        Engine::Ref<TARNDynamicText> levelText;

        void Reset();
        // -1: lit without a label.
        void Activate(int level);
        void ActivatePlus();

        static void DescribeFields(auto& t) {
            t.Field("activeObj", &LevelUI::activeObj)
                .Field("plusIcon", &LevelUI::plusIcon)
                .Field("levelText", &LevelUI::levelText);
        }
    };

    Engine::Ref<TARNDynamicText> _skillName;
    Engine::Ref<Engine::UI::Image> _skillIcon;
    Engine::Ref<Engine::GameObject> _lockIcon;
    Engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<Engine::Ref<Engine::UI::Graphic>> _graphicsToDisable;
    std::vector<LevelUI> _levelUI;  // element k for level k + 1

    void AssignSkill(const std::string& skillName, std::shared_ptr<Engine::UI::Sprite> skillIcon, int level);
    // A level above the marks shows the top level.
    void SetLevel(int level);

    static void DescribeFields(auto& t) {
        t.Field("_skillName", &UISkillSet::_skillName)
            .Field("_skillIcon", &UISkillSet::_skillIcon)
            .Field("_lockIcon", &UISkillSet::_lockIcon)
            .Field("_disabledColor", &UISkillSet::_disabledColor)
            .Field("_graphicsToDisable", &UISkillSet::_graphicsToDisable)
            .Field("_levelUI", &UISkillSet::_levelUI);
    }
};

}  // namespace TARN::UI::Components
