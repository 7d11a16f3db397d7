/*
 * Lays out a string as glyph quads and draws them, using one extra child graphic for each further
 * font page the text needs. Setters only mark the layout stale; EnsureLayout does the work when a
 * mesh, texture, size or measurement is asked for, running shaping, then layout, then the split
 * over pages. The text draws the page with the most visible characters, and TextSubMesh children
 * draw the other pages from the same layout result. Outline, underlay and dilation live in the
 * material, so they bypass the layout and go through RefreshMaterial.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <map>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"

// Every program that draws a text links this file, so templates may name it.
TARN_REGISTER_TYPE(Engine::UI::Text, "Text")

namespace Engine::UI {

using namespace Typesetting;

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MarkChanged();
}

void Text::SetFont(std::string name) {
    // The same name returns early only once a font is resolved, so naming a font that failed to
    // load tries it again.
    if (name == _fontName && _font) return;
    _fontName = std::move(name);
    // Must come before RefreshMaterial, which resolves the new name through GetFont.
    _font.reset();
    MarkChanged();
    RefreshMaterial();
}

void Text::SetFont(std::shared_ptr<FontAsset> font) {
    if (!font) return;
    _fontName = font->GetName();
    _font = std::move(font);
    // Marks the name as already resolved; otherwise GetFont would swap the given font for whatever
    // the library holds under that name.
    _resolvedName = _fontName;
    MarkChanged();
    RefreshMaterial();
}

// Resolved on demand and cached. Comparing the names catches a _fontName written directly, without
// SetFont. While the result is null, each call asks the library again.
std::shared_ptr<FontAsset> Text::GetFont() const {
    if (!_font || _resolvedName != _fontName) {
        _font = FontLibrary::Get(_fontName);
        _resolvedName = _fontName;
    }
    return _font;
}

namespace {
// Stores a changed value; true when it changed.
template <typename T>
bool Assign(T& member, const T& value) {
    if (member == value) return false;
    member = value;
    return true;
}
}  // namespace

// This setter and the similar ones below do nothing when the value is equal, so code may set them
// every frame without causing a new layout.
void Text::SetFontSize(float value) {
    if (Assign(_fontSize, value)) MarkChanged();
}

void Text::SetAutoSizing(bool value) {
    if (Assign(_autoSize, value)) MarkChanged();
}

void Text::SetFontSizeMin(float value) {
    if (Assign(_fontSizeMin, value)) MarkChanged();
}

void Text::SetFontSizeMax(float value) {
    if (Assign(_fontSizeMax, value)) MarkChanged();
}

void Text::SetHorizontalAlignment(HorizontalAlignment value) {
    if (Assign(_horizontal, value)) MarkChanged();
}

void Text::SetVerticalAlignment(VerticalAlignment value) {
    if (Assign(_vertical, value)) MarkChanged();
}

void Text::SetCharacterSpacing(float value) {
    if (Assign(_characterSpacing, value)) MarkChanged();
}

void Text::SetLineSpacing(float value) {
    if (Assign(_lineSpacing, value)) MarkChanged();
}

void Text::SetParagraphSpacing(float value) {
    if (Assign(_paragraphSpacing, value)) MarkChanged();
}

void Text::SetRichText(bool value) {
    if (Assign(_richText, value)) MarkChanged();
}

void Text::SetWordWrapping(bool value) {
    if (Assign(_wordWrap, value)) MarkChanged();
}

void Text::SetOverflowMode(TextOverflow value) {
    if (Assign(_overflow, value)) MarkChanged();
}

void Text::SetLanguage(std::string language) {
    if (language == _language) return;
    _language = std::move(language);
    MarkChanged();
}

// Changes only the material: glyph positions stay as they are, so no MarkChanged is needed. The
// same holds for the underlay and the face dilation.
void Text::SetOutline(float width, Color color) {
    _outlineWidth = width;
    _outlineColor = color;
    RefreshMaterial();
}

void Text::SetUnderlay(Color color, glm::vec2 offset, float softness, float dilate) {
    _underlayColor = color;
    _underlayOffset = offset;
    _underlaySoftness = softness;
    _underlayDilate = dilate;
    RefreshMaterial();
}

void Text::SetFaceDilate(float dilate) {
    _faceDilate = dilate;
    RefreshMaterial();
}

// With auto sizing this is the size the layout settled on, which may differ from the _fontSize
// that was set.
float Text::GetResolvedFontSize() {
    EnsureLayout();
    return _layout.fontSize;
}

// Marks the cached layout, this graphic's mesh and its layout input as stale. The sub-meshes draw
// from the same layout, so their meshes must be rebuilt along with it.
void Text::MarkChanged() {
    _layoutDirty = true;
    SetVerticesDirty();
    SetLayoutDirty();
    for (auto& sub : _subMeshes)
        if (sub) sub->SetVerticesDirty();
}

// The font may be null here, so callers check it before passing the settings to TextGenerator.
TextSettings Text::MakeSettings() const {
    TextSettings s;
    s.font = GetFont();
    s.text = _text;
    s.fontSize = _fontSize;
    s.autoSize = _autoSize;
    s.fontSizeMin = _fontSizeMin;
    s.fontSizeMax = _fontSizeMax;
    // Graphics bake their colour into the vertices; a colour tag replaces it.
    s.color = GetColor();
    s.horizontalAlignment = _horizontal;
    s.verticalAlignment = _vertical;
    s.characterSpacing = _characterSpacing;
    s.lineSpacing = _lineSpacing;
    s.paragraphSpacing = _paragraphSpacing;
    s.richText = _richText;
    s.wordWrap = _wordWrap;
    s.overflow = _overflow;
    s.language = _language;
    return s;
}

// The single gate to _layout, _shaped and _mainPage: code reading them calls this first. It is
// cheap when nothing changed, since it then only compares colour and rectangle.
void Text::EnsureLayout() {
    const Rect r = GetLocalRect();
    // Colour and rectangle changes reach the mesh, not always this class.
    if (GetColor() != _layoutColor) _layoutDirty = true;
    if (r.x != _layoutRect.x || r.y != _layoutRect.y || r.width != _layoutRect.width ||
        r.height != _layoutRect.height)
        _layoutDirty = true;
    if (!_layoutDirty) return;
    // Cleared, and the colour and rectangle recorded, before the work starts: a nested call then
    // returns at once, and a change flagged during the work is not wiped at the end.
    _layoutDirty = false;
    _layoutColor = GetColor();
    _layoutRect = r;
    const TextSettings s = MakeSettings();
    if (!s.font) {
        _layout = {};
        _shaped = {};
        // Resetting the key along with the shaped text makes the text shape again once a font is
        // there.
        _shapedFor = {};
        return;
    }
    // A font named through the field table (templates) changes without SetFont.
    if (s.font.get() != _materialFont) RefreshMaterial();
    // Holds the inputs that force a new shaping. Size, colour, alignment, spacing and rectangle
    // are left out: going from size 20 to 24 repeats the layout but reuses the shaped text.
    ShapeKey key{_text, s.font.get(), _richText, _language};
    if (!(key == _shapedFor)) {
        _shaped = TextGenerator::Shape(s);
        _shapedFor = std::move(key);
    }
    _layout = TextGenerator::Layout(_shaped, s, {r.x, r.y, r.width, r.height});
    // The page most characters use is drawn by this graphic; others by sub-meshes.
    std::map<int, int> perPage;
    for (const auto& c : _layout.characters)
        if (c.visible) ++perPage[c.page];
    // Stays 0 when no character is visible.
    _mainPage = 0;
    int best = -1;
    // The map runs in ascending page order and the comparison is strict, so a tie goes to the
    // lower page: counts of 3, 7 and 7 on pages 0, 1 and 2 choose page 1.
    for (const auto& [page, count] : perPage)
        if (count > best) best = count, _mainPage = page;
    SyncSubMeshes();
}

// The result is the live layout, not a copy. Callers may edit its vertices and then call
// UpdateVertexData; the edits last until the next layout replaces them.
TextLayoutResult& Text::GetTextInfo() {
    EnsureLayout();
    return _layout;
}

// Lays out again at once, even if nothing changed, which discards vertex edits made through
// GetTextInfo.
void Text::ForceMeshUpdate() {
    MarkChanged();
    EnsureLayout();
}

// Rebuilds the meshes from the layout as it stands. It leaves _layoutDirty alone on purpose,
// because a new layout would overwrite the edited vertices.
void Text::UpdateVertexData() {
    SetVerticesDirty();
    for (auto& sub : _subMeshes)
        if (sub) sub->SetVerticesDirty();
}

// Reads _layout as it is, so callers run EnsureLayout first. Each visible character lands in
// exactly one graphic, chosen by its page.
void Text::AddQuads(VertexHelper& mesh, int page) const {
    for (const auto& c : _layout.characters) {
        if (!c.visible || c.page != page) continue;
        UIVertex quad[4];
        for (int k = 0; k < 4; ++k) quad[k] = {c.vertices[k].position, c.vertices[k].uv, c.vertices[k].color};
        mesh.AddQuad(quad);
    }
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    EnsureLayout();
    AddQuads(mesh, _mainPage);
}

std::shared_ptr<Texture> Text::GetMainTexture() const {
    // The batcher may ask before the mesh is built; the page exists only
    // once the layout has rendered the glyphs into it.
    const_cast<Text*>(this)->EnsureLayout();
    return _font ? _font->GetPage(static_cast<std::size_t>(_mainPage)) : nullptr;
}

// Picks the font's shared material, or a private copy when an effect is on, and hands it to this
// graphic and its sub-meshes so that all pages look alike. Without a font the previous material
// stays.
void Text::RefreshMaterial() {
    auto font = GetFont();
    if (!font) return;
    // An underlay counts as on when its alpha is above 0. Face dilation counts in both directions,
    // so -0.1 needs a copy as much as 0.1.
    const bool own = _outlineWidth > 0 || _underlayColor.a > 0 || _faceDilate != 0;
    std::shared_ptr<Material> material = font->GetMaterial();
    if (own) {
        // The font's material is shared with other texts; setting the effect values on it directly
        // would change them too.
        material = material->Copy();
        material->SetFloat("_OutlineWidth", _outlineWidth);
        material->SetColor("_OutlineColor", _outlineColor);
        material->SetColor("_UnderlayColor", _underlayColor);
        material->SetVector("_UnderlayOffset", {_underlayOffset.x, _underlayOffset.y, 0, 0});
        material->SetFloat("_UnderlaySoftness", _underlaySoftness);
        material->SetFloat("_UnderlayDilate", _underlayDilate);
        material->SetFloat("_FaceDilate", _faceDilate);
    }
    // Lets EnsureLayout notice a font change that did not come through a setter.
    _materialFont = font.get();
    // Without effects the shared material compares equal and is not set again; a fresh copy always
    // differs.
    if (GetMaterialOverride() != material) SetMaterial(material);
    for (auto& sub : _subMeshes)
        if (sub) sub->SetMaterial(material);
}

// Matches the sub-meshes to the pages of the current layout, in the order the pages first appear.
// Needs _mainPage to be chosen already.
void Text::SyncSubMeshes() {
    std::vector<int> pages;
    for (const auto& c : _layout.characters)
        if (c.visible && c.page != _mainPage && std::find(pages.begin(), pages.end(), c.page) == pages.end())
            pages.push_back(c.page);
    // Drops references to sub-meshes destroyed elsewhere, so the loops below can use each entry
    // unchecked.
    std::erase_if(_subMeshes, [](const Ref<TextSubMesh>& s) { return !s; });
    // A copy of a text (Instantiate) brings the original's sub-meshes along: take them over.
    for (Transform* child : GetTransform()->GetChildren()) {
        auto* sub = child->GetGameObject()->GetComponent<TextSubMesh>();
        if (!sub || sub->_owner.Get() == this) continue;
        sub->_owner = this;
        _subMeshes.emplace_back(sub);
    }
    // Runs after the takeover above, so a copied text reuses the children it came with and creates
    // only those still lacking.
    while (_subMeshes.size() < pages.size()) {
        GameObject* go = GameObject::Create("TextSubMesh", GetTransform());
        go->SetHideFlags(HideFlags::DontSave);
        go->SetLayer(GetGameObject()->GetLayer());
        auto* rect = go->AddComponent<RectTransform>();
        rect->StretchToParent();
        // Vertices are relative to the pivot, so both rectangles need the same one for the glyphs
        // to line up. The stretched child has zero sizeDelta and position, so changing its pivot
        // does not shift its rectangle.
        if (RectTransform* own = GetRectTransform()) rect->SetPivot(own->GetPivot());
        auto* sub = go->AddComponent<TextSubMesh>();
        sub->_owner = this;
        sub->raycastTarget = false;
        sub->SetMaterial(GetMaterialOverride());
        _subMeshes.emplace_back(sub);
    }
    // Surplus sub-meshes are switched off and kept for later. With pages 1 and 3 and three
    // sub-meshes, the first two draw those pages and the third goes inactive.
    for (std::size_t i = 0; i < _subMeshes.size(); ++i) {
        TextSubMesh* sub = _subMeshes[i].Get();
        const bool used = i < pages.size();
        if (used) sub->_page = pages[i];
        sub->SetColor(GetColor());
        sub->maskable = maskable;
        sub->SetVerticesDirty();
        if (sub->GetGameObject()->ActiveSelf() != used) sub->GetGameObject()->SetActive(used);
    }
}

void Text::CalculateLayoutInputHorizontal() {
    const TextSettings s = MakeSettings();
    if (!s.font) {
        _preferredWidth = 0;
        return;
    }
    // Brings _shaped up to date before it is measured.
    EnsureLayout();
    _preferredWidth = TextGenerator::PreferredWidth(_shaped, s);
}

void Text::CalculateLayoutInputVertical() {
    const TextSettings s = MakeSettings();
    if (!s.font) {
        _preferredHeight = 0;
        return;
    }
    EnsureLayout();
    // Wrapped text grows taller as it gets narrower, so the result holds only for the rectangle's
    // width at the time of this call.
    _preferredHeight = TextGenerator::PreferredHeight(_shaped, s, GetLocalRect().width);
}

// The layout is marked stale and the material set again, so changes made while disabled are picked
// up.
void Text::OnEnable() {
    Graphic::OnEnable();
    _layoutDirty = true;
    RefreshMaterial();
}

void Text::OnDisable() {
    SetLayoutDirty();
}

void Text::OnDestroy() {
    // The sub-meshes are the text's own; without it they would draw nothing forever.
    for (auto& sub : _subMeshes)
        if (sub) Destroy(sub->GetGameObject());
    _subMeshes.clear();
}

// The sub-meshes take their quads from this text's layout, so a resize has to mark their meshes as
// well.
void Text::OnRectTransformDimensionsChange() {
    _layoutDirty = true;
    Graphic::OnRectTransformDimensionsChange();
    for (auto& sub : _subMeshes)
        if (sub) sub->SetVerticesDirty();
}

std::shared_ptr<Texture> TextSubMesh::GetMainTexture() const {
    Text* owner = _owner.Get();
    if (!owner) return nullptr;
    // Has to run before _page is read: a new layout may assign this sub-mesh another page. It also
    // renders the glyphs into the page being returned.
    owner->EnsureLayout();
    return owner->_font ? owner->_font->GetPage(static_cast<std::size_t>(_page)) : nullptr;
}

// Without a living owner nothing is added and the mesh stays empty. As in GetMainTexture, the
// layout comes first because it may change _page.
void TextSubMesh::OnPopulateMesh(VertexHelper& mesh) {
    if (Text* owner = _owner.Get()) {
        owner->EnsureLayout();
        owner->AddQuads(mesh, _page);
    }
}

}  // namespace Engine::UI
