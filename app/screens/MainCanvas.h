#pragma once
// The root canvas that holds the screens and the popups: a single-instance
// service made from "Singletons/MainCanvas", kept across scene loads with
// the screen navigator and the popup stack on it. Its scaler scales with
// the screen against the reference resolution, matched on width only.
#include <glm/vec2.hpp>

#include "core/singletons/MonoSingleton.h"
#include "engine/ui/Canvas.h"

namespace TARN::UI {

class MainCanvas final : public QEL::Core::MonoSingleton<MainCanvas> {
public:
    static constexpr glm::vec2 ReferenceResolution{2408.0f, 1080.0f};

    Engine::UI::Canvas* Canvas() const;

    // Writes the reference resolution, the scale mode and the width match
    // into the scaler on this object.
    void Validate();

    void Awake() override;
};

}  // namespace TARN::UI
