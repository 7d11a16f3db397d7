/*
 * Cuts styled text into paragraphs and then into runs that share one script, face and style, and
 * shapes each run with HarfBuzz into one flat glyph list. ShapeText drives the work: it gets the
 * line-break flags from FindLineBreaks, then walks each paragraph, building a RunKey per character
 * and calling ShapeRun when the key changes and again at the paragraph's end. Glyph clusters,
 * break flags and paragraph starts all index the same code point array, so steps in between must
 * keep one entry per code point. One HarfBuzz buffer is reused for the runs of a call, while ICU
 * break iterators stay cached between calls.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <map>
#include <memory>
#include <string>

namespace Engine::Typesetting {
namespace {

bool IsAttached(char32_t cp) {
    // Marks, joiners and variation selectors belong to the character before them.
    const int8_t type = u_charType(static_cast<UChar32>(cp));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK ||
           cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
}

UScriptCode ScriptOf(char32_t cp) {
    UErrorCode err = U_ZERO_ERROR;
    const UScriptCode s = uscript_getScript(static_cast<UChar32>(cp), &err);
    // A failed lookup counts as neutral, so it cannot split a run by script.
    return U_FAILURE(err) ? USCRIPT_COMMON : s;
}

bool IsNeutral(UScriptCode s) {
    return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_UNKNOWN;
}

// What HarfBuzz should see: controls that must not draw become invisible.
char32_t ShapingCodepoint(char32_t cp) {
    if (cp == '\t') return ' ';
    // Controls are replaced by a zero width space rather than dropped, so an index into the
    // paragraph still matches the source text.
    if (cp < 0x20 || cp == 0x7F) return 0x200B;
    return cp;
}

// What must stay equal for neighbouring characters to be shaped together. Asking for another style
// ends the run even when the same face is chosen for both.
struct RunKey {
    UScriptCode script = USCRIPT_COMMON;
    FaceChoice face;
    bool bold = false;  // the style asked for, which a face may fake or own
    bool italic = false;
    bool operator==(const RunKey& o) const {
        return script == o.script && face.face == o.face.face && face.fauxBold == o.face.fauxBold &&
               face.fauxItalic == o.face.fauxItalic && bold == o.bold && italic == o.italic;
    }
};

// Shapes one run and appends its glyphs to `out`. `start` and `end` count from the paragraph's
// beginning; only `paraStart` indexes the whole text.
void ShapeRun(const FontAsset& font, const std::vector<uint32_t>& para, std::uint32_t paraStart,
              std::uint32_t start, std::uint32_t end, const RunKey& key, hb_language_t language,
              hb_buffer_t* buffer, std::vector<ShapedGlyph>& out) {
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole paragraph but shapes only start to end, so it can see the neighbours
    // of the run. Clusters therefore count from the paragraph's start.
    hb_buffer_add_utf32(buffer, para.data(), static_cast<int>(para.size()), start,
                        static_cast<int>(end - start));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // ICU's short name is the four-letter script code HarfBuzz parses, such as "Latn"; -1 means
    // the string is null-terminated.
    hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(key.script), -1));
    hb_buffer_set_language(buffer, language);
    // Keeps cluster values in order and gives a base and its marks one cluster, so a glyph points
    // at the start of its grapheme.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
    const FontFace& face = font.GetFace(key.face.face);
    hb_shape(face.GetHbFont(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // Scales by the face's own units: at 2048 units per em, an advance of 1024 becomes 0.5.
    const float toEm = 1.0f / static_cast<float>(face.GetUnitsPerEm());
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        g.glyph = info[i].codepoint;
        // Cluster 3 in a paragraph that starts at code point 10 becomes 13.
        g.cluster = paraStart + info[i].cluster;
        g.face = static_cast<std::int16_t>(key.face.face);
        g.fauxBold = key.face.fauxBold;
        g.fauxItalic = key.face.fauxItalic;
        g.advance = pos[i].x_advance * toEm + (g.fauxBold ? FontFace::kEmboldenEm : 0.0f);
        g.offsetX = pos[i].x_offset * toEm;
        g.offsetY = pos[i].y_offset * toEm;
        out.push_back(g);
    }
}

}  // namespace

std::vector<std::uint8_t> FindLineBreaks(const std::vector<char32_t>& codepoints, std::string_view language) {
    // One entry more than the code points, because ICU also reports a boundary at the end of the
    // text.
    std::vector<std::uint8_t> breaks(codepoints.size() + 1, 0);
    if (codepoints.empty()) return breaks;
    icu::UnicodeString u;
    std::vector<std::uint32_t> toCodepoint;  // UTF-16 index to code point index
    toCodepoint.reserve(codepoints.size() + 1);
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        u.append(static_cast<UChar32>(codepoints[i]));
        // ICU counts UTF-16 units, and a code point above U+FFFF takes two. For 'A', U+1F600, 'B'
        // the table becomes 0, 1, 1, 2, and the end entry adds 3.
        while (toCodepoint.size() < static_cast<std::size_t>(u.length()))
            toCodepoint.push_back(static_cast<std::uint32_t>(i));
    }
    toCodepoint.push_back(static_cast<std::uint32_t>(codepoints.size()));
    // Making a line iterator loads its rules; keep one per language.
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
    auto it = iterators.find(language);
    if (it == iterators.end()) {
        UErrorCode err = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale(std::string(language).c_str()), err));
        // A failure is cached as null, so that language is not tried again and its text gets no
        // soft breaks.
        if (U_FAILURE(err)) made.reset();
        it = iterators.emplace(std::string(language), std::move(made)).first;
    }
    icu::BreakIterator* iterator = it->second.get();
    if (!iterator) return breaks;
    iterator->setText(u);
    // Starting with next() skips the boundary at 0, so the first code point is not marked.
    for (int32_t b = iterator->next(); b != icu::BreakIterator::DONE; b = iterator->next())
        breaks[toCodepoint[b]] = 1;
    // The end boundary was marked by the loop, but no code point follows it.
    breaks.back() = 0;
    return breaks;
}

ShapedText ShapeText(StyledText text, const FontAsset& font, std::string_view language) {
    ShapedText shaped;
    shaped.text = std::move(text);
    const auto& cps = shaped.text.codepoints;
    shaped.breakBefore = FindLineBreaks(cps, language);
    hb_buffer_t* buffer = hb_buffer_create();
    const hb_language_t hbLanguage =
        language.empty() ? hb_language_get_default()
                         : hb_language_from_string(language.data(), static_cast<int>(language.size()));

    std::uint32_t paraStart = 0;
    // The test is at the bottom so that empty text still yields one paragraph, and "a\n" yields
    // two, the second empty.
    while (true) {
        std::uint32_t paraEnd = paraStart;
        while (paraEnd < cps.size() && cps[paraEnd] != '\n') ++paraEnd;
        Paragraph p;
        p.firstGlyph = static_cast<std::uint32_t>(shaped.glyphs.size());
        p.firstCodepoint = paraStart;

        std::vector<uint32_t> para;
        para.reserve(paraEnd - paraStart);
        for (std::uint32_t i = paraStart; i < paraEnd; ++i) para.push_back(ShapingCodepoint(cps[i]));

        // The script of neutral characters at the start is the first real one after them.
        UScriptCode script = USCRIPT_COMMON;
        // In "12 abc" the digits start out as Latin, so they can share a run with the letters. A
        // paragraph of neutral characters alone stays Common.
        for (std::uint32_t i = paraStart; i < paraEnd; ++i) {
            const UScriptCode s = ScriptOf(cps[i]);
            if (!IsNeutral(s)) {
                script = s;
                break;
            }
        }
        std::uint32_t runStart = paraStart;
        RunKey run;
        run.script = script;
        for (std::uint32_t i = paraStart; i < paraEnd; ++i) {
            const char32_t cp = para[i - paraStart];
            const CharStyle& style = shaped.text.styles[shaped.text.style[i]];
            RunKey key = run;
            const UScriptCode s = ScriptOf(cp);
            if (!IsNeutral(s)) key.script = s;
            key.bold = style.bold;
            key.italic = style.italic;
            const bool sameStyle = key.bold == run.bold && key.italic == run.italic;
            // The first character of a run has no base to join, so it goes on to choose a face.
            // The zero width space here includes the controls replaced above.
            if (i > runStart && (IsAttached(cp) || cp == 0x200B)) {
                key = run;  // a mark is shaped with its base character
            } else if (i > runStart && IsNeutral(s) && sameStyle && font.HasCodepoint(run.face.face, cp)) {
                key.face = run.face;  // spaces, digits and punctuation keep the run's face
            } else {
                // Reached by a paragraph's first character, by characters with a script of their
                // own, and by neutral ones whose style changed or that the run's face lacks.
                key.face = font.ChooseFace(cp, style.bold, style.italic);
            }
            // True only for the paragraph's first character, which replaces the placeholder key;
            // later runs get theirs at the split below.
            if (i == runStart) {
                run = key;
            } else if (!(key == run)) {
                ShapeRun(font, para, paraStart, runStart - paraStart, i - paraStart, run, hbLanguage, buffer,
                         shaped.glyphs);
                runStart = i;
                run = key;
            }
        }
        // The last run has no following key change to flush it. An empty paragraph has nothing to
        // shape.
        if (paraEnd > runStart)
            ShapeRun(font, para, paraStart, runStart - paraStart, paraEnd - paraStart, run, hbLanguage,
                     buffer, shaped.glyphs);
        p.glyphCount = static_cast<std::uint32_t>(shaped.glyphs.size()) - p.firstGlyph;
        shaped.paragraphs.push_back(p);
        if (paraEnd >= cps.size()) break;
        // Steps over the newline, which belongs to no paragraph and gets no glyph.
        paraStart = paraEnd + 1;
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

}  // namespace Engine::Typesetting
