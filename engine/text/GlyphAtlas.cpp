/*
 * Places each bitmap on the best fitting shelf of the first page with room, opening a shelf or,
 * failing that, a page when none fits; _pages and _states grow together and share their indices.
 */
#include "engine/text/GlyphAtlas.h"

namespace Engine::Typesetting {
namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from reading a neighbour
}

bool GlyphAtlas::TryPlace(PageState& state, int width, int height, int& x, int& y) const {
    const int w = width + kPadding;
    const int h = height + kPadding;
    // Best fitting shelf that is not much taller than the glyph.
    Shelf* best = nullptr;
    for (auto& shelf : state.shelves) {
        // A glyph 40 high needs h = 41 and accepts shelves from 41 to 41 + 13 + 2 = 56 high, so
        // small glyphs do not use up tall shelves.
        if (shelf.height < h || shelf.height > h + h / 3 + 2 || shelf.x + w > _pageSize) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        if (state.nextY + h > _pageSize || w > _pageSize) return false;
        state.shelves.push_back({state.nextY, h, 0});
        state.nextY += h;
        best = &state.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

AtlasSlot GlyphAtlas::Add(int width, int height, const std::uint8_t* values) {
    AtlasSlot slot;
    // Padding counts, so a 1024 page takes at most 1023 texels each way. Checked first, so that no
    // page is added in vain.
    if (width + kPadding > _pageSize || height + kPadding > _pageSize) return slot;
    int x = 0;
    int y = 0;
    for (std::size_t p = 0; p < _pages.size(); ++p) {
        if (TryPlace(_states[p], width, height, x, y)) {
            _pages[p]->Write(x, y, width, height, values);
            return {static_cast<int>(p), x, y};
        }
    }
    _pages.push_back(std::make_shared<AtlasPage>(_pageSize));
    _states.emplace_back();
    if (!TryPlace(_states.back(), width, height, x, y)) return slot;
    _pages.back()->Write(x, y, width, height, values);
    return {static_cast<int>(_pages.size() - 1), x, y};
}

}  // namespace Engine::Typesetting
