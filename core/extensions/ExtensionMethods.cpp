/*
 * Turns numbers and texts into display form, remaps ranges and lists child transforms. Number and
 * letter-case work is handed to Culture, and a text that does not parse is logged and answered
 * with a fallback instead of an exception. Camel-case splitting has two routes that must give
 * equal results: a hand-written scan for ASCII text and ICU patterns for everything else. A change
 * to one route therefore needs the same change in the other.
 */
#include "core/extensions/ExtensionMethods.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/util/Culture.h"
#include "engine/base/Log.h"

using QEL::Core::Util::Culture;

namespace TARN::Util {

namespace {

bool IsAscii(const std::string& text) {
    // Taking each byte as unsigned matters: where char is signed, bytes from 0x80 up would be
    // negative and pass as ASCII.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

bool IsLowerAscii(char c) { return c >= 'a' && c <= 'z'; }

// The two passes of DeconstructCamelCase on plain ASCII, where the only
// lower-case letters are a-z: the same leftmost, non-overlapping matches the
// patterns find, without compiling them (the match's action names are ASCII).
std::string SplitAsciiCamelCase(const std::string& text) {
    std::string acronymsSplit;
    for (std::size_t i = 0; i < text.size();) {
        // Looks for two characters that are not lower-case followed by one that is. In
        // "AIScoreValue" the window "ISc" becomes "I Sc", giving "AI ScoreValue".
        if (i + 2 < text.size() && !IsLowerAscii(text[i]) && !IsLowerAscii(text[i + 1]) &&
            IsLowerAscii(text[i + 2])) {
            acronymsSplit.append({text[i], ' ', text[i + 1], text[i + 2]});
            // Skips all three matched characters, as a pattern match would, so none can start
            // another match.
            i += 3;
        } else {
            acronymsSplit += text[i++];
        }
    }
    std::string out;
    for (std::size_t i = 0; i < acronymsSplit.size();) {
        // Works on the first pass's output: "eV" in "AI ScoreValue" becomes "e V", giving "AI
        // Score Value". Digits count as not lower-case, so "Round2" becomes "Round 2".
        if (i + 1 < acronymsSplit.size() && IsLowerAscii(acronymsSplit[i]) && !IsLowerAscii(acronymsSplit[i + 1])) {
            out.append({acronymsSplit[i], ' ', acronymsSplit[i + 1]});
            i += 2;
        } else {
            out += acronymsSplit[i++];
        }
    }
    return out;
}

}  // namespace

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

std::string ExtensionMethods::DeconstructCamelCase(const std::string& text) {
    if (IsAscii(text)) return SplitAsciiCamelCase(text);
    // Two passes, in this order: split an acronym from the word after it,
    // then split a lower-case letter from whatever follows it. Compiled once:
    // the match asks for it at every announced action.
    static const auto kPatterns = [] {
        std::array<std::unique_ptr<icu::RegexPattern>, 2> patterns;
        const char16_t* const sources[] = {u"(\\P{Ll})(\\P{Ll}\\p{Ll})", u"(\\p{Ll})(\\P{Ll})"};
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            UParseError where;
            UErrorCode status = U_ZERO_ERROR;
            patterns[i].reset(icu::RegexPattern::compile(icu::UnicodeString(sources[i]), 0, where, status));
            // A pattern that failed to compile is stored as null, which the loop below takes as
            // the signal to return the text unsplit.
            if (U_FAILURE(status)) patterns[i].reset();
        }
        return patterns;
    }();
    icu::UnicodeString value = icu::UnicodeString::fromUTF8(text);
    for (const auto& pattern : kPatterns) {
        if (!pattern) return text;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(value, status));
        // Any ICU failure returns the original text, even if the first pass had already succeeded,
        // so a half-split result is never returned.
        if (U_FAILURE(status)) return text;
        icu::UnicodeString replaced = matcher->replaceAll(u"$1 $2", status);
        if (U_FAILURE(status)) return text;
        // The matcher refers to value without copying it, so value may change only once replaceAll
        // has finished.
        value = replaced;
    }
    std::string out;
    value.toUTF8String(out);
    return out;
}

float ExtensionMethods::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    // Equal input bounds are caught first to avoid dividing by zero. For 15 in [10, 20], t is 0.5,
    // which maps to 50 in [0, 100]. Reversed ranges work too, since the signs cancel in the
    // division.
    float t = (inMin == inMax) ? 0.0f : std::clamp((value - inMin) / (inMax - inMin), 0.0f, 1.0f);
    return outMin + (outMax - outMin) * t;
}

int ExtensionMethods::ActiveChildCount(const Engine::Transform* transform) {
    // Counts by building the list, so both methods share one rule for what is active; a caller
    // needing both should fetch the list once.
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
