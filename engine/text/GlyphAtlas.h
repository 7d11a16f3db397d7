#pragma once
// Packs glyph bitmaps into square pages with a shelf packer (glyphs of one
// font are similar in height, so shelves waste little). A full page is never
// resized, since that would move the texture coordinates of meshes already
// built; a new page is added instead.
#include <memory>
#include <vector>

#include "engine/text/AtlasPage.h"

namespace Engine::Typesetting {

struct AtlasSlot {
    int page = -1;  // -1: did not fit (bitmap larger than a page)
    int x = 0;      // texels from the page's left
    int y = 0;      // texels from the page's top
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize) : _pageSize(pageSize) {}

    // Places and writes a bitmap (rows from the top), adding a page when needed.
    AtlasSlot Add(int width, int height, const std::uint8_t* values);

    int GetPageSize() const { return _pageSize; }
    std::size_t GetPageCount() const { return _pages.size(); }
    const std::shared_ptr<AtlasPage>& GetPage(std::size_t index) const { return _pages[index]; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // next free column
    };
    struct PageState {
        std::vector<Shelf> shelves;
        int nextY = 0;  // top of the free area under the last shelf
    };
    bool TryPlace(PageState& state, int width, int height, int& x, int& y) const;

    int _pageSize;
    std::vector<std::shared_ptr<AtlasPage>> _pages;
    std::vector<PageState> _states;
};

}  // namespace Engine::Typesetting
