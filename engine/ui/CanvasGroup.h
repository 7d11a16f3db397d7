#pragma once
// Fades and switches a whole subtree: the alpha multiplies every graphic's
// under it, interactable false disables every control under it, and
// blocksRaycasts false lets pointers pass through its graphics. Groups
// nest: the values combine up the hierarchy (alphas multiply, flags must all
// be true) until a group with ignoreParentGroups, which counts itself and
// nothing above it.
#include "engine/kernel/FieldTable.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class CanvasGroup final : public UIBehaviour {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // What the enabled groups at and above `object` add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Combined(const GameObject* object);

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

    static void DescribeFields(auto& t) {
        t.Field("alpha", &CanvasGroup::_alpha)
            .Field("interactable", &CanvasGroup::_interactable)
            .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }

private:
    // Tells the UIBehaviours below (controls update their looks).
    void Changed();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
