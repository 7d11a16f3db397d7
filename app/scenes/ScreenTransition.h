#pragma once
// The animations that cover the view while a scene changes. ShowInGame(i)
// plays transition i; isClosing stays set until it reports that the view is
// fully covered, and the transition is switched off again once it reports
// that it has finished.
//
// A single-instance service kept across scene loads ("Singletons/
// ScreenTransition"). Main thread only.
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "engine/base/Object.h"
#include "engine/kernel/GameObject.h"

namespace TARN::Scenes {

class ScreenTransition final : public QEL::Core::MonoSingleton<ScreenTransition> {
public:
    // Hides every transition, sets isClosing, and starts transition `index`.
    // An index outside the list is a programming error (std::out_of_range).
    void ShowInGame(int index);
    // Every transition off, isClosing cleared.
    void Hide();
    void OnClosedReached();

    bool isClosing = false;
    std::size_t TransitionCount() const { return _inGameTransitions.size(); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) { t.Field("_inGameTransitions", &ScreenTransition::_inGameTransitions); }

private:
    void StopListeningForClosed();

    std::vector<Engine::Ref<Engine::GameObject>> _inGameTransitions;  // designer-set
    std::uint64_t _closedListener = 0;                                // 0 = none
    std::uint64_t _finishedListener = 0;
};

}  // namespace TARN::Scenes
