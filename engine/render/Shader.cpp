/*
 * Holds the registry of named shaders, the global property values, and the compiling and linking
 * of GL programs. Registering stores only source text; Use builds the static or skinned variant
 * when its recorded context generation differs from the current one. Use also sets _inUse, which
 * Location and Uniforms read, so they answer for the variant last made current by this shader.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include "engine/base/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GraphicsContext.h"

namespace Engine {
namespace {

// The lambda runs once, on first access, so the built-ins are present before any Find or Register.
// Holding shaders by unique_ptr keeps their addresses fixed, and std::less<> lets Find search by
// string_view without making a string.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> registry = [] {
        std::map<std::string, std::unique_ptr<Shader>, std::less<>> r;
        for (auto& [name, definition] : BuiltinShaders::Definitions())
            r.emplace(name, std::make_unique<Shader>(name, definition));
        return r;
    }();
    return registry;
}

std::map<std::string, glm::vec4, std::less<>>& Globals() {
    static std::map<std::string, glm::vec4, std::less<>> globals;
    return globals;
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName) {
    GLuint id = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(id, sizeof(info), nullptr, info);
        Log::Error("Shader " + shaderName + ": " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " stage does not compile: " + info);
        glDeleteShader(id);
        return 0;
    }
    return id;
}

}  // namespace

Shader::Shader(std::string name, ShaderDefinition definition)
    : _name(std::move(name)), _definition(std::move(definition)) {}

Shader::~Shader() {
    // Programs of a dead context are already gone; deleting their ids could remove another program
    // in the current one.
    for (Program& p : _programs)
        if (p.id && GraphicsContext::IsLive(p.generation)) glDeleteProgram(p.id);
}

Shader* Shader::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

Shader* Shader::Register(std::string name, ShaderDefinition definition) {
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) {
        // Kept in place so pointers to it stay valid; the programs rebuild.
        Shader& s = *it->second;
        for (Program& p : s._programs) {
            if (p.id && GraphicsContext::IsLive(p.generation)) glDeleteProgram(p.id);
            // The reset also clears `failed`, so new source gets a fresh attempt. Generation 0 has
            // to differ from every live generation, or Use would not rebuild.
            p = Program{};
        }
        // Its uniform list was just emptied; with null, Location answers -1 until the next Use.
        s._inUse = nullptr;
        s._definition = std::move(definition);
        return &s;
    }
    // The name is copied here and moved only into the map key below; moving it first would leave
    // the shader nameless.
    auto shader = std::make_unique<Shader>(name, std::move(definition));
    Shader* raw = shader.get();
    r.emplace(std::move(name), std::move(shader));
    return raw;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, shader] : Registry()) names.push_back(name);
    return names;
}

void Shader::SetGlobalVector(const std::string& name, glm::vec4 value) {
    Globals()[name] = value;
}
void Shader::SetGlobalColor(const std::string& name, Color c) {
    Globals()[name] = {c.r, c.g, c.b, c.a};
}
void Shader::SetGlobalFloat(const std::string& name, float value) {
    // A float sits in x with the rest zero: 0.5 is stored as (0.5, 0, 0, 0).
    Globals()[name] = glm::vec4(value, 0, 0, 0);
}
glm::vec4 Shader::GetGlobalVector(const std::string& name) {
    // Uses find because operator[] would insert a zero entry, which GlobalValues would then show
    // as a property that was set.
    auto it = Globals().find(name);
    return it == Globals().end() ? glm::vec4(0.0f) : it->second;
}
const std::map<std::string, glm::vec4, std::less<>>& Shader::GlobalValues() {
    return Globals();
}
void Shader::ClearGlobals() {
    Globals().clear();
}

bool Shader::Build(Program& program, bool skinned) {
    program = Program{};
    // Stamped before compiling, so a failed build carries the current generation too. Use then
    // sees `failed` and does not compile and log again on every draw.
    program.generation = GraphicsContext::Current();
    // GLSL wants #version ahead of all other code, so the header precedes the prelude. SKINNED
    // reaches both stages.
    const std::string header = std::string("#version 330 core\n") + (skinned ? "#define SKINNED\n" : "");
    GLuint vs =
        Compile(GL_VERTEX_SHADER, header + BuiltinShaders::VertexPrelude() + _definition.vertexSource, _name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + _definition.fragmentSource, _name);
    if (!vs || !fs) {
        // One stage may have compiled although the other did not, and it still has to be released.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        program.failed = true;
        return false;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // GL only marks attached shaders for deletion; they go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(id, sizeof(info), nullptr, info);
        Log::Error("Shader " + _name + ": does not link: " + info);
        glDeleteProgram(id);
        program.failed = true;
        return false;
    }
    program.id = id;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        Uniform u;
        u.name = name;
        // GL reports an array as "name[0]". It is stored as "name", which also yields the location
        // of element 0.
        if (auto bracket = u.name.find('['); bracket != std::string::npos) u.name.resize(bracket);
        u.location = glGetUniformLocation(id, u.name.c_str());
        if (u.location < 0) continue;  // members of uniform blocks
        u.type = type;
        u.size = size;
        program.uniforms.push_back(std::move(u));
    }
    // The bone block reads from binding point 0, so the bone buffer must be bound there. A program
    // without the block gives GL_INVALID_INDEX and is left alone.
    if (GLuint block = glGetUniformBlockIndex(id, "tarn_Bones"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(id, block, 0);
    return true;
}

bool Shader::Use(bool skinned) {
    if (!GraphicsContext::IsLive(GraphicsContext::Current())) return false;
    Program& p = _programs[skinned ? 1 : 0];
    // Compares generations and not ids, because a failed build also has id 0 and must not be
    // repeated in the same context.
    if (p.generation != GraphicsContext::Current()) Build(p, skinned);
    if (p.failed || !p.id) return false;
    glUseProgram(p.id);
    _inUse = &p;
    return true;
}

// GL ignores uniform writes to location -1, so a caller can set a uniform this variant lacks.
int Shader::Location(std::string_view name) const {
    if (!_inUse) return -1;
    for (const Uniform& u : _inUse->uniforms)
        if (u.name == name) return u.location;
    return -1;
}

const std::vector<Shader::Uniform>& Shader::Uniforms() const {
    static const std::vector<Uniform> none;
    return _inUse ? _inUse->uniforms : none;
}

}  // namespace Engine
