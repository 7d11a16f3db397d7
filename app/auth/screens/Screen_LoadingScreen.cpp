/*
 * Downloads the start-up bundles and shows the progress as a sliding bar with a percentage. Load
 * starts a run unless one is active or loading has completed, and the run itself is a coroutine on
 * the shared runner. Downloader reports pass through OnBundleDownloadProgress into a short
 * animation that moves the bar. A run ends either in a failure text with a retry button, or in
 * Complete, which calls the listeners once.
 */
#include "app/auth/screens/Screen_LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/singletons/CoroutinesRunner.h"
#include "core/util/DeviceSleepSettings.h"
#include "data/global/GlobalDataHooks.h"
#include "data/livecontent/BundleDownloader.h"
#include "engine/kernel/GameObject.h"
#include "engine/base/Log.h"
#include "engine/kernel/Time.h"

namespace TARN::Screens {

void Screen_LoadingScreen::BeforeShow(const std::any&) {
    if (Engine::UI::RectTransform* fill = _fillLoading.Get()) {
        // The laid-out position is the full bar, and the empty one lies a full width to its left.
        // With an end x of 0 and a width of 400, the bar starts at -400 and stands at -200 for
        // half.
        _fillEnd = fill->GetAnchoredPosition();
        _fillStart = _fillEnd - glm::vec2(fill->GetSize().x, 0.0f);
    }
    Load();
}

bool Screen_LoadingScreen::RetryOffered() const {
    const Engine::UI::Button* button = _retryButton.Get();
    return button && button->GetGameObject()->ActiveSelf();
}

void Screen_LoadingScreen::OfferRetry(bool offered) {
    Engine::UI::Button* button = _retryButton.Get();
    if (!button) return;
    // The listener is added once and then kept; adding it on every failure would make one click
    // call Load several times.
    if (offered && !_retryListener)
        _retryListener = button->onClick.AddListener([this] { Load(); });
    button->GetGameObject()->SetActive(offered);
}

void Screen_LoadingScreen::Load() {
    if (_running || _completed) return;
    OfferRetry(false);
    // Set before the coroutine starts, so a further call to Load cannot begin a second run beside
    // it.
    _running = true;
    _failed = false;
    ++_runsStarted;
    Scripts::Misc::CoroutinesRunner::RunCoroutine(DownloadAssetsRoutine(Engine::Ref<Screen_LoadingScreen>(this)));
}

// The routine can outlive the screen, so it holds a reference and looks the screen up again after
// each wait instead of keeping a pointer across it.
Engine::Routine Screen_LoadingScreen::DownloadAssetsRoutine(Engine::Ref<Screen_LoadingScreen> screen) {
    Util::DeviceSleepSettings::SetSleepAllowed(false);
    auto bundles = std::make_shared<LiveContent::BundleDownloader>();
    if (Screen_LoadingScreen* me = screen.Get()) {
        me->_bundleProgress = 0.0f;
        if (Engine::UI::RectTransform* fill = me->_fillLoading.Get()) fill->SetAnchoredPosition(me->_fillStart);
        me->SetProgress(0.0f);
        // Must follow SetProgress, which writes "0%..." into the same text.
        me->SetText(me->validatingFilesKey.GetLocalizedText());
    }
    const auto listener = bundles->progressInfo.SubscribeProgress(
        [screen](const void*, const LiveContent::DownloadProgressInfo& info) {
            if (Screen_LoadingScreen* me = screen.Get()) me->OnBundleDownloadProgress(info.allFilesProgressRatio());
        });

    // A retry offered by the downloader's popup starts a fresh run.
    auto retry = [screen] {
        if (Screen_LoadingScreen* me = screen.Get()) me->Load();
    };
    // The popup offers a retry for a lost connection only; for any other
    // failure its close would quit, so during the run it leads back here,
    // where the screen offers its retry once the run has ended.
    auto& hooks = GlobalDataHooks::Get();
    // This copy serves the wrapper below and later puts the hook back. An empty hook is neither
    // wrapped nor restored.
    const auto showWebError = hooks.showWebError;
    if (showWebError)
        hooks.showWebError = [showWebError, screen](const API::Transport::TARNWebResult<>& result, GlobalDataHooks::Action cancel,
                                                    GlobalDataHooks::Action retryAction) {
            if (result.responseResult == API::Transport::TransferResult::ConnectionError)
                return showWebError(result, std::move(cancel), std::move(retryAction));
            showWebError(result, [screen] {
                // _failed is set only once the run has ended with missing files. A popup closed
                // earlier does nothing here, because the failure branch below offers the retry
                // itself.
                if (Screen_LoadingScreen* me = screen.Get(); me && me->_failed) me->OfferRetry(true);
            }, std::move(retryAction));
        };
    Engine::Routine download = bundles->BeginDownload(retry, START_UP_BUNDLES);
    co_await std::move(download);
    // Restored before the screen is checked, so the shared hook is put back even when the screen
    // has gone meanwhile.
    if (showWebError) GlobalDataHooks::Get().showWebError = showWebError;
    bundles->progressInfo.UnsubscribeProgress(listener);

    Screen_LoadingScreen* me = screen.Get();
    if (!me) co_return;
    if (bundles->FailedFileCount() > 0) {
        // Cleared before the retry is offered, since Load returns at once while a run is marked as
        // active.
        me->_running = false;
        me->_failed = true;
        me->SetText(me->downloadFailedKey.GetLocalizedText());
        me->OfferRetry(true);
        Engine::Log::Error("Loading stopped: " + std::to_string(bundles->FailedFileCount()) +
                           " start-up bundle(s) could not be downloaded");
        co_return;
    }
    // Leaves the last bar animation time to reach its target, plus one frame, before the listeners
    // are told.
    co_await Engine::WaitForSeconds{ANIMATION_DURATION};
    co_await Engine::WaitForNextFrame{};
    if (Screen_LoadingScreen* still = screen.Get()) still->Complete();
}

void Screen_LoadingScreen::Complete() {
    _running = false;
    if (_completed) return;
    _completed = true;
    // Iterates over a copy, so a listener may change onLoadingCompleted without disturbing the
    // loop.
    const auto listeners = onLoadingCompleted;
    for (const auto& listener : listeners)
        if (listener) listener();
}

void Screen_LoadingScreen::OnBundleDownloadProgress(float ratio) {
    _bundleProgress = ratio;
    UpdateProgress();
}

void Screen_LoadingScreen::UpdateProgress() {
    // Two animations at once would both write _progress, so the old one stops first. The new one
    // starts from the value now shown and the bar does not jump.
    _animation.Stop();
    _animation = StartCoroutine(AnimateProgress(_bundleProgress));
}

Engine::Routine Screen_LoadingScreen::AnimateProgress(float target) {
    const float from = _progress;
    const double startedAt = Engine::Time::time();
    while (true) {
        // The share of time elapsed, held within 0 and 1. Going from 0.2 to 0.6, half the duration
        // gives 0.2 + 0.5 * 0.4 = 0.4.
        const double s = std::clamp((Engine::Time::time() - startedAt) / ANIMATION_DURATION, 0.0, 1.0);
        SetProgress(from + static_cast<float>(s) * (target - from));
        if (s >= 1.0) co_return;
        co_await Engine::WaitForNextFrame{};
    }
}

void Screen_LoadingScreen::SetProgress(float progress) {
    _progress = progress;
    // Only the bar's position is clamped to its two ends; the stored value and the text use the
    // progress as given.
    if (Engine::UI::RectTransform* fill = _fillLoading.Get())
        fill->SetAnchoredPosition(_fillStart + (_fillEnd - _fillStart) * std::clamp(progress, 0.0f, 1.0f));
    SetText(ProgressText());
}

std::string Screen_LoadingScreen::ProgressText() const {
    // Cut off rather than rounded, so 0.999 shows "99%..." and 100 appears only when the progress
    // reaches 1.
    return std::to_string(static_cast<int>(std::trunc(_progress * 100.0f))) + "%...";
}

void Screen_LoadingScreen::SetText(const std::string& text) {
    if (UI::Components::TARNDynamicText* shown = _progressText.Get()) shown->SetDynamicText(text);
}

}  // namespace TARN::Screens
