/*
 * Draws a texture, or the part of it chosen by _uvRect, as one quad over the local rectangle, and
 * remembers the content path when the texture came from a serialized field.
 */
#include "engine/ui/RawImage.h"

#include "engine/kernel/ContentRoot.h"
#include "engine/render/Texture2D.h"

namespace Engine::UI {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    // A texture set from code has no path to write back.
    _texturePath.clear();
    SetAllDirty();
}

void RawImage::SetUVRect(Rect uv) {
    if (uv == _uvRect) return;
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::ReadTextureField(const Json& j) {
    if (j.is_null()) {
        SetTexture(nullptr);
        return;
    }
    if (!j.is_string()) throw FieldError("texture: expected a content path or null");
    const std::string path = j.get<std::string>();
    if (path.find("..") != std::string::npos || (!path.empty() && path.front() == '/'))
        throw FieldError("texture: the path must stay inside the content folder: " + path);
    SetTexture(Texture2D::FromFile((PackagedContentRoot() / path).string()));
    // Must follow SetTexture, which clears the path.
    _texturePath = path;
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!_texture || !rect) return;
    rect->SetAnchorMax(rect->GetAnchorMin());
    // With the anchors together this is the whole size: 512 pixels at a uv width of 0.5 give 256.
    rect->SetSizeDelta({_texture->GetWidth() * _uvRect.width, _texture->GetHeight() * _uvRect.height});
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = GetLocalRect();
    mesh.AddRectQuad(r.min(), r.max(), _uvRect.min(), _uvRect.max(), GetColor());
}

}  // namespace Engine::UI
