/*
 * Gathers the faces of one font and turns characters into glyphs placed in an atlas. Load builds a
 * search chain of face indices for each of the four styles; ChooseFace walks a chain to find who
 * can draw a character and which styles must be faked. GetGlyph takes such a face with a glyph
 * index, renders it on first use and caches where it landed. Those entries refer to atlas pages,
 * so cache and atlas are always replaced together.
 */
#include "engine/text/FontAsset.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/text/SdfTextShader.h"

namespace Engine::Typesetting {

std::shared_ptr<FontAsset> FontAsset::Load(std::string name, const FontAssetDescription& description) {
    std::shared_ptr<FontAsset> asset(new FontAsset());
    asset->_name = std::move(name);
    asset->_description = description;
    // The primary face must be added first, because the chains below refer to it as index 0. It is
    // the only face whose failure makes Load fail; the others are left out.
    if (asset->AddFace(description.primary) != 0) return nullptr;
    std::vector<int> fallbacks;
    for (const auto& path : description.fallbacks) {
        const int index = asset->AddFace(path);
        if (index >= 0) fallbacks.push_back(index);
    }
    const int bold = description.bold.empty() ? -1 : asset->AddFace(description.bold, true, false);
    const int italic = description.italic.empty() ? -1 : asset->AddFace(description.italic, false, true);
    const int boldItalic =
        description.boldItalic.empty() ? -1 : asset->AddFace(description.boldItalic, true, true);
    // Each style's own face first (when it has one), then the regular face
    // and the fallbacks, which the style fakes.
    const int own[4] = {-1, bold, italic, boldItalic >= 0 ? boldItalic : -1};
    for (int style = 0; style < 4; ++style) {
        auto& chain = asset->_chains[style];
        if (own[style] >= 0) chain.push_back(own[style]);
        // With one fallback (1), bold (2), italic (3) and no bold italic face, this chain becomes
        // 2, 3, 0, 1.
        if (style == 3 && own[3] < 0) {
            // Bold italic without its face: a bold face slanted beats a regular one doubly faked.
            if (bold >= 0) chain.push_back(bold);
            if (italic >= 0) chain.push_back(italic);
        }
        chain.push_back(0);
        chain.insert(chain.end(), fallbacks.begin(), fallbacks.end());
    }
    asset->_atlas = std::make_unique<GlyphAtlas>(description.pageSize);
    return asset;
}

FontAsset::~FontAsset() = default;

int FontAsset::AddFace(const std::string& path, bool bold, bool italic) {
    auto face = FontFace::Load(path);
    if (!face) return -1;
    // The three vectors run in parallel and share the returned index. The flag is read before the
    // face is moved away.
    _faceIsBold.push_back(bold || face->IsBold());
    _faceIsItalic.push_back(italic);
    _faces.push_back(std::move(face));
    return static_cast<int>(_faces.size() - 1);
}

FaceChoice FontAsset::ChooseFace(char32_t codepoint, bool bold, bool italic) const {
    const auto& chain = _chains[(bold ? 1 : 0) | (italic ? 2 : 0)];
    // No chain is empty, as Load puts face 0 in each. If no face has the character, the first one
    // stays chosen and its glyph 0 stands in.
    int chosen = chain.front();
    for (int face : chain) {
        if (_faces[face]->GlyphFor(codepoint) != 0) {
            chosen = face;
            break;
        }
    }
    FaceChoice choice;
    choice.face = chosen;
    // Judged by the face found, not the style asked for: bold italic text served by an upright
    // bold face is only slanted.
    choice.fauxBold = bold && !_faceIsBold[chosen];
    choice.fauxItalic = italic && !_faceIsItalic[chosen];
    return choice;
}

const GlyphEntry& FontAsset::GetGlyph(int face, std::uint32_t glyph, bool fauxBold) {
    // The glyph fills bits 0 to 31, the faux bold flag is bit 32 and the face starts at bit 33, so
    // no two combinations share a key.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(face) << 33) | (static_cast<std::uint64_t>(fauxBold) << 32) | glyph;
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    GlyphEntry entry;
    const int em = _description.atlasEmPixels;
    SdfBitmap bitmap = _faces[face]->RenderSdf(glyph, em, _description.spread, fauxBold);
    // An empty bitmap skips the atlas, but its invisible entry is still cached below, so it is not
    // rendered again. The same goes for a glyph too big for a page, which warns once per key until
    // ClearCache.
    if (bitmap.width > 0 && bitmap.height > 0) {
        const AtlasSlot slot = _atlas->Add(bitmap.width, bitmap.height, bitmap.pixels.data());
        if (slot.page >= 0) {
            const float size = static_cast<float>(_atlas->GetPageSize());
            // Metrics are stored in ems, so they suit any text size: at 48 pixels per em, a bitmap
            // 24 wide becomes 0.5.
            const float scale = 1.0f / static_cast<float>(em);
            entry.visible = true;
            entry.page = slot.page;
            entry.left = bitmap.left * scale;
            entry.top = bitmap.top * scale;
            entry.width = bitmap.width * scale;
            entry.height = bitmap.height * scale;
            entry.u0 = slot.x / size;
            entry.u1 = (slot.x + bitmap.width) / size;
            // Slots count rows from the top while v runs up from the bottom: on a 1024 page, a
            // slot at y 256 with height 128 gets v1 = 0.75 and v0 = 0.625.
            entry.v1 = 1.0f - slot.y / size;
            entry.v0 = 1.0f - (slot.y + bitmap.height) / size;
        } else {
            Log::Warning("Glyph " + std::to_string(glyph) + " of font '" + _name +
                         "' is larger than an atlas page");
        }
    }
    return _glyphs.emplace(key, entry).first->second;
}

// Ends the references GetGlyph returned, while old pages live on for as long as somebody holds
// their shared_ptr.
void FontAsset::ClearCache() {
    _glyphs.clear();
    _atlas = std::make_unique<GlyphAtlas>(_description.pageSize);
}

std::shared_ptr<AtlasPage> FontAsset::GetPage(std::size_t index) const {
    return index < GetPageCount() ? _atlas->GetPage(index) : nullptr;
}

const std::shared_ptr<Material>& FontAsset::GetMaterial() {
    if (!_material) {
        // The shader has to be registered before a material asks for it by name.
        SdfTextShader::EnsureRegistered();
        _material = std::make_shared<Material>(std::string(SdfTextShader::kName));
        // Converts the spread from atlas pixels to texture coordinates: 8 pixels on a 1024 page is
        // 0.0078125.
        const float spread =
            static_cast<float>(_description.spread) / static_cast<float>(_description.pageSize);
        _material->SetVector("_SpreadUV", {spread, spread, 0, 0});
    }
    return _material;
}

}  // namespace Engine::Typesetting
