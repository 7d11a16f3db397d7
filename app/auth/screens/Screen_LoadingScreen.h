#pragma once
// The loading screen after a validated sign-in: brings the three start-up
// asset bundles up to date with a progress bar ("37%..."), then announces
// onLoadingCompleted, on which the sign-in flow leaves for the menus or the
// reveal.
//
// One run at a time: showing it again or a retry while a run goes on starts
// nothing new, and completion is announced once. A run in which a bundle
// still failed after the downloader's own attempts announces nothing: the
// downloader's error popup offers Load as its retry (and its cancel quits),
// so the next scene is never loaded without its bundles.
//
// A failure that is not a lost connection gets no retry from the error
// popup, whose close would quit the app: while a run goes on, closing it
// leaves the app on this screen, which then offers its own retry button.
//
// The bar follows the bundle download alone (the start-up run downloads no
// skill models; the match loading screen does). The run lives on the
// persistent routine host, the bar's animation on the screen.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "app/screens/ScreenBase.h"
#include "engine/ui/interaction/Button.h"
#include "engine/base/Object.h"
#include "engine/kernel/Routine.h"
#include "engine/ui/RectTransform.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::Screens {

class Screen_LoadingScreen : public UI::ScreenBase {
public:
    static constexpr double ANIMATION_DURATION = 0.5;  // seconds the bar takes to a new target
    static inline const std::vector<std::string> START_UP_BUNDLES{"tarn_general", "tarn_uirig_prefab",
                                                                   "tarn_rig_prefab"};

    std::vector<std::function<void()>> onLoadingCompleted;

    // Starts a download run unless one is running or loading has completed.
    void Load();
    bool RunInProgress() const { return _running; }
    bool Failed() const { return _failed; }
    // The screen's own retry is on offer.
    bool RetryOffered() const;
    Engine::UI::Button* RetryButton() const { return _retryButton.Get(); }
    int RunsStarted() const { return _runsStarted; }

    // The bar and the text for a progress value (clamped for the bar only).
    void SetProgress(float progress);
    float Progress() const { return _progress; }
    std::string ProgressText() const;

    Screen_LoadingScreen() { registerInQueue = false; }

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("_fillLoading", &Screen_LoadingScreen::_fillLoading)
            .Field("_progressText", &Screen_LoadingScreen::_progressText)
            .Field("validatingFilesKey", &Screen_LoadingScreen::validatingFilesKey)
            .Field("downloadFailedKey", &Screen_LoadingScreen::downloadFailedKey)
            .Field("_retryButton", &Screen_LoadingScreen::_retryButton);
    }

protected:
    void BeforeShow(const std::any& payload) override;

private:
    static Engine::Routine DownloadAssetsRoutine(Engine::Ref<Screen_LoadingScreen> screen);
    void OnBundleDownloadProgress(float ratio);
    void UpdateProgress();
    Engine::Routine AnimateProgress(float target);
    void SetText(const std::string& text);
    void Complete();
    void OfferRetry(bool offered);

    Engine::Ref<Engine::UI::RectTransform> _fillLoading;                  // designer-set
    Engine::Ref<UI::Components::TARNDynamicText> _progressText;           // designer-set
    Engine::Ref<Engine::UI::Button> _retryButton;                         // designer-set; shown once a run failed
    Engine::UI::ListenerId _retryListener = 0;
    Localization::TARNLocalizationKeySelector validatingFilesKey{Localization::TARNLocalizationKeySelector::KeyType::LABEL};
    Localization::TARNLocalizationKeySelector downloadFailedKey{Localization::TARNLocalizationKeySelector::KeyType::LABEL};

    glm::vec2 _fillStart{0.0f}, _fillEnd{0.0f};
    float _bundleProgress = 0.0f;
    float _progress = 0.0f;
    Engine::RoutineHandle _animation;
    bool _running = false;
    bool _completed = false;
    bool _failed = false;
    int _runsStarted = 0;
};

}  // namespace TARN::Screens
