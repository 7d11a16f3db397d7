#pragma once
// The shader that draws text from a distance-field atlas page. The edge is
// found with smoothstep over the distance's screen-space derivative, so it
// is one pixel soft at any scale: sharp when huge, not aliased when tiny.
//
// Material properties (all optional):
//   _MainTex          the atlas page
//   _FaceDilate       -1..1: thins (<0) or thickens (>0) the face, in spreads
//   _OutlineColor     outline colour; _OutlineWidth 0..1 of the spread
//   _UnderlayColor    shadow/glow behind the face; _UnderlayOffset xy in
//                     spreads (-1..1: a glyph's field reaches one spread past
//                     its outline, and the quad no farther), _UnderlaySoftness
//                     0..1, _UnderlayDilate -1..1
//   _SpreadUV         xy: the spread in texture coordinates (set by the font)
// Vertex colours carry each character's colour.
#include <string_view>

namespace Engine::Typesetting::SdfTextShader {

inline constexpr std::string_view kName = "UI/TextSDF";

// Adds the shader to the registry once; safe to call again.
void EnsureRegistered();

}  // namespace Engine::Typesetting::SdfTextShader
