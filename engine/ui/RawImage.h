#pragma once
// A graphic that shows any texture: a loaded image or a render texture a
// camera draws into (a 3D avatar view). uvRect picks the part shown, in
// texture coordinates (0..1, v from the bottom).
#include <memory>

#include "engine/kernel/FieldTable.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect GetUVRect() const { return _uvRect; }
    void SetUVRect(Rect uv);

    // Sizes the rectangle to the texture's pixels times the uv rectangle.
    void SetNativeSize();

    std::shared_ptr<Texture> GetMainTexture() const override { return _texture; }

    // "texture" names a PNG under the packaged content folder ("UI/Textures/x.png").
    static void DescribeFields(auto& t) {
        Graphic::DescribeFields(t);
        t.Custom(
             "texture", [](RawImage& r, const Json& j, ReadContext&) { r.ReadTextureField(j); },
             [](const RawImage& r, WriteContext&) { return r._texturePath.empty() ? Json(nullptr) : Json(r._texturePath); })
            .Custom(
                "uvRect", [](RawImage& r, const Json& j, ReadContext& c) { FieldCodec<Rect>::Read(j, r._uvRect, c); r.SetVerticesDirty(); },
                [](const RawImage& r, WriteContext& c) { return FieldCodec<Rect>::Write(r._uvRect, c); });
    }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void ReadTextureField(const Json& j);

    std::shared_ptr<Texture> _texture;
    std::string _texturePath;  // when loaded from a field
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Engine::UI
