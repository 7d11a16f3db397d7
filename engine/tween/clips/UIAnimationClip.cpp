/*
 * Supplies the wrap modes' names and works out how long a clip lasts.
 */
#include "engine/tween/clips/UIAnimationClip.h"

#include <algorithm>

namespace Engine {

const std::vector<std::pair<UIClipWrapMode, std::string_view>>& EnumNames<UIClipWrapMode>::Get() {
    static const std::vector<std::pair<UIClipWrapMode, std::string_view>> names = {
        {UIClipWrapMode::Once, "Once"},
        {UIClipWrapMode::Loop, "Loop"},
        {UIClipWrapMode::PingPong, "PingPong"},
        {UIClipWrapMode::ClampForever, "ClampForever"},
    };
    return names;
}

float UIAnimationClip::Length() const {
    // A set length wins, even over longer curves. Otherwise the latest end counts: curves of 0.8
    // and an event at 1.2 give 1.2, an empty clip 0.
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const UIAnimationCurveBinding& binding : curves) end = std::max(end, binding.curve.Length());
    for (const UIAnimationEvent& event : events) end = std::max(end, event.time);
    return end;
}

}  // namespace Engine
