#pragma once
// A font as the UI uses it: a primary face with optional bold and italic
// faces, a fallback chain of further faces for code points the primary lacks
// (a Devanagari face behind a Latin one, a wide-coverage face last), and one
// signed-distance glyph atlas shared by all of them. Glyphs are rendered on
// first use at one em size and scaled to any text size, since a distance
// field stays sharp when magnified. Where a style has no face of its own, the
// regular face is thickened (bold) or slanted (italic) instead.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
class Material;
}

namespace Engine::Typesetting {

struct FontAssetDescription {
    std::string primary;                 // path of the regular face
    std::string bold;                    // optional
    std::string italic;                  // optional
    std::string boldItalic;              // optional
    std::vector<std::string> fallbacks;  // paths, tried in order
    int atlasEmPixels = 48;              // em size glyphs are rendered at
    int spread = 6;                      // distance range in atlas pixels each side of the outline
    int pageSize = 1024;                 // atlas page width and height
};

// Where a glyph sits in the atlas, in em units relative to the pen on the baseline.
struct GlyphEntry {
    bool visible = false;  // false for glyphs without ink (spaces)
    int page = 0;
    float left = 0, top = 0, width = 0, height = 0;  // em; top is up from the baseline
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;            // v0 at the bottom edge, v1 at the top
};

// The face a code point is drawn with, and what the style adds to it.
struct FaceChoice {
    int face = 0;  // index into the asset's faces
    bool fauxBold = false;
    bool fauxItalic = false;
};

class FontAsset {
public:
    // Null, with an error, when the primary face cannot be loaded; faces of
    // the other roles that fail are left out with an error.
    static std::shared_ptr<FontAsset> Load(std::string name, const FontAssetDescription& description);
    ~FontAsset();

    const std::string& GetName() const { return _name; }
    const FontFace& GetPrimaryFace() const { return *_faces.front(); }
    const FontFace& GetFace(int index) const { return *_faces[index]; }
    int GetFaceCount() const { return static_cast<int>(_faces.size()); }

    // The first face of the style's chain that has the code point; the
    // style's first face when none has it (it then draws its missing glyph).
    FaceChoice ChooseFace(char32_t codepoint, bool bold, bool italic) const;
    bool HasCodepoint(int face, char32_t codepoint) const { return _faces[face]->GlyphFor(codepoint) != 0; }

    // The cached glyph, rendered into the atlas on first use.
    const GlyphEntry& GetGlyph(int face, std::uint32_t glyph, bool fauxBold);
    std::size_t GetCachedGlyphCount() const { return _glyphs.size(); }
    // Forgets every glyph and atlas page (meshes built before then are stale).
    void ClearCache();

    std::size_t GetPageCount() const { return _atlas ? _atlas->GetPageCount() : 0; }
    std::shared_ptr<AtlasPage> GetPage(std::size_t index) const;
    // The SDF text material of this font, made on first use and shared by
    // every text of it that sets no outline or underlay of its own. It holds
    // no page: the page is each draw's "_MainTex" (GetPage), so texts on
    // different pages still share the material.
    const std::shared_ptr<Material>& GetMaterial();

    int GetAtlasEmPixels() const { return _description.atlasEmPixels; }
    int GetSpread() const { return _description.spread; }

private:
    FontAsset() = default;
    int AddFace(const std::string& path, bool bold = false, bool italic = false);

    std::string _name;
    FontAssetDescription _description;
    std::vector<std::unique_ptr<FontFace>> _faces;
    std::vector<bool> _faceIsBold;    // drawn bold as it is (a bold role or a bold file)
    std::vector<bool> _faceIsItalic;  // given as an italic role
    // Face indices tried in order, per style (bit 0 bold, bit 1 italic).
    std::vector<int> _chains[4];
    std::unique_ptr<GlyphAtlas> _atlas;
    std::unordered_map<std::uint64_t, GlyphEntry> _glyphs;
    std::shared_ptr<Material> _material;
};

}  // namespace Engine::Typesetting
