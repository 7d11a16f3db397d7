/*
 * Converts between ISO 8601 text and a UTC time point in milliseconds. ParseIsoDateTime moves one
 * position through the text with ReadNumber and Expect, checks the ranges and subtracts the offset
 * at the end; a mismatch on the way gives nothing instead of a partial time. FormatIsoDateTime
 * goes the other way and writes UTC with a Z, so the offset of a parsed text is not kept.
 */
#include "data/backend/json/JsonDateTime.h"

#include <cstdio>

namespace TARN::Json {
namespace {

// Reads exactly `digits` decimal digits at `pos`.
bool ReadNumber(std::string_view text, std::size_t& pos, int digits, int& out) {
    // Checked before the loop, so that text[pos + i] stays inside the text.
    if (pos + digits > text.size()) return false;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // pos and out change only after all digits were read; a failed read leaves both as they were.
    pos += digits;
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0;
    if (!ReadNumber(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, day)) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Rejects days the calendar lacks, such as 2023-02-29, which the digits alone would let
    // through.
    if (!date.ok()) return std::nullopt;

    int hour = 0, minute = 0, second = 0, millis = 0, offsetMinutes = 0;
    if (pos < text.size()) {
        // The text may end after the date, but whatever follows must start a time: "2024-03-01Z"
        // gives nothing.
        if (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ') return std::nullopt;
        ++pos;
        if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute)) {
            return std::nullopt;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 2, second)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                // Any number of fraction digits; milliseconds are kept.
                int digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Digits past the third are cut off, not rounded: .1239 gives 123.
                    if (digits < 3) millis = millis * 10 + (text[pos] - '0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0) return std::nullopt;
                // Scales short fractions up to milliseconds: .5 was read as 5 and becomes 500, .25
                // becomes 250.
                for (int i = digits; i < 3; ++i) millis *= 10;
            }
        }
        // Second 60, a leap second, passes; the addition below carries it over, so 23:59:60
        // becomes 00:00:00 of the next day.
        if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
        if (pos < text.size()) {
            const char zone = text[pos];
            if (zone == 'Z' || zone == 'z') {
                ++pos;
            } else if (zone == '+' || zone == '-') {
                ++pos;
                int offHours = 0, offMins = 0;
                if (!ReadNumber(text, pos, 2, offHours)) return std::nullopt;
                if (pos < text.size() && text[pos] == ':') ++pos;
                if (!ReadNumber(text, pos, 2, offMins)) return std::nullopt;
                offsetMinutes = (offHours * 60 + offMins) * (zone == '+' ? 1 : -1);
            } else {
                return std::nullopt;
            }
        }
    }
    // Refuses trailing text, such as a space after the Z.
    if (pos != text.size()) return std::nullopt;

    const DateTime local =
        sys_days{date} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millis};
    // The offset says how far local time is ahead of UTC, so it is subtracted: 10:15 at +02:00 has
    // offsetMinutes 120 and gives 08:15.
    return local - minutes{offsetMinutes};
}

std::string FormatIsoDateTime(DateTime time) {
    using namespace std::chrono;
    // floor rounds toward the past, which keeps the clock part from going negative before 1970:
    // one millisecond before the epoch gives 1969-12-31 and 23:59:59.999.
    const auto dayPoint = floor<days>(time);
    const year_month_day date{dayPoint};
    const hh_mm_ss clock{time - dayPoint};
    char buffer[40];
    const int millis = static_cast<int>(clock.subseconds().count());
    if (millis != 0) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ",
                      static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                      static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                      static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
                      millis);
    } else {
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                      static_cast<int>(clock.seconds().count()));
    }
    return buffer;
}

}  // namespace TARN::Json
