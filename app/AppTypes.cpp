/*
 * Prepares the type registry and the design-event seam for the rest of the app. RegisterAppTypes
 * first passes each listed component type through Known, then binds the seam's function slots to
 * the static AnalyticsController, and last installs the sound hooks of the reveal scene. From then
 * on a caller such as AnalyticsInitializer reaches the facade through the seam without including
 * it. News travels back the same way: when the design-event service starts, a listener added here
 * raises the seam's own event.
 */
#include "app/AppTypes.h"

#include "app/analytics/AnalyticsController.h"
#include "app/analytics/AnalyticsInitializer.h"
#include "app/analytics/DesignAnalyticsSeam.h"
#include "app/analytics/AttributionLinkController.h"
#include "app/analytics/EditorAnalyticsController.h"
#include "app/analytics/EventAnalyticsController.h"
#include "app/auth/AuthController.h"
#include "app/auth/screens/Screen_Auth.h"
#include "app/auth/screens/Screen_LoadingScreen.h"
#include "app/bundles/BundledRendererFixer.h"
#include "app/scenes/ScreenTransition.h"
#include "app/scenes/TransitionEvents.h"
#include "app/screens/ScreensController.h"
#include "app/screens/Screen_MatchLoading.h"
#include "app/startup/InitializationManager.h"
#include "app/review/MatchCountPopupTrigger.h"
#include "app/sound/SoundManager.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN {

namespace {
template <typename T>
void Known(const char* name) {
    // A type may already have an entry from the registration macro in its own source file. Asking
    // first keeps that entry, and the name given here counts only when there is none.
    if (!Engine::TypeRegistry::Of<T>()) Engine::TypeRegistry::Register<T>(name);
}
}  // namespace

void RegisterAppTypes() {
    Known<Analytics::AnalyticsInitializer>("AnalyticsInitializer");
    Known<Analytics::EventAnalyticsController>("EventAnalyticsController");
    Known<Analytics::EditorAnalyticsController>("EditorAnalyticsController");
    Known<Analytics::AttributionLinkController>("AttributionLinkController");
    Known<Review::MatchCountPopupTrigger>("MatchCountPopupTrigger");
    Known<Bundles::BundledRendererFixer>("BundledRendererFixer");
    Known<Audio::SoundManager>("SoundManager");
    // Start-up, scenes and the sign-in screens.
    Known<Startup::InitializationManager>("InitializationManager");
    Known<Scenes::ScreenTransition>("ScreenTransition");
    Known<Scenes::TransitionEvents>("TransitionEvents");
    Known<UI::ScreensController>("ScreensController");
    Known<UI::Screen_MatchLoading>("Screen_MatchLoading");
    Known<Auth::AuthController>("AuthController");
    Known<Screens::Screen_Auth>("Screen_Auth");
    Known<Screens::Screen_LoadingScreen>("Screen_LoadingScreen");
    // The event side starts and feeds the design-event facade through its seam.
    using Analytics::AnalyticsController;
    using Analytics::DesignAnalyticsSeam;
    // The first slot stands for the whole block. Once it is filled, a second call skips the block,
    // which also keeps the OnInitialized listener below from being added twice and raising the
    // seam's event twice per start.
    if (!DesignAnalyticsSeam::initialize) {
        DesignAnalyticsSeam::initialize = [](bool granted, const std::string& environment) {
            AnalyticsController::Initialize(granted, environment);
        };
        DesignAnalyticsSeam::initialized = [] { return AnalyticsController::Initialized(); };
        DesignAnalyticsSeam::attributionEvent = [](const std::string& channel, const std::string& mediaSource,
                                                   const std::string& creative, const std::string& region) {
            AnalyticsController::AttributionEvent(channel, mediaSource, creative, region);
        };
        // The seam carries the event type as text. Exactly "Opened" becomes Opened; every other
        // text, "opened" included, is reported as Closed.
        DesignAnalyticsSeam::guiScreenEvent = [](const std::string& screen, const std::string& type) {
            AnalyticsController::GuiScreenEvent(screen, type == "Opened"
                                                            ? AnalyticsController::ScreenEventTypes::Opened
                                                            : AnalyticsController::ScreenEventTypes::Closed);
        };
        AnalyticsController::OnInitialized.push_back([] { DesignAnalyticsSeam::RaiseInitialized(); });
    }
    // The reveal scene starts its theme through the sound service.
    Audio::SoundManager::InstallRevealHooks();
}

}  // namespace TARN
