/*
 * Submits a prepared draw list to OpenGL. Draw uploads the vertices and indices once, then walks
 * the layers; each layer sets its target, viewport and projection, and its commands run in list
 * order because blending and stencil nesting depend on it. The buffers belong to one context
 * generation and are made again when that generation is no longer live. Draw ends by setting the
 * GL state it changed to fixed values rather than to what it found.
 */
#include "engine/ui/UIRenderer.h"

#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GraphicsContext.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VertexLayout.h"
#include "engine/ui/UIBatch.h"

namespace Engine::UI {
namespace {

// Values are stored as vec4, so the uniform's type decides how many components are sent. An int
// takes x truncated toward zero (2.7 becomes 2), and types not listed are left as they are.
void UploadValue(const Shader::Uniform& u, const glm::vec4& v) {
    switch (u.type) {
        case GL_FLOAT:
            glUniform1f(u.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(u.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(u.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
            glUniform1i(u.location, static_cast<GLint>(v.x));
            break;
        default:
            break;
    }
}

// Commands draw only where the stencil equals stencilRef, which is what nests masks. With ref 1,
// Push raises covered pixels from 1 to 2, content with ref 2 then draws only there, and Pop with
// ref 2 brings them back to 1. The remaining operations test without changing the stencil, except
// Invert, which flips the bits.
void ApplyStencil(const UIDrawState& s) {
    if (s.stencil == StencilOp::Off) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_EQUAL, s.stencilRef, 0xFF);
    switch (s.stencil) {
        case StencilOp::Push:
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case StencilOp::Pop:
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
        case StencilOp::Invert:
            glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
            break;
        default:
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
    }
}

}  // namespace

UIRenderer::UIRenderer() : _white(std::make_shared<Texture2D>(1, 1, Color::white())) {}

// The GL names mean something only in the context that made them. Once that context is gone they
// are simply dropped, since the same numbers could name objects of a newer context.
UIRenderer::~UIRenderer() {
    if (GraphicsContext::IsLive(_generation)) {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
        glDeleteVertexArrays(1, &_vao);
    }
}

// Returns false without a live context, and otherwise makes sure the buffers belong to one. The
// vertex layout is recorded only when they are created, so a change to UIVertex must be matched
// here.
bool UIRenderer::EnsureBuffers() {
    if (!GraphicsContext::IsLive(GraphicsContext::Current())) return false;
    if (GraphicsContext::IsLive(_generation)) return true;
    _generation = GraphicsContext::Current();
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array object remembers this binding, so it has to be made while the object is
    // bound. The array buffer is remembered per attribute instead, by the glVertexAttribPointer
    // calls below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
    glEnableVertexAttribArray(VertexLayout::kPosition);
    glVertexAttribPointer(VertexLayout::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(VertexLayout::kUV);
    glVertexAttribPointer(VertexLayout::kUV, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(VertexLayout::kColor);
    glVertexAttribPointer(VertexLayout::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UIVertex, color)));
    glBindVertexArray(0);
    return true;
}

void UIRenderer::Draw(const UIDrawList& list) {
    // Cleared before the early return, so an empty list reports zero draw calls rather than the
    // previous frame's.
    _stats = {};
    if (list.indices.empty() || !EnsureBuffers()) return;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UIVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    // The vertex array has no arrays for these two attributes, so shaders read the constants set
    // here. Constants are context state, not part of the vertex array, and so are set on each
    // Draw.
    glVertexAttrib3f(VertexLayout::kNormal, 0, 0, -1);
    glVertexAttribI1ui(VertexLayout::kColorRegion, VertexLayout::kNoRegion);
    _stats.vertices = static_cast<int>(list.vertices.size());

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it accumulates as coverage in a render texture: 0.5 over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const UILayerBatch& layer : list.layers) {
        if (layer.commandCount == 0) continue;
        if (layer.target) {
            // A target that cannot be bound costs only its own layer; the others still draw.
            if (!layer.target->BindAsTarget()) continue;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glViewport(0, 0, layer.targetSize.x, layer.targetSize.y);
        // glClear obeys the stencil write mask, so the mask is opened first.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        // Maps target pixels to clip space with the origin at the lower left: in a target 1280
        // wide, x = 640 lands on 0.
        const glm::mat4 projection =
            glm::ortho(0.0f, static_cast<float>(layer.targetSize.x), 0.0f, static_cast<float>(layer.targetSize.y),
                       -10000.0f, 10000.0f);
        // Reset for each layer, because a shader used in the previous layer still holds that
        // layer's projection.
        const Shader* current = nullptr;
        for (std::uint32_t i = layer.firstCommand; i < layer.firstCommand + layer.commandCount; ++i) {
            const UIDrawCommand& cmd = list.commands[i];
            Material* material = cmd.state.material;
            Shader* shader = material ? material->GetShader() : nullptr;
            // A command without a usable shader is skipped and not counted as a draw call.
            if (!shader || !shader->Use(false)) continue;
            if (shader != current) {
                if (int l = shader->Location("tarn_MatrixVP"); l >= 0)
                    glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(projection));
                if (int l = shader->Location("tarn_ObjectToWorld"); l >= 0)
                    glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
                current = shader;
            }
            const ShaderDefinition& definition = shader->GetDefinition();
            int unit = 0;
            for (const Shader::Uniform& u : shader->Uniforms()) {
                // Only names with a leading underscore are filled from the material; the matrices
                // above are set by name.
                if (u.name.empty() || u.name[0] != '_') continue;
                if (u.type == GL_SAMPLER_2D) {
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                    // _MainTex comes from the command, so one material can serve many sprites;
                    // other samplers come from the material.
                    Texture* texture = u.name == "_MainTex" ? cmd.state.texture : material->GetTexture(u.name).get();
                    if (!texture || texture->GetNativeTexture() == 0) _white->GetNativeTexture();
                    else glBindTexture(GL_TEXTURE_2D, texture->GetNativeTexture());
                    glUniform1i(u.location, unit);
                    ++unit;
                    continue;
                }
                // The first source that has the name wins: the material, then the global values,
                // then the shader's defaults. A name found nowhere is sent as zero.
                glm::vec4 value(0.0f);
                if (auto m = material->Values().find(u.name); m != material->Values().end())
                    value = m->second;
                else if (auto g = Shader::GlobalValues().find(u.name); g != Shader::GlobalValues().end())
                    value = g->second;
                else if (auto d = definition.defaults.find(u.name); d != definition.defaults.end())
                    value = d->second;
                UploadValue(u, value);
            }
            glActiveTexture(GL_TEXTURE0);
            ApplyStencil(cmd.state);
            const GLboolean write = cmd.state.colorWrite ? GL_TRUE : GL_FALSE;
            glColorMask(write, write, write, write);
            if (cmd.state.clip) {
                glEnable(GL_SCISSOR_TEST);
                const Rect& r = cmd.state.clipRect;
                // The origin is truncated and the size rounded to the nearest pixel: x = 10.7
                // becomes 10, and a width of 99.6 becomes 100.
                glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width + 0.5f),
                          static_cast<GLsizei>(r.height + 0.5f));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // The last argument is a byte offset into the index buffer, so firstIndex 6 becomes
            // 24. Indices count from the start of the shared vertex buffer, not from the command's
            // first vertex.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(cmd.firstIndex) * sizeof(std::uint32_t)));
            ++_stats.drawCalls;
        }
    }
    // The colour mask also limits glClear, so leaving it off after a mask command would stop later
    // colour clears.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine::UI
