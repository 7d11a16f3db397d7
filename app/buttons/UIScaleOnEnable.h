#pragma once
// Pops an element in by scale each time it is enabled, staggered by its place
// among its siblings: child i of a grid of `columns` waits
// (i mod columns) * delayPerSibling before growing from 0 to endScale.
#include <memory>

#include "engine/kernel/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace TARN::UI {

class UIScaleOnEnable final : public Engine::Behaviour {
public:
    float startScale = 0.0f;
    float endScale = 1.0f;
    float scaleTime = 0.5f;
    Engine::Ease easeType = Engine::Ease::OutCirc;
    float delayPerSibling = 0.05f;
    float columns = 4.0f;

    // The wait before the pop-in of this object.
    double Delay() const;

    void OnEnable() override;

private:
    std::shared_ptr<Engine::Tween> _popIn;

    static void DescribeFields(auto& t) {
        t.Field("startScale", &UIScaleOnEnable::startScale)
            .Field("endScale", &UIScaleOnEnable::endScale)
            .Field("scaleTime", &UIScaleOnEnable::scaleTime)
            .Field("easeType", &UIScaleOnEnable::easeType)
            .Field("delayPerSibling", &UIScaleOnEnable::delayPerSibling)
            .Field("columns", &UIScaleOnEnable::columns);
    }
};

}  // namespace TARN::UI
