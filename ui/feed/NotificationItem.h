#pragma once
// One entry of the in-match action feed: a message with the acting
// VurAvur's portrait on a background that tells the user's side from the
// opponent's. It pops in, and on disposal fades and shrinks away before it
// goes back to its pool.
//
// Life of an entry: free (pooled, inactive) -> shown -> leaving (animating
// out, still an active child, already forgotten by the feed) -> free.
#include <functional>
#include <memory>
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/UIEvent.h"
#include "ui/data/SpriteField.h"
#include "ui/feed/NotificationSettings.h"
#include "ui/feed/VertexAttributeModifier.h"

namespace TARN::UI::ActionLog {

class NotificationItem : public Engine::Behaviour {
public:
    static constexpr double IN_DELAY = 0.25;    // before the pop-in
    static constexpr double OUT_DELAY = 0.125;  // of the shrink after the fade starts

    Engine::UI::UIEvent<> OnDispose;  // raised when disposal starts

    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Util::VertexAttributeModifier> textModifier;  // may be absent
    Engine::Ref<Engine::UI::RawImage> texture;                // the portrait
    Engine::Ref<Engine::UI::RectTransform> content;           // the box that scales
    std::shared_ptr<Engine::UI::Sprite> opponentSprite;       // background of the opponent's entries
    NotificationSettings settings;

    // `onDispose` gets the entry back once it has finished leaving.
    NotificationItem* Init(std::function<void(NotificationItem*)> onDispose);

    // The message and portrait; none keeps the portrait shown before. Pops in.
    void SetNotification(const std::string& message, const std::shared_ptr<Engine::Texture>& portrait);
    void SetVertexAnimation(bool play);
    void SetIsOwner(bool isOwner);
    void SetIndex(int siblingIndex);
    // `callback` runs once, when disposal starts.
    void OnDisposed(std::function<void()> callback);
    void AnimationIn(std::function<void()> complete);
    void AnimationOut(std::function<void()> complete);
    // Once per stay: a second call while leaving does nothing.
    void Dispose(bool animate);
    void SetActive(bool value);
    bool IsLeaving() const { return _markAsDisposed; }

    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("text", &NotificationItem::text)
            .Field("textModifier", &NotificationItem::textModifier)
            .Field("texture", &NotificationItem::texture)
            .Field("content", &NotificationItem::content)
            .Field("opponentSprite", &NotificationItem::opponentSprite)
            .Field("settings", &NotificationItem::settings);
    }

private:
    void Finish();
    void KillTweens();

    std::function<void(NotificationItem*)> _onDispose;
    Engine::TweenHandle _sequenceIn;
    Engine::TweenHandle _sequenceOut;
    Engine::TweenHandle _fadeOut;
    bool _markAsDisposed = false;
    Engine::Ref<Engine::UI::Image> _contentImage;
    Engine::Ref<Engine::UI::CanvasGroup> _group;
};

}  // namespace TARN::UI::ActionLog
