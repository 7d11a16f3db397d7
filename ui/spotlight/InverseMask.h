#pragma once
// A graphic that cuts its own shape out of the stencil mask around it (the
// spotlight's hole in the dark background), fitted to a target rectangle.
// It draws before the masked background: under its shape the stencil bits
// are inverted where they hold the enclosing mask's level, so the background
// is not drawn there. With _onlyForChildren it restores them after its
// children.
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIBatch.h"

namespace TARN::UI {

class InverseMask : public Engine::Behaviour, public Engine::UI::IMaterialModifier {
public:
    Engine::Ref<Engine::UI::RectTransform> _graphicTarget;
    bool FitOnLateUpdate = false;
    bool _onlyForChildren = false;
    bool _showInverseMaskGraphic = false;
    float _edgeSmoothing = 0.0f;
    Engine::Ref<Engine::UI::Graphic> _graphic;  // the one on this object when unset

    // Takes the target's pivot, place, rotation, world scale and size.
    void FitTo(Engine::UI::RectTransform* target);
    // Fits to `target`, copying its image sprite or raw-image texture when
    // asked (none otherwise).
    void SetGraphicTarget(Engine::UI::RectTransform* target, bool shouldCopyGraphic);
    void SetGraphicTargetAndSprite(Engine::UI::RectTransform* target,
                                   std::shared_ptr<Engine::UI::Sprite> sprite);
    void SetDirty();

    Engine::UI::Graphic* GetGraphic();

    void ModifyDrawState(Engine::UI::UIDrawState& state, int stencilDepth) override;
    bool GetPopState(Engine::UI::UIDrawState& pop, int stencilDepth) override;

    void OnEnable() override;
    void OnDisable() override { SetDirty(); }
    void LateUpdate() override;

    static void DescribeFields(auto& t) {
        t.Field("_graphicTarget", &InverseMask::_graphicTarget)
            .Field("FitOnLateUpdate", &InverseMask::FitOnLateUpdate)
            .Field("_onlyForChildren", &InverseMask::_onlyForChildren)
            .Field("_showInverseMaskGraphic", &InverseMask::_showInverseMaskGraphic)
            .Field("_edgeSmoothing", &InverseMask::_edgeSmoothing)
            .Field("_graphic", &InverseMask::_graphic);
    }
};

}  // namespace TARN::UI
