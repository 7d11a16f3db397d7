#pragma once
// A shader by name plus its named properties: colours, floats, vectors and
// textures ("_Color", "_MainTex", "_EmissionColor", the character's region
// colours, the dome's "_ImpactPosition"...). A property the shader lacks is
// kept and simply not used, so designer data never fails on a name.
//
// Materials are shared by renderers through shared_ptr. Copy() makes the
// private copy an object needs before changing colours only on itself; the
// copy shares the original's textures, which stay alive while any material
// holds them.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Color.h"

namespace Engine {

class Shader;
class Texture;

class Material final : public Object {
public:
    // The Standard shader's colour regions, in region-index order (a mesh's
    // colour region n is tinted by RegionColorNames[n]).
    static constexpr std::array<std::string_view, 12> RegionColorNames = {
        "_Detail1",         "_Detail2",           "_TopperPrimary", "_TopperSecondary",
        "_FootwearPrimary", "_FootwearSecondary", "_BottomPrimary", "_BottomSecondary",
        "_TopPrimary",      "_TopSecondary",      "_Hair",          "_Skin"};

    explicit Material(std::string shaderName = "Standard");

    // A new material with the same shader and properties (textures shared).
    std::shared_ptr<Material> Copy() const;

    const std::string& GetShaderName() const { return _shaderName; }
    void SetShaderName(std::string name) { _shaderName = std::move(name); }
    // The named shader; the Standard shader (with one warning per name) when
    // no shader has that name.
    Shader* GetShader() const;

    bool HasProperty(std::string_view name) const;

    void SetColor(const std::string& name, Color value);
    void SetFloat(const std::string& name, float value);
    void SetVector(const std::string& name, glm::vec4 value);
    // Null clears it (the shader then samples its default).
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);

    // Unset values read the shader's default, else zero (a colour: black).
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;  // null when unset

    // "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }

    // Every set value (colours, floats and vectors alike as vec4), for the renderer.
    const std::map<std::string, glm::vec4, std::less<>>& Values() const { return _values; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return _textures; }

private:
    std::string _shaderName;
    std::map<std::string, glm::vec4, std::less<>> _values;  // a float is stored in x
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace Engine
