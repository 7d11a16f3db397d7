#pragma once
// Text in the 3D scene (the arena scoreboard's "0-0" and "GOAL!"): a simple
// built-in segment font, ASCII only, laid out in the object's XY plane and
// read from a camera looking along +z. Other characters show as '?'.
// The mesh is rebuilt when the text or its look changes.
#include <memory>
#include <string>

#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class TextAnchor { UpperLeft, MiddleCenter };

class TextMesh final : public Renderer {
public:
    static void DescribeFields(auto& t) {
        t.Custom(
             "text",
             [](TextMesh& m, const Json& j, ReadContext&) {
                 if (j.is_string()) m.SetText(j.get<std::string>());
             },
             [](const TextMesh& m, WriteContext&) { return Json(m._text); })
            .Custom(
                "color",
                [](TextMesh& m, const Json& j, ReadContext& ctx) {
                    Color c = m._color;
                    FieldCodec<Color>::Read(j, c, ctx);
                    m.SetColor(c);
                },
                [](const TextMesh& m, WriteContext& ctx) { return FieldCodec<Color>::Write(m._color, ctx); })
            .Custom(
                "lineHeight",
                [](TextMesh& m, const Json& j, ReadContext&) {
                    if (j.is_number()) m.SetLineHeight(j.get<float>());
                },
                [](const TextMesh& m, WriteContext&) { return Json(m._lineHeight); });
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    // World height of one line of text.
    float GetLineHeight() const { return _lineHeight; }
    void SetLineHeight(float height);
    TextAnchor GetAnchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor);

    // Draws with an unlit white material unless one is set.
    std::shared_ptr<Mesh> GetDrawMesh() const override;

    void Awake() override;

private:
    void Rebuild() const;

    std::string _text;
    Color _color = Color::white();
    float _lineHeight = 1.0f;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    mutable std::shared_ptr<Mesh> _mesh;
    mutable bool _dirty = true;
};

}  // namespace Engine
