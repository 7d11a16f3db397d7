#pragma once
// The toolkit's text: a graphic that lays out its string with the text
// library (engine/text) and draws it from the font's distance-field atlas,
// so it stays sharp at any canvas scale.
//
// - font: a font asset by name (FontLibrary: "NotoSans-Regular", ...).
// - fontSize in canvas units; with enableAutoSizing the largest size between
//   fontSizeMin and fontSizeMax that fits the rectangle (GetResolvedFontSize
//   tells which).
// - Spacings in hundredths of an em; alignment, word wrapping and overflow
//   as in TextSettings.
// - richText: <b>, <i>, <color=#RRGGBB(AA)>, <size=N>, <br>; switch it off
//   for text that comes from players or the backend, so tags show as typed.
//   The graphic's colour colours the untagged characters; a colour tag
//   replaces it (its alpha times the graphic's, so fades still work).
// - Outline, underlay and face dilation are material values: a text that
//   sets any gets its own copy of the font's material, the others share it.
//
// Per-character access: GetTextInfo() is the last layout, one CharacterInfo
// per glyph with its four vertices. Change those vertices (wave, shake,
// reveal), then UpdateVertexData() draws them without laying out again;
// ForceMeshUpdate() lays out anew and so puts every character back. An
// IMeshModifier on the object sees the same quads, four vertices per
// visible character in character order.
//
// Characters on atlas pages other than the text's main page are drawn by
// child objects ("TextSubMesh") that the text makes and keeps itself.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/kernel/FieldTable.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {
template <>
struct EnumNames<Typesetting::HorizontalAlignment> {
    static const std::vector<std::pair<Typesetting::HorizontalAlignment, std::string_view>>& Get() {
        static const std::vector<std::pair<Typesetting::HorizontalAlignment, std::string_view>> names = {
            {Typesetting::HorizontalAlignment::Left, "Left"},
            {Typesetting::HorizontalAlignment::Center, "Center"},
            {Typesetting::HorizontalAlignment::Right, "Right"}};
        return names;
    }
};
template <>
struct EnumNames<Typesetting::VerticalAlignment> {
    static const std::vector<std::pair<Typesetting::VerticalAlignment, std::string_view>>& Get() {
        static const std::vector<std::pair<Typesetting::VerticalAlignment, std::string_view>> names = {
            {Typesetting::VerticalAlignment::Top, "Top"},
            {Typesetting::VerticalAlignment::Middle, "Middle"},
            {Typesetting::VerticalAlignment::Bottom, "Bottom"}};
        return names;
    }
};
template <>
struct EnumNames<Typesetting::TextOverflow> {
    static const std::vector<std::pair<Typesetting::TextOverflow, std::string_view>>& Get() {
        static const std::vector<std::pair<Typesetting::TextOverflow, std::string_view>> names = {
            {Typesetting::TextOverflow::Overflow, "Overflow"},
            {Typesetting::TextOverflow::Truncate, "Truncate"},
            {Typesetting::TextOverflow::Ellipsis, "Ellipsis"}};
        return names;
    }
};
}  // namespace Engine

namespace Engine::UI {

class TextSubMesh;

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr std::string_view kDefaultFontName = "NotoSans-Regular";
    using HorizontalAlignment = Typesetting::HorizontalAlignment;
    using VerticalAlignment = Typesetting::VerticalAlignment;
    using TextOverflow = Typesetting::TextOverflow;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    // By name; an unknown name logs an error (once) and draws nothing.
    const std::string& GetFontName() const { return _fontName; }
    void SetFont(std::string name);
    // An asset made by code; its name becomes the font name.
    void SetFont(std::shared_ptr<Typesetting::FontAsset> font);
    std::shared_ptr<Typesetting::FontAsset> GetFont() const;

    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool GetAutoSizing() const { return _autoSize; }
    void SetAutoSizing(bool on);
    float GetFontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(float size);
    float GetFontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(float size);
    // The size the last layout used (auto-size's choice, else fontSize).
    float GetResolvedFontSize();

    HorizontalAlignment GetHorizontalAlignment() const { return _horizontal; }
    void SetHorizontalAlignment(HorizontalAlignment a);
    VerticalAlignment GetVerticalAlignment() const { return _vertical; }
    void SetVerticalAlignment(VerticalAlignment a);
    float GetCharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing);
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    float GetParagraphSpacing() const { return _paragraphSpacing; }
    void SetParagraphSpacing(float spacing);
    bool GetRichText() const { return _richText; }
    void SetRichText(bool on);
    bool GetWordWrapping() const { return _wordWrap; }
    void SetWordWrapping(bool on);
    TextOverflow GetOverflowMode() const { return _overflow; }
    void SetOverflowMode(TextOverflow mode);
    // BCP 47 tag for line-break rules ("" lets the script decide).
    const std::string& GetLanguage() const { return _language; }
    void SetLanguage(std::string language);

    // Material values (see SdfTextShader.h for their ranges).
    void SetOutline(float width, Color color);
    void SetUnderlay(Color color, glm::vec2 offset, float softness = 0.0f, float dilate = 0.0f);
    void SetFaceDilate(float dilate);

    // The last layout, laid out first when something changed.
    Typesetting::TextLayoutResult& GetTextInfo();
    // Lays out now and rebuilds the mesh, restoring every character.
    void ForceMeshUpdate();
    // Rebuilds the mesh from GetTextInfo()'s vertices as they are now.
    void UpdateVertexData();

    std::shared_ptr<Texture> GetMainTexture() const override;

    // Layout: the unwrapped width of the text and its height wrapped at the
    // rectangle's width.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override { return _preferredWidth; }
    float preferredHeight() const override { return _preferredHeight; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

    static void DescribeFields(auto& t) {
        Graphic::DescribeFields(t);
        t.Field("text", &Text::_text)
            .Field("font", &Text::_fontName)
            .Field("fontSize", &Text::_fontSize)
            .Field("enableAutoSizing", &Text::_autoSize)
            .Field("fontSizeMin", &Text::_fontSizeMin)
            .Field("fontSizeMax", &Text::_fontSizeMax)
            .Field("horizontalAlignment", &Text::_horizontal)
            .Field("verticalAlignment", &Text::_vertical)
            .Field("characterSpacing", &Text::_characterSpacing)
            .Field("lineSpacing", &Text::_lineSpacing)
            .Field("paragraphSpacing", &Text::_paragraphSpacing)
            .Field("richText", &Text::_richText)
            .Field("enableWordWrapping", &Text::_wordWrap)
            .Field("overflowMode", &Text::_overflow)
            .Field("language", &Text::_language)
            .Field("outlineWidth", &Text::_outlineWidth)
            .Field("outlineColor", &Text::_outlineColor)
            .Field("underlayColor", &Text::_underlayColor)
            .Field("underlayOffset", &Text::_underlayOffset)
            .Field("underlaySoftness", &Text::_underlaySoftness)
            .Field("underlayDilate", &Text::_underlayDilate)
            .Field("faceDilate", &Text::_faceDilate);
    }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Typesetting::TextSettings MakeSettings() const;
    void MarkChanged();  // layout, mesh and preferred size
    void EnsureLayout();
    void RefreshMaterial();
    void SyncSubMeshes();
    void AddQuads(VertexHelper& mesh, int page) const;

    std::string _text;
    std::string _fontName = std::string(kDefaultFontName);
    float _fontSize = 36.0f;
    bool _autoSize = false;
    float _fontSizeMin = 18.0f;
    float _fontSizeMax = 72.0f;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Top;
    float _characterSpacing = 0.0f;
    float _lineSpacing = 0.0f;
    float _paragraphSpacing = 0.0f;
    bool _richText = true;
    bool _wordWrap = true;
    TextOverflow _overflow = TextOverflow::Overflow;
    std::string _language;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Color::black();
    Color _underlayColor = Color::clear();
    glm::vec2 _underlayOffset{0.0f};
    float _underlaySoftness = 0.0f;
    float _underlayDilate = 0.0f;
    float _faceDilate = 0.0f;

    mutable std::shared_ptr<Typesetting::FontAsset> _font;  // resolved from _fontName
    mutable std::string _resolvedName;
    const Typesetting::FontAsset* _materialFont = nullptr;  // whose material the graphic holds
    // What the cached shaping was made from; it is redone when one changes.
    struct ShapeKey {
        std::string text;
        const Typesetting::FontAsset* font = nullptr;
        bool richText = true;
        std::string language;
        bool operator==(const ShapeKey&) const = default;
    } _shapedFor;
    Typesetting::ShapedText _shaped;
    Typesetting::TextLayoutResult _layout;
    bool _layoutDirty = true;
    Color _layoutColor = Color::white();  // the graphic colour the layout was made with
    Rect _layoutRect;                     // and the rectangle
    int _mainPage = 0;
    std::vector<Ref<TextSubMesh>> _subMeshes;
    float _preferredWidth = 0.0f;
    float _preferredHeight = 0.0f;

    friend class TextSubMesh;
};

// Draws the characters of one more atlas page for the Text on its parent.
class TextSubMesh : public Graphic, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return true; }
    std::shared_ptr<Texture> GetMainTexture() const override;
    int GetPage() const { return _page; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    friend class Text;
    Ref<Text> _owner;
    int _page = 0;
};

}  // namespace Engine::UI
