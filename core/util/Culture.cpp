/*
 * Keeps one process-wide locale in ICU's own default and runs number formatting, decimal parsing
 * and case mapping through it. The first call of Current() installs the locale the environment
 * names, unless SetCurrent has installed one before. Text comes in and goes out as UTF-8 and is
 * held as an ICU string while ICU works on it. ParseInteger stands apart: it reads plain ASCII
 * digits and takes no notice of the locale.
 */
#include "core/util/Culture.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>

namespace QEL::Core::Util {
namespace {

// The first variable that is set and not empty decides, so LC_ALL=fr_FR wins over LANG=de_DE.
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            std::string id(value);
            // "de_DE.UTF-8" and "de_DE@euro" carry more than ICU's id wants.
            id = id.substr(0, id.find_first_of(".@"));
            // Tested after the cut, so "C.UTF-8" is caught here as "C" too.
            if (id == "C" || id == "POSIX") return "en_US";
            return id;
        }
    }
    return "en_US";
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative values, which the bytes of non-ASCII UTF-8 letters become
    // where char is signed.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// SetCurrent sets this as well as Current: otherwise the next Current() would put the
// environment's locale over the one just chosen.
bool g_initialised = false;

const icu::Locale& Current() {
    if (!g_initialised) {
        g_initialised = true;
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(EnvironmentLocale().c_str()), status);
    }
    return icu::Locale::getDefault();
}

}  // namespace

std::string Culture::CurrentName() { return Current().getName(); }

bool Culture::SetCurrent(const std::string& localeId) {
    icu::Locale locale(localeId.empty() ? EnvironmentLocale().c_str() : localeId.c_str());
    if (locale.isBogus()) return false;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(locale, status);
    g_initialised = true;
    return U_SUCCESS(status);
}

std::string Culture::FormatWhole(std::int64_t value) {
    UErrorCode status = U_ZERO_ERROR;
    // ON_ALIGNED groups four-digit numbers even in locales that normally leave them whole, so
    // Spanish gives 1.234 and not 1234.
    auto formatted = icu::number::NumberFormatter::withLocale(Current())
                         .precision(icu::number::Precision::integer())
                         .grouping(UNUM_GROUPING_ON_ALIGNED)
                         .formatInt(value, status);
    icu::UnicodeString text = formatted.toString(status);
    return U_SUCCESS(status) ? Utf8(text) : std::to_string(value);
}

std::string Culture::FormatDecimal(double value, int maxFractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    // No decimals are required, so with a maximum of 1 in en_US, 2.0 gives "2" and 2.25 gives
    // "2.3".
    auto formatted = icu::number::NumberFormatter::withLocale(Current())
                         .precision(icu::number::Precision::minMaxFraction(0, maxFractionDigits))
                         .roundingMode(UNUM_ROUND_HALFUP)
                         .grouping(UNUM_GROUPING_OFF)
                         .formatDouble(value, status);
    icu::UnicodeString text = formatted.toString(status);
    return U_SUCCESS(status) ? Utf8(text) : std::to_string(value);
}

std::optional<std::int64_t> Culture::ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::size_t digitsFrom = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (digitsFrom == text.size()) return std::nullopt;
    // After this scan strtoll can read the text to its end, so the end pointer needs no check and
    // only overflow is left to detect.
    for (std::size_t i = digitsFrom; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const std::string digits(text);
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(digits.c_str(), &end, 10);
    // 9223372036854775808, one past the largest value, is refused here instead of coming back
    // clamped.
    if (errno == ERANGE) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<double> Culture::ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(Current(), status));
    if (U_FAILURE(status)) return std::nullopt;
    format->setLenient(false);
    const icu::UnicodeString input = Unicode(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    format->parse(input, result, position);
    // The parser may stop early without an error: "12abc" would give 12 with the position at 2 of
    // 5, so anything short of the full length is refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    double value = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
}

// The locale changes the result: under Turkish rules "i" becomes a dotted capital I.
std::string Culture::ToUpper(std::string_view text) { return Utf8(Unicode(text).toUpper(Current())); }

std::string Culture::ToLower(std::string_view text) { return Utf8(Unicode(text).toLower(Current())); }

std::string Culture::FirstToUpper(std::string_view text) {
    icu::UnicodeString all = Unicode(text);
    if (all.isEmpty()) return {};
    // Steps over one code point, which may be two UTF-16 units, so a surrogate pair is not split.
    const int32_t firstEnd = all.moveIndex32(0, 1);
    icu::UnicodeString first(all, 0, firstEnd);
    icu::UnicodeString rest(all, firstEnd);
    // The mapped part can grow ("ß" becomes "SS"), so the pieces are joined rather than
    // overwritten in place.
    return Utf8(first.toUpper(Current()) + rest);
}

std::string Culture::FirstToLower(std::string_view text) {
    icu::UnicodeString all = Unicode(text);
    if (all.isEmpty()) return {};
    const int32_t firstEnd = all.moveIndex32(0, 1);
    icu::UnicodeString first(all, 0, firstEnd);
    icu::UnicodeString rest(all, firstEnd);
    return Utf8(first.toLower(Current()) + rest);
}

}  // namespace QEL::Core::Util
