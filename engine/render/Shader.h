#pragma once
// Shaders by name. A material names its shader ("Standard", "Unlit",
// "Skinned", "DebugLines", "Particles", "ForceField" are built in; the game
// may register more); the program is compiled on first use in a live context,
// once as it is and once with SKINNED defined for skinned meshes.
//
// Uniform naming: names starting with "_" are material properties
// ("_Color", "_MainTex", "_Detail1" ...), filled per draw from the material,
// then from the global properties, then from the shader's defaults (so a
// property one material set never leaks into the next draw). Names starting
// with "tarn_" are set by the renderer (matrices, lights, time).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/kernel/Color.h"

namespace Engine {

enum class BlendMode { Opaque, AlphaBlend, Additive };

// What a shader is made from.
struct ShaderDefinition {
    std::string vertexSource;    // GLSL 330 core without the #version line
    std::string fragmentSource;  // same
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    std::map<std::string, glm::vec4> defaults;  // values of properties no material sets; others read 0
    // Samplers that read transparent black when unset; all others read white.
    std::vector<std::string> clearTextures;
};

class Shader {
public:
    // A uniform of the linked program.
    struct Uniform {
        std::string name;  // without "[0]" for arrays
        int location = -1;
        unsigned type = 0;  // GL type enum
        int size = 1;       // array length
    };

    // Registered shader by name, or null. The built-ins exist from the start.
    static Shader* Find(std::string_view name);
    // Adds or replaces a shader (a replaced one recompiles on next use).
    static Shader* Register(std::string name, ShaderDefinition definition);
    static std::vector<std::string> Names();

    // Global properties: read by every shader that has the uniform and whose
    // material does not set it.
    static void SetGlobalVector(const std::string& name, glm::vec4 value);
    static void SetGlobalColor(const std::string& name, Color value);
    static void SetGlobalFloat(const std::string& name, float value);
    // Zero when never set.
    static glm::vec4 GetGlobalVector(const std::string& name);
    static const std::map<std::string, glm::vec4, std::less<>>& GlobalValues();
    static void ClearGlobals();

    const std::string& GetName() const { return _name; }
    const ShaderDefinition& GetDefinition() const { return _definition; }

    // --- renderer side (live context only) ---
    // Makes the program current, compiling it first. False (logged once)
    // when it does not compile.
    bool Use(bool skinned);
    int Location(std::string_view name) const;     // of the program in use; -1 when absent
    const std::vector<Uniform>& Uniforms() const;  // of the program in use

    Shader(std::string name, ShaderDefinition definition);
    ~Shader();

private:
    struct Program {
        std::uint32_t id = 0;
        std::uint64_t generation = 0;
        bool failed = false;  // compile or link failed in this generation
        std::vector<Uniform> uniforms;
    };
    bool Build(Program& program, bool skinned);

    std::string _name;
    ShaderDefinition _definition;
    Program _programs[2];  // [0] static, [1] skinned
    Program* _inUse = nullptr;
};

}  // namespace Engine
