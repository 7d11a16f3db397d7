/*
 * Stores property values by name and looks the shader up by name at each use, so a material holds
 * no shader pointer and may name one that doesn't exist. Colours, floats and vectors share one
 * map, so setting a name again as another kind replaces all four components. Reads go from the set
 * value to the named shader's default, then to zero.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

Material::Material(std::string shaderName) : _shaderName(std::move(shaderName)) {
    SetName("Material");
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(_shaderName);
    copy->SetName(GetName());
    copy->_values = _values;
    copy->_textures = _textures;
    return copy;
}

Shader* Material::GetShader() const {
    if (Shader* s = Shader::Find(_shaderName)) return s;
    static std::set<std::string> warned;
    // The set is shared by all materials, so a second one with the same unknown name adds no
    // warning.
    if (warned.insert(_shaderName).second)
        Log::Warning("Material " + GetName() + ": no shader named \"" + _shaderName +
                     "\", drawing with Standard");
    return Shader::Find("Standard");
}

bool Material::HasProperty(std::string_view name) const {
    return _values.find(name) != _values.end() || _textures.find(name) != _textures.end();
}

void Material::SetColor(const std::string& name, Color c) {
    _values[name] = {c.r, c.g, c.b, c.a};
}
void Material::SetFloat(const std::string& name, float value) {
    _values[name] = glm::vec4(value, 0, 0, 0);
}
void Material::SetVector(const std::string& name, glm::vec4 value) {
    _values[name] = value;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (texture)
        _textures[name] = std::move(texture);
    else
        _textures.erase(name);
}

glm::vec4 Material::GetVector(std::string_view name) const {
    if (auto it = _values.find(name); it != _values.end()) return it->second;
    // Only the named shader is asked, not the Standard fallback of GetShader; with an unknown name
    // an unset value reads zero.
    if (const Shader* s = Shader::Find(_shaderName)) {
        const auto& defaults = s->GetDefinition().defaults;
        if (auto d = defaults.find(std::string(name)); d != defaults.end()) return d->second;
    }
    return glm::vec4(0.0f);
}

Color Material::GetColor(std::string_view name) const {
    const glm::vec4 v = GetVector(name);
    // A colour explicitly set to all zeros is returned as set; an unset one that comes out as zero
    // turns into Color::black().
    if (!HasProperty(name) && v == glm::vec4(0.0f)) return Color::black();
    return {v.x, v.y, v.z, v.w};
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

}  // namespace Engine
