// Text shaping and layout of one paragraph, with the font's glyph cache warm
// (the usual case: glyphs rendered once, texts changed often) and cold
// (every glyph rendered into the distance-field atlas again), plus a
// re-layout of already shaped text as auto-size and resizing do it.
#include <benchmark/benchmark.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"

namespace {

using namespace Engine::Typesetting;

// Carries bold and colour tags, while the Hindi text has none and a different length. The Latin
// and Devanagari timings therefore differ by more than the script.
const char* kParagraph =
    "Pick your line-up, choose an arena and take on the league. Every match earns coins, skill points and a "
    "place in the season's ranking; win three in a row and the next arena opens. Your VurAvur learn from "
    "each "
    "point they play, so <b>train them</b> between matches and watch their <color=#FFCC00>attributes</color> "
    "grow.";
const char* kHindi = "अपनी टीम चुनें, मैदान चुनें और लीग में खेलें। हर मैच से सिक्के, कौशल अंक और सीज़न की रैंकिंग में जगह मिलती है।";

// Settings shared by the three benchmarks. The font can come back empty when the content is not
// packaged, so each caller tests s.font before generating anything.
TextSettings Paragraph(const char* text) {
    TextSettings s;
    s.font = FontLibrary::Get("NotoSans-Regular");
    s.text = text;
    s.fontSize = 32;
    s.lineSpacing = 10;
    return s;
}

// The box that the text is laid out in; its width of 900 makes the paragraph wrap over several
// lines at size 32.
constexpr TextRect kRect{0, 0, 900, 600};

void BM_TextShapeAndLayout_WarmCache(benchmark::State& state) {
    // Argument 0 selects the Latin paragraph and 1 the Hindi one; the label at the end follows the
    // same rule.
    TextSettings s = Paragraph(state.range(0) ? kHindi : kParagraph);
    if (!s.font) return state.SkipWithError("fonts not packaged (build tarn_content)");
    TextGenerator::Generate(s, kRect);  // renders every glyph once
    for (auto _ : state) benchmark::DoNotOptimize(TextGenerator::Generate(s, kRect));
    state.SetLabel(state.range(0) ? "Devanagari" : "Latin");
}
BENCHMARK(BM_TextShapeAndLayout_WarmCache)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextShapeAndLayout_ColdCache(benchmark::State& state) {
    TextSettings s = Paragraph(state.range(0) ? kHindi : kParagraph);
    if (!s.font) return state.SkipWithError("fonts not packaged (build tarn_content)");
    for (auto _ : state) {
        // Clearing happens inside the loop because each iteration must start without glyphs, so
        // its own cost is part of the result.
        s.font->ClearCache();
        benchmark::DoNotOptimize(TextGenerator::Generate(s, kRect));
    }
    // The cache was emptied at the start of the last iteration, so this counts the glyphs cached
    // for a single paragraph, not a running total.
    state.counters["glyphs"] = static_cast<double>(s.font->GetCachedGlyphCount());
    state.SetLabel(state.range(0) ? "Devanagari" : "Latin");
}
BENCHMARK(BM_TextShapeAndLayout_ColdCache)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextLayoutOfShapedText(benchmark::State& state) {
    TextSettings s = Paragraph(kParagraph);
    if (!s.font) return state.SkipWithError("fonts not packaged (build tarn_content)");
    // Set before Shape and Layout, which both receive these settings. The size limits below are
    // filled in for both arguments.
    s.autoSize = state.range(0) != 0;
    s.fontSizeMin = 12;
    s.fontSizeMax = 64;
    // Shaped once and const, so the loop repeats the layout step alone on the same input.
    const ShapedText shaped = TextGenerator::Shape(s);
    // An untimed first layout, so that any first-use cost falls outside the loop.
    TextGenerator::Layout(shaped, s, kRect);
    for (auto _ : state) benchmark::DoNotOptimize(TextGenerator::Layout(shaped, s, kRect));
    state.SetLabel(s.autoSize ? "auto-size" : "fixed size");
}
BENCHMARK(BM_TextLayoutOfShapedText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
