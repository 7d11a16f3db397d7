#pragma once
// Hands the current season's look to whatever the template wired to its
// events: the selected season, else the global one.
#include <memory>

#include "data/seasons/SeasonSkinConfig.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/UIEvent.h"
#include "engine/ui/layout/ScrollRect.h"
#include "ui/data/SpriteMap.h"

namespace TARN::UI {

class SeasonSkinUpdater : public Engine::Behaviour {
public:
    using SpriteEvent = Engine::UI::UIEvent<std::shared_ptr<Engine::UI::Sprite>>;
    Engine::UI::UIEvent<SeasonSkinConfig*> skinConfigUpdated;
    SpriteEvent logoUpdatedEvent, backgroundUpdatedEvent, transitionBackgroundUpdatedEvent;
    Engine::UI::UIEvent<const SpriteMap&> tierBadgesUpdatedEvent, tierRewardImagesUpdatedEvent;

    // Raises the events for `config` in their fixed order.
    void Apply(SeasonSkinConfig& config);
    void Start() override;

private:
    std::unique_ptr<SpriteMap> _badges, _rewards;
};

// The toolkit's scroll view with its content bounds exposed (the battle
// pass's rewards tab places its markers by them).
class ScrollRectWrap : public Engine::UI::ScrollRect {
public:
    Engine::UI::Bounds2D GetBounds() { return GetContentBounds(); }
};

}  // namespace TARN::UI
