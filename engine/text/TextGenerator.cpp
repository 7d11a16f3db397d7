/*
 * Turns shaped glyphs into positioned quads. BreakLines is the core: it fills lines at a given
 * size, and Fits, ChooseAutoSize, the preferred sizes and Layout all go through it, so they agree
 * on where lines end. Layout then drops lines that do not fit, cuts and marks the rest as the
 * overflow mode asks, aligns them and emits the characters. Glyph metrics are in ems and are
 * multiplied by a pixel size here, which is why one ShapedText serves every size. A glyph's
 * cluster is the index of its code point in the StyledText arrays.
 */
#include "engine/text/TextGenerator.h"

#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Typesetting {
namespace {

constexpr float kEpsilon = 0.01f;     // pixels of rounding a fit may exceed by
constexpr float kItalicSlant = 0.2f;  // faux italic shear, x per unit of height
// This value is no index: a glyph carrying it must not reach Measure's SizeOf, Advance or IsSpace,
// which look the cluster up in the text arrays.
constexpr std::uint32_t kNoCluster = std::numeric_limits<std::uint32_t>::max();  // the added ellipsis

struct BrokenLine {
    std::uint32_t first = 0;  // glyph range [first, end)
    std::uint32_t end = 0;
    float width = 0;  // without trailing spaces
    float ascender = 0;
    float descender = 0;
    float height = 0;  // baseline-to-baseline share of the line itself
    bool paragraphStart = false;
    bool forcedBreak = false;     // ended inside a word
    std::uint32_t textStart = 0;  // code points [textStart, textEnd)
    std::uint32_t textEnd = 0;
};

// Result of one BreakLines run. Width is that of the widest line, height runs from the top of the
// first line to the bottom of the last, and forced is set once any line had to end inside a word.
struct LineSet {
    std::vector<BrokenLine> lines;
    float height = 0;
    float width = 0;
    bool forced = false;
};

// Converts em metrics to pixels for one text at one size. It keeps references to the shaped text
// and the font, so both must outlive it, and settings.font must not be null: the constructor
// dereferences it.
class Measure {
public:
    // Character spacing follows the text's size, not a <size> tag: a setting of 5 at 40 px adds 2
    // px after every cluster, whatever size that cluster is drawn at.
    Measure(const ShapedText& s, const TextSettings& settings, float size)
        : _s(s), _font(*settings.font), _size(size), _spacing(settings.characterSpacing * size / 100.0f) {}

    float SizeOf(const ShapedGlyph& g) const {
        const float tagged = _s.text.styles[_s.text.style[g.cluster]].size;
        return tagged > 0 ? tagged : _size;
    }
    float Advance(const ShapedGlyph& g) const { return g.advance * SizeOf(g); }
    // Glyphs of one cluster are neighbours in the array, so a cluster ends where the next glyph
    // has another index or the range stops. Spacing is added there, once per cluster and not once
    // per glyph.
    bool EndsCluster(std::uint32_t i, std::uint32_t end) const {
        return i + 1 >= end || _s.glyphs[i + 1].cluster != _s.glyphs[i].cluster;
    }
    float Spacing() const { return _spacing; }
    bool IsSpace(const ShapedGlyph& g) const {
        const char32_t cp = _s.text.codepoints[g.cluster];
        // U+200B allows a line break but lacks Unicode's White_Space property, so it needs its own
        // test.
        return u_isUWhiteSpace(static_cast<UChar32>(cp)) || cp == 0x200B;
    }
    // Grows the line to hold this glyph, so the largest face or size on a line decides its height.
    // Descenders are negative, hence the min.
    void Metrics(const ShapedGlyph& g, BrokenLine& line) const {
        const FontFace& face = _font.GetFace(g.face);
        const float size = SizeOf(g);
        line.ascender = std::max(line.ascender, face.GetAscender() * size);
        line.descender = std::min(line.descender, face.GetDescender() * size);
        line.height = std::max(line.height, face.GetLineHeight() * size);
    }
    // A line without glyphs, such as the one between two consecutive breaks, still takes up the
    // height of the primary face.
    void EmptyMetrics(BrokenLine& line) const {
        const FontFace& face = _font.GetPrimaryFace();
        line.ascender = face.GetAscender() * _size;
        line.descender = face.GetDescender() * _size;
        line.height = face.GetLineHeight() * _size;
    }

private:
    const ShapedText& _s;
    const FontAsset& _font;
    float _size;
    float _spacing;
};

// Fills lines greedily, cluster by cluster, remembering the latest break opportunity. With 10 px
// glyphs, no spacing and maxWidth 65, "aaa bbb" overflows at the last b (70): the line ends before
// the first b with width 30, and the pen goes from 60 back to 20 for the two b's already carried
// over. A single cluster wider than maxWidth still gets a line, so every line makes progress. With
// wrap off, maxWidth has no effect.
LineSet BreakLines(const ShapedText& s, const TextSettings& settings, float size, float maxWidth, bool wrap) {
    const Measure m(s, settings, size);
    LineSet set;
    auto finish = [&](std::uint32_t first, std::uint32_t end, float width, bool paragraphStart, bool forced,
                      std::uint32_t textStart, std::uint32_t textEnd) {
        BrokenLine line;
        line.textStart = textStart;
        line.textEnd = textEnd;
        line.first = first;
        line.end = end;
        // Negative character spacing can pull the content edge below zero.
        line.width = std::max(0.0f, width);
        line.paragraphStart = paragraphStart;
        line.forcedBreak = forced;
        if (first == end) m.EmptyMetrics(line);
        for (std::uint32_t i = first; i < end; ++i) m.Metrics(s.glyphs[i], line);
        set.forced = set.forced || forced;
        set.width = std::max(set.width, line.width);
        set.lines.push_back(line);
    };
    for (const Paragraph& p : s.paragraphs) {
        const std::uint32_t end = p.firstGlyph + p.glyphCount;
        const std::uint32_t paraText = p.firstCodepoint;
        std::uint32_t paraTextEnd = paraText;
        // The line break itself stays outside the paragraph's text range.
        while (paraTextEnd < s.text.codepoints.size() && s.text.codepoints[paraTextEnd] != '\n')
            ++paraTextEnd;
        std::uint32_t lineStart = p.firstGlyph;
        bool paragraphStart = true;
        float pen = 0;              // pen after the last glyph, spacing included
        float contentEnd = 0;       // right edge of the last non-space glyph
        std::uint32_t breakAt = 0;  // candidate glyph to start the next line at (0: none)
        float penAtBreak = 0;
        float contentAtBreak = 0;
        std::uint32_t i = p.firstGlyph;
        while (i < end) {
            // One cluster at a time: its glyphs never part.
            std::uint32_t j = i;
            float advance = 0;
            while (true) {
                advance += m.Advance(s.glyphs[j]);
                if (m.EndsCluster(j, end)) break;
                ++j;
            }
            const bool space = m.IsSpace(s.glyphs[i]);
            // Break flags are stored per code point, so the cluster is the index, not the glyph
            // number. The test on lineStart keeps a line from breaking before its own first glyph,
            // which would leave it empty.
            if (i > lineStart && s.breakBefore[s.glyphs[i].cluster]) {
                breakAt = i;
                penAtBreak = pen;
                contentAtBreak = contentEnd;
            }
            // Spaces move the pen but not the content edge, so trailing spaces may hang past
            // maxWidth without causing a break and do not count in the line's width.
            const float newContent = space ? contentEnd : pen + advance;
            if (wrap && !space && newContent > maxWidth + kEpsilon && i > lineStart) {
                const std::uint32_t textStart = lineStart < end ? s.glyphs[lineStart].cluster : paraText;
                if (breakAt > lineStart) {
                    finish(lineStart, breakAt, contentAtBreak, paragraphStart, false, textStart,
                           s.glyphs[breakAt].cluster);
                    lineStart = breakAt;
                    // Glyphs from breakAt up to i were already measured on the old line. Shifting
                    // by the pen at the break keeps their widths without walking them again.
                    pen -= penAtBreak;
                    contentEnd = std::max(0.0f, contentEnd - penAtBreak);
                } else {
                    // There is no opportunity on this line, so the word is split before the
                    // current cluster. The forced flag makes FitsSet reject the result, which
                    // drives auto-size to a smaller size.
                    finish(lineStart, i, contentEnd, paragraphStart, true, textStart, s.glyphs[i].cluster);
                    lineStart = i;
                    pen = 0;
                    contentEnd = 0;
                }
                paragraphStart = false;
                // The old candidate now lies at or before the start of the new line and must not
                // be used again.
                breakAt = 0;
                continue;  // the cluster again, on the new line
            }
            pen += advance + m.Spacing();
            contentEnd = newContent;
            i = j + 1;
        }
        finish(lineStart, end, contentEnd, paragraphStart, false,
               lineStart < end ? s.glyphs[lineStart].cluster : paraText, paraTextEnd);
    }
    // Baselines: each line's own height below the one before, plus spacing.
    const float lineGap = settings.lineSpacing * size / 100.0f;
    const float paragraphGap = settings.paragraphSpacing * size / 100.0f;
    float baseline = 0;
    for (std::size_t k = 0; k < set.lines.size(); ++k) {
        const BrokenLine& line = set.lines[k];
        if (k == 0)
            baseline = -line.ascender;
        else
            baseline -= line.height + lineGap + (line.paragraphStart ? paragraphGap : 0.0f);
        // Baselines run downwards from 0 at the top of the block. With ascender 30, descender -10
        // and line height 48, one line ends at 40 and a second, without gaps, at 88.
        set.height = -(baseline + line.descender);
    }
    return set;
}

// A rectangle with negative width is treated as having none.
float Width(const TextRect& r) {
    return std::max(0.0f, r.width);
}

bool FitsSet(const LineSet& set, const TextSettings& settings, const TextRect& rect) {
    return !set.forced && set.height <= rect.height + kEpsilon && set.width <= Width(rect) + kEpsilon;
}

// The "…" glyph in the face of the glyph before it; three dots where the face has none.
std::vector<ShapedGlyph> EllipsisGlyphs(const FontAsset& font, const ShapedGlyph& before) {
    std::vector<ShapedGlyph> out;
    auto make = [&](char32_t cp) {
        const FontFace& face = font.GetFace(before.face);
        const std::uint32_t id = face.GlyphFor(cp);
        if (id == 0) return false;
        // Copying the glyph keeps its face, faux styles and cluster; Measure needs the cluster to
        // find the size the ellipsis is drawn at.
        ShapedGlyph g = before;
        g.glyph = id;
        g.offsetX = g.offsetY = 0;
        // The advance is stored in ems like that of shaped glyphs, and faux bold widens it.
        g.advance =
            hb_font_get_glyph_h_advance(face.GetHbFont(), id) / static_cast<float>(face.GetUnitsPerEm()) +
            (g.fauxBold ? FontFace::kEmboldenEm : 0.0f);
        out.push_back(g);
        return true;
    };
    // Glyph id 0 means the face lacks the character. If it lacks the full stop too, the result is
    // empty and the line is cut without a mark.
    if (!make(0x2026)) {
        out.clear();
        for (int k = 0; k < 3; ++k) make('.');
    }
    return out;
}

// The width of the first `count` glyphs up to the last ink (trailing spaces
// and the spacing after the last character do not count).
float ContentWidth(const std::vector<ShapedGlyph>& glyphs, std::size_t count, const Measure& m) {
    float pen = 0, content = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const float a = m.Advance(glyphs[n]);
        if (!m.IsSpace(glyphs[n])) content = pen + a;
        const bool endsCluster = n + 1 >= count || glyphs[n + 1].cluster != glyphs[n].cluster;
        pen += a + (endsCluster ? m.Spacing() : 0.0f);
    }
    return content;
}

// Drops whole clusters from the end of a line until what is left, and the
// ellipsis after it (when given), fits `maxWidth`; appends the ellipsis with
// no cluster of its own. Returns the line's new width.
float CutToWidth(std::vector<ShapedGlyph>& glyphs, std::vector<ShapedGlyph> ellipsis, const Measure& m,
                 float maxWidth) {
    float ellipsisWidth = 0;
    for (const auto& g : ellipsis) ellipsisWidth += m.Advance(g) + m.Spacing();
    if (!ellipsis.empty()) ellipsisWidth -= m.Spacing();
    std::size_t count = glyphs.size();
    // The three conditions drop glyphs while the rest is too wide, while it ends in a space, and
    // while the cut would split a cluster. For five 10 px glyphs, a 12 px ellipsis, no spacing and
    // maxWidth 45, the totals are 62, 52 and 42, so three glyphs stay. If nothing fits, the count
    // reaches 0 and the ellipsis stands alone.
    while (count > 0 && (ContentWidth(glyphs, count, m) + ellipsisWidth > maxWidth + kEpsilon ||
                         m.IsSpace(glyphs[count - 1]) ||
                         (count < glyphs.size() && glyphs[count].cluster == glyphs[count - 1].cluster)))
        --count;
    glyphs.resize(count);
    float width = ContentWidth(glyphs, count, m);
    if (!ellipsis.empty()) {
        width = (count > 0 ? width + m.Spacing() : 0.0f) + ellipsisWidth;
        // The cluster is cleared only after the ellipsis has been measured, because measuring
        // looks up its style.
        for (auto& g : ellipsis) g.cluster = kNoCluster;
        glyphs.insert(glyphs.end(), ellipsis.begin(), ellipsis.end());
    }
    return width;
}

}  // namespace

ShapedText TextGenerator::Shape(const TextSettings& settings) {
    if (!settings.font) return {};
    return ShapeText(ParseRichText(settings.text, settings.richText), *settings.font, settings.language);
}

TextLayoutResult TextGenerator::Generate(const TextSettings& settings, const TextRect& rect) {
    return Layout(Shape(settings), settings, rect);
}

bool TextGenerator::Fits(const ShapedText& shaped, const TextSettings& settings, const TextRect& rect,
                         float size) {
    if (!settings.font) return true;
    return FitsSet(BreakLines(shaped, settings, size, Width(rect), settings.wordWrap), settings, rect);
}

float TextGenerator::ChooseAutoSize(const ShapedText& shaped, const TextSettings& settings,
                                    const TextRect& rect) {
    // The bounds are put in order first, so swapped settings still give a valid range, and the
    // size never falls under half a pixel.
    const float lo = std::max(0.5f, std::min(settings.fontSizeMin, settings.fontSizeMax));
    const float hi = std::max(lo, settings.fontSizeMax);
    if (Fits(shaped, settings, rect, hi)) return hi;
    if (!Fits(shaped, settings, rect, lo)) return lo;
    // Sizes on a 1/16 px grid from lo; lo fits, hi does not.
    int good = 0;
    int bad = static_cast<int>(std::ceil((hi - lo) * 16.0f));
    // Bisection keeps good fitting and bad not fitting, and relies on smaller sizes fitting
    // whenever a larger one does. From 18 to 72 there are 864 steps, so about ten more calls to
    // Fits settle it.
    while (bad - good > 1) {
        const int mid = (good + bad) / 2;
        if (Fits(shaped, settings, rect, lo + mid / 16.0f))
            good = mid;
        else
            bad = mid;
    }
    return lo + good / 16.0f;
}

float TextGenerator::PreferredWidth(const ShapedText& shaped, const TextSettings& settings) {
    if (!settings.font) return 0;
    const float size = settings.autoSize ? settings.fontSizeMax : settings.fontSize;
    return BreakLines(shaped, settings, size, std::numeric_limits<float>::max(), false).width;
}

float TextGenerator::PreferredHeight(const ShapedText& shaped, const TextSettings& settings, float width) {
    if (!settings.font) return 0;
    const float size = settings.autoSize ? settings.fontSizeMax : settings.fontSize;
    return BreakLines(shaped, settings, size, width, settings.wordWrap).height;
}

TextLayoutResult TextGenerator::Layout(const ShapedText& shaped, const TextSettings& settings,
                                       const TextRect& rect) {
    TextLayoutResult result;
    if (!settings.font) return result;
    FontAsset& font = *settings.font;
    const float size = settings.autoSize ? ChooseAutoSize(shaped, settings, rect) : settings.fontSize;
    result.fontSize = size;
    const LineSet set = BreakLines(shaped, settings, size, Width(rect), settings.wordWrap);
    result.fits = FitsSet(set, settings, rect);
    const Measure m(shaped, settings, size);
    const bool clip = settings.overflow != TextOverflow::Overflow;

    // Lines kept: those whose bottom lies inside the rectangle.
    const float lineGap = settings.lineSpacing * size / 100.0f;
    const float paragraphGap = settings.paragraphSpacing * size / 100.0f;
    std::vector<float> baselines;
    std::size_t kept = set.lines.size();
    float baseline = 0;
    for (std::size_t k = 0; k < set.lines.size(); ++k) {
        const BrokenLine& line = set.lines[k];
        // The same arithmetic as at the end of BreakLines. The two must stay in step, or the lines
        // kept here would disagree with the height FitsSet judged.
        baseline = k == 0 ? -line.ascender
                          : baseline - (line.height + lineGap + (line.paragraphStart ? paragraphGap : 0.0f));
        if (clip && -(baseline + line.descender) > rect.height + kEpsilon) {
            kept = k;
            break;
        }
        baselines.push_back(baseline);
    }
    result.truncated = kept < set.lines.size();
    float blockHeight = kept > 0 ? -(baselines[kept - 1] + set.lines[kept - 1].descender) : 0.0f;
    result.height = blockHeight;
    float top = rect.y + rect.height;
    // For a 40 px block in a 100 px rectangle the top moves down by 30. A block taller than the
    // rectangle gives a negative difference and sticks out equally above and below.
    if (settings.verticalAlignment == VerticalAlignment::Middle) top -= (rect.height - blockHeight) / 2.0f;
    if (settings.verticalAlignment == VerticalAlignment::Bottom) top = rect.y + blockHeight;

    const float maxWidth = Width(rect);
    for (std::size_t k = 0; k < kept; ++k) {
        const BrokenLine& line = set.lines[k];
        // The glyphs this line shows: trailing spaces go, clipped lines lose
        // what passes the right edge, and Ellipsis marks what was lost.
        std::vector<ShapedGlyph> glyphs(shaped.glyphs.begin() + line.first, shaped.glyphs.begin() + line.end);
        float width = line.width;
        const bool lastKept = k + 1 == kept;
        const bool cutBelow = lastKept && result.truncated;
        const bool tooWide = clip && width > maxWidth + kEpsilon;
        // Ellipsis also reworks a last line that fits by itself, to make room for the mark when
        // lines below it were dropped. Truncate only touches lines that are too wide.
        if ((cutBelow && settings.overflow == TextOverflow::Ellipsis) || tooWide) {
            std::vector<ShapedGlyph> ellipsis;
            if (settings.overflow == TextOverflow::Ellipsis && !glyphs.empty())
                ellipsis = EllipsisGlyphs(font, glyphs.back());
            const std::size_t before = glyphs.size();
            width = CutToWidth(glyphs, std::move(ellipsis), m, maxWidth);
            if (glyphs.size() < before || cutBelow) result.truncated = true;
        }

        LineInfo info;
        info.firstCharacter = static_cast<int>(result.characters.size());
        info.textStart = line.textStart;
        info.textEnd = line.textEnd;
        info.baseline = top + baselines[k];
        info.ascender = line.ascender;
        info.descender = line.descender;
        info.width = width;
        info.x = rect.x;
        if (settings.horizontalAlignment == HorizontalAlignment::Center) info.x += (maxWidth - width) / 2.0f;
        if (settings.horizontalAlignment == HorizontalAlignment::Right) info.x += maxWidth - width;
        result.width = std::max(result.width, width);

        float pen = 0;
        // Points at the latest real glyph, from which the ellipsis takes its style and source
        // position. It points into glyphs, so that vector must not change during the loop.
        const ShapedGlyph* last = nullptr;
        for (std::size_t n = 0; n < glyphs.size(); ++n) {
            const ShapedGlyph& g = glyphs[n];
            const bool isEllipsis = g.cluster == kNoCluster;
            const ShapedGlyph& styleSource = isEllipsis && last ? *last : g;
            const std::uint32_t cluster = styleSource.cluster == kNoCluster ? 0 : styleSource.cluster;
            const CharStyle& style =
                shaped.text.styles.empty() ? CharStyle{} : shaped.text.styles[shaped.text.style[cluster]];
            const float glyphSize = style.size > 0 ? style.size : size;
            CharacterInfo c;
            c.codepoint = isEllipsis ? 0x2026 : shaped.text.codepoints[g.cluster];
            c.sourceIndex = isEllipsis ? (last ? shaped.text.sourceIndex[last->cluster] : 0)
                                       : shaped.text.sourceIndex[g.cluster];
            c.textIndex = isEllipsis ? (last ? last->cluster : 0) : g.cluster;
            c.isEllipsis = isEllipsis;
            c.line = static_cast<int>(k);
            c.fontSize = glyphSize;
            const bool endsCluster = n + 1 >= glyphs.size() || glyphs[n + 1].cluster != g.cluster;
            c.advance = g.advance * glyphSize + (endsCluster ? m.Spacing() : 0.0f);
            c.origin = {info.x + pen + g.offsetX * glyphSize, info.baseline + g.offsetY * glyphSize};
            Color color = style.hasColor ? style.color : settings.color;
            // A tagged colour replaces the text's colour but is still scaled by its alpha, so
            // fading the text fades tagged parts too: 0.5 in the tag and 0.5 in the text give
            // 0.25.
            if (style.hasColor) color.a *= settings.color.a;
            const GlyphEntry& entry = font.GetGlyph(g.face, g.glyph, g.fauxBold);
            // The ellipsis test comes first because IsSpace would index the text with kNoCluster.
            c.visible = entry.visible && (isEllipsis || !m.IsSpace(g));
            if (c.visible) {
                c.page = entry.page;
                const float x0 = c.origin.x + entry.left * glyphSize;
                const float x1 = x0 + entry.width * glyphSize;
                const float y1 = c.origin.y + entry.top * glyphSize;
                const float y0 = y1 - entry.height * glyphSize;
                const float slant = g.fauxItalic ? kItalicSlant : 0.0f;
                // The shear pivots on the baseline, so the pen position holds: a top edge 20 px
                // above it moves 4 px right, a bottom edge 5 px below it 1 px left.
                const float b = slant * (y0 - c.origin.y);
                const float t = slant * (y1 - c.origin.y);
                c.vertices[0] = {{x0 + b, y0, 0}, {entry.u0, entry.v0}, color};
                c.vertices[1] = {{x0 + t, y1, 0}, {entry.u0, entry.v1}, color};
                c.vertices[2] = {{x1 + t, y1, 0}, {entry.u1, entry.v1}, color};
                c.vertices[3] = {{x1 + b, y0, 0}, {entry.u1, entry.v0}, color};
            } else {
                // All four corners collapse onto the origin, so callers that move vertices still
                // find defined positions.
                for (auto& v : c.vertices) v = {{c.origin.x, c.origin.y, 0}, {0, 0}, color};
            }
            result.characters.push_back(c);
            pen += c.advance;
            if (!isEllipsis) last = &g;
        }
        info.characterCount = static_cast<int>(result.characters.size()) - info.firstCharacter;
        result.lines.push_back(info);
    }
    return result;
}

}  // namespace Engine::Typesetting
