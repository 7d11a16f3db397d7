#include "app/AppTypes.h"

#include "app/analytics/AnalyticsInitializer.h"
#include "app/analytics/AttributionLinkController.h"
#include "app/analytics/EditorAnalyticsController.h"
#include "app/analytics/EventAnalyticsController.h"
#include "app/bundles/BundledRendererFixer.h"
#include "app/review/MatchCountPopupTrigger.h"
#include "app/sound/SoundManager.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN {

namespace {
template <typename T>
void Known(const char* name) {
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
    // The reveal scene starts its theme through the sound service.
    Audio::SoundManager::InstallRevealHooks();
}

}  // namespace TARN
