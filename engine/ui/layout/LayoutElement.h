#pragma once
// Designer-set layout sizes for one element, over what its image or text
// would offer (priority 1 beats their 0). A negative value leaves that size
// to the others; ignoreLayout takes the element out of its parent's group.
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine::UI {

class LayoutElement final : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    float minWidth() const override { return _minWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredWidth() const override { return _preferredWidth; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }

    // Each setter marks the layout around the element for a rebuild.
    void SetIgnoreLayout(bool v) { Set(_ignoreLayout, v); }
    void SetMinWidth(float v) { Set(_minWidth, v); }
    void SetMinHeight(float v) { Set(_minHeight, v); }
    void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
    void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
    void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
    void SetLayoutPriority(int v) { Set(_layoutPriority, v); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    static void DescribeFields(auto& t) {
        t.Field("ignoreLayout", &LayoutElement::_ignoreLayout)
            .Field("minWidth", &LayoutElement::_minWidth)
            .Field("minHeight", &LayoutElement::_minHeight)
            .Field("preferredWidth", &LayoutElement::_preferredWidth)
            .Field("preferredHeight", &LayoutElement::_preferredHeight)
            .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
            .Field("layoutPriority", &LayoutElement::_layoutPriority);
    }

private:
    template <typename V>
    void Set(V& field, V value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

}  // namespace Engine::UI
