#pragma once
// Sizes its own rectangle to what its content needs: the minimum or
// preferred layout size of its object (a layout group's children, a text's
// lines), per axis. The rectangle keeps its anchors and pivot, so a list
// anchored at its top grows downwards.
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine::UI {

class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode GetHorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode m);
    FitMode GetVerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    static void DescribeFields(auto& t) {
        t.Field("horizontalFit", &ContentSizeFitter::_horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::_verticalFit);
    }

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::ContentSizeFitter::FitMode> {
    static const std::vector<std::pair<UI::ContentSizeFitter::FitMode, std::string_view>>& Get() {
        using F = UI::ContentSizeFitter::FitMode;
        static const std::vector<std::pair<F, std::string_view>> names{{F::Unconstrained, "Unconstrained"},
                                                                       {F::MinSize, "MinSize"},
                                                                       {F::PreferredSize, "PreferredSize"}};
        return names;
    }
};

}  // namespace Engine
