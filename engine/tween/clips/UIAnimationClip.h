#pragma once
// A designer animation clip for UI objects: float properties of components
// driven by curves over time, and events at set times that call a named
// handler on the playing object's components. A data asset:
//   {"type": "UIAnimationClip", "fields": {"length": 1.0, "wrapMode": "Once",
//     "curves": [{"path": "Panel", "type": "Transform", "property": "localScale.x",
//                 "curve": {"keys": [...]}}],
//     "events": [{"time": 0.5, "functionName": "DispatchReachedClosed"}]}}
// "path" names a descendant of the playing object ("" for the object
// itself, "A/B" for a deeper one); "type" a registered component type name,
// or "Transform" or "GameObject" (property "active"). See UIAnimationBindings.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

enum class UIClipWrapMode {
    Once = 0,          // stops at the end
    Loop = 1,          // starts over
    PingPong = 2,      // runs back and forth
    ClampForever = 3,  // holds the last frame and keeps playing
};

template <>
struct EnumNames<UIClipWrapMode> {
    static const std::vector<std::pair<UIClipWrapMode, std::string_view>>& Get();
};

struct UIAnimationCurveBinding {
    std::string path;      // descendant path from the playing object; "" = itself
    std::string type;      // component type name
    std::string property;  // the animated float
    AnimationCurve curve;

    static void DescribeFields(auto& t) {
        t.Field("path", &UIAnimationCurveBinding::path)
            .Field("type", &UIAnimationCurveBinding::type)
            .Field("property", &UIAnimationCurveBinding::property)
            .Field("curve", &UIAnimationCurveBinding::curve);
    }
};

struct UIAnimationEvent {
    float time = 0.0f;
    std::string functionName;  // a handler registered with UIAnimationBindings::RegisterEvent

    static void DescribeFields(auto& t) {
        t.Field("time", &UIAnimationEvent::time).Field("functionName", &UIAnimationEvent::functionName);
    }
};

class UIAnimationClip final : public DataAsset {
public:
    float length = 0.0f;  // seconds; 0 = the end of the longest curve
    UIClipWrapMode wrapMode = UIClipWrapMode::Once;
    std::vector<UIAnimationCurveBinding> curves;
    std::vector<UIAnimationEvent> events;

    // `length`, or the last key time of all curves and events when it is 0.
    float Length() const;

    static void DescribeFields(auto& t) {
        t.Field("length", &UIAnimationClip::length)
            .Field("wrapMode", &UIAnimationClip::wrapMode)
            .Field("curves", &UIAnimationClip::curves)
            .Field("events", &UIAnimationClip::events);
    }
};

}  // namespace Engine
