#pragma once
// One skill of one VurAvur as a card: icon, background by level, title and
// a level badge; it can be dimmed and drawn in a locked look.
#include <memory>
#include <vector>

#include "data/backend/api/models/DudAzezIkillDisplayData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "localization/components/TARNText.h"
#include "ui/data/SpriteField.h"
#include "ui/data/SpriteMap.h"

namespace TARN::UI::Components {

class SkillCardDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> skillIconImage;
    Engine::Ref<Engine::UI::Image> skillBackgroundImage;
    Engine::Ref<Engine::UI::Image> skillLevelImage;
    Engine::Ref<SpriteMap> skillBackgroundMap;  // by level as a number, "0" to "4"
    Engine::Ref<SpriteMap> skillIconMap;        // by the catalogue's icon name
    Engine::Ref<TARNUIText> nameText;
    std::shared_ptr<Engine::Material> lockedStateMaterial;  // none: the default look when locked
    std::vector<std::shared_ptr<Engine::UI::Sprite>> skillLevelSprites;  // element k for level k + 1

    // A skill the catalogue lacks shows an empty card (no icon, no title,
    // no level); a level beyond the level sprites shows the last one.
    void Setup(const DudAzezIkillDisplayData& data);
    void SetAlpha(float alpha);
    void SetLockedState(bool locked);
    // The level the card shows, within 0 and the level sprites' count.
    int ShownLevel(int level) const;

    void Awake() override;

    static void DescribeFields(auto& t) {
        t.Field("skillIconImage", &SkillCardDisplay::skillIconImage)
            .Field("skillBackgroundImage", &SkillCardDisplay::skillBackgroundImage)
            .Field("skillLevelImage", &SkillCardDisplay::skillLevelImage)
            .Field("skillBackgroundMap", &SkillCardDisplay::skillBackgroundMap)
            .Field("skillIconMap", &SkillCardDisplay::skillIconMap)
            .Field("nameText", &SkillCardDisplay::nameText)
            .Custom(
                "lockedStateMaterial",
                [](SkillCardDisplay& c, const Engine::Json& j, Engine::ReadContext&) {
                    c.lockedStateMaterial = j.is_string() ? std::make_shared<Engine::Material>(j.get<std::string>())
                                                          : nullptr;
                },
                [](const SkillCardDisplay& c, Engine::WriteContext&) {
                    return c.lockedStateMaterial ? Engine::Json(c.lockedStateMaterial->GetShaderName())
                                                 : Engine::Json(nullptr);
                })
            .Field("skillLevelSprites", &SkillCardDisplay::skillLevelSprites);
    }

private:
    std::shared_ptr<Engine::Material> _defaultMaterial;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace TARN::UI::Components
