#include "core/extensions/ExtensionMethods.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

#include "core/util/Culture.h"
#include "engine/base/Log.h"

using QEL::Core::Util::Culture;

namespace TARN::Util {

std::string ExtensionMethods::ToCultureNumber(std::int64_t value) { return Culture::FormatWhole(value); }

std::string ExtensionMethods::ToCultureNumber(const std::string& text) {
    if (auto value = Culture::ParseInteger(text)) return Culture::FormatWhole(*value);
    Engine::Log::Error(text + " is not a number");
    return text;
}

float ExtensionMethods::ToNumber(const std::string& text) {
    if (auto value = Culture::ParseDecimal(text)) return static_cast<float>(*value);
    Engine::Log::Error(text + " is not a number");
    return 0.0f;
}

namespace {

bool IsLowerCaseLetter(UChar32 c) {
    return u_charType(c) == U_LOWERCASE_LETTER;
}

// One left-to-right pass of a split: where `splitsAt` holds for the code
// points from i on (a match of `length` of them), a space goes after the
// first; matches do not overlap, as in a regular expression's replace-all.
template <typename SplitsAt>
std::vector<UChar32> SplitPass(const std::vector<UChar32>& in, std::size_t length, SplitsAt splitsAt) {
    std::vector<UChar32> out;
    out.reserve(in.size() + in.size() / 2);
    for (std::size_t i = 0; i < in.size();) {
        if (i + length <= in.size() && splitsAt(i)) {
            out.push_back(in[i]);
            out.push_back(U' ');
            out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(i + 1),
                       in.begin() + static_cast<std::ptrdiff_t>(i + length));
            i += length;
        } else {
            out.push_back(in[i++]);
        }
    }
    return out;
}

}  // namespace

std::string ExtensionMethods::DeconstructCamelCase(const std::string& text) {
    // Two passes, in this order: split an acronym from the word after it
    // (a non-lower-case letter, then one followed by a lower-case letter),
    // then split a lower-case letter from whatever follows it. By code
    // point and Unicode category, without a regular-expression engine,
    // whose first use costs more than a whole match's worth of these.
    const icu::UnicodeString value = icu::UnicodeString::fromUTF8(text);
    std::vector<UChar32> points;
    for (int32_t at = 0; at < value.length(); at = value.moveIndex32(at, 1)) points.push_back(value.char32At(at));
    const auto lower = [](const std::vector<UChar32>& p, std::size_t i) { return IsLowerCaseLetter(p[i]); };
    points = SplitPass(points, 3, [&](std::size_t i) {
        return !lower(points, i) && !lower(points, i + 1) && lower(points, i + 2);
    });
    points = SplitPass(points, 2, [&](std::size_t i) { return lower(points, i) && !lower(points, i + 1); });
    icu::UnicodeString split;
    for (UChar32 c : points) split.append(c);
    std::string out;
    split.toUTF8String(out);
    return out;
}

float ExtensionMethods::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    float t = (inMin == inMax) ? 0.0f : std::clamp((value - inMin) / (inMax - inMin), 0.0f, 1.0f);
    return outMin + (outMax - outMin) * t;
}

int ExtensionMethods::ActiveChildCount(const Engine::Transform* transform) {
    return static_cast<int>(GetActiveChildren(transform).size());
}

std::vector<Engine::Transform*> ExtensionMethods::GetActiveChildren(const Engine::Transform* transform) {
    std::vector<Engine::Transform*> active;
    for (Engine::Transform* child : transform->GetChildren())
        if (child->GetGameObject()->ActiveInHierarchy()) active.push_back(child);
    return active;
}

std::vector<Engine::Transform*> ExtensionMethods::GetChildren(const Engine::Transform* transform) {
    return transform->GetChildren();
}

std::string ExtensionMethods::ToFirstUpper(const std::string& text) { return Culture::FirstToUpper(text); }

std::string ExtensionMethods::ToFirstLower(const std::string& text) { return Culture::FirstToLower(text); }

}  // namespace TARN::Util
