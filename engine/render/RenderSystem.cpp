/*
 * Owns the window and the GL objects shared by all draws, and turns the scene's cameras,
 * renderers, particles and debug shapes into GL calls. DrawFrame gathers lights once, then runs
 * DrawCamera for each camera, which sorts the renderers and hands them on to the draw methods.
 * Each of those follows one order: set _shader, call Use, apply the frame uniforms, apply the
 * material, draw. The uniform calls act on the program in use, so that order must hold. Blend and
 * depth-write state is left behind by each material, and DrawCamera resets it at its end.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VertexLayout.h"

namespace Engine {
namespace {
// Set only once Create has succeeded, and cleared by the destructor; it does not own the system.
RenderSystem* g_current = nullptr;

// The attribute pointers set in Create rely on this layout: position at byte 0, colour at byte 12,
// stride 28. Padding or a new field would shift what the GPU reads.
static_assert(sizeof(DebugLineBatch::Vertex) == 7 * sizeof(float), "stream vertices are packed floats");

// Sets the full blend and depth-write state on each call, so nothing leaks from the previous
// material. For a source of 0.8 with alpha 0.5 over 0.4, AlphaBlend gives 0.6 and Additive 0.8.
void ApplyBlend(const ShaderDefinition& d) {
    switch (d.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::AlphaBlend:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
    }
    // Depth writes are independent of the blend mode. The mask also governs glClear, which is why
    // every depth clear in DrawFrame and DrawCamera turns it on first.
    glDepthMask(d.depthWrite ? GL_TRUE : GL_FALSE);
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D;
}

// Material values are all held as vec4 and narrowed to the uniform's declared type here; unused
// components are ignored, and an int takes x cut towards zero, so 2.9 becomes 2.
void Upload(const Shader::Uniform& u, const glm::vec4& v) {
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
            break;  // matrices and the like are not material properties
    }
}
}  // namespace

// Every failure returns before g_current is set, so a later call can try again. The window must
// come first, because the GL calls below need its context.
std::unique_ptr<RenderSystem> RenderSystem::Create(const WindowSettings& settings) {
    if (Application::isBatchMode()) {
        Log::Info("RenderSystem: batchmode, nothing is rendered");
        return nullptr;
    }
    if (g_current) {
        Log::Error("RenderSystem: one is already running");
        return nullptr;
    }
    RegisterRenderComponentTypes();
    auto window = Window::Create(settings);
    if (!window) return nullptr;
    std::unique_ptr<RenderSystem> system(new RenderSystem());
    system->_window = std::move(window);
    system->_white = std::make_shared<Texture2D>(1, 1, Color::white());
    system->_clear = std::make_shared<Texture2D>(1, 1, Color::clear());
    system->_particleMaterial = std::make_shared<Material>("Particles");
    system->_debugMaterial = std::make_shared<Material>("DebugLines");

    glGenBuffers(1, &system->_boneBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, system->_boneBuffer);
    // Reserves room for kMaxBones matrices without filling them; DrawRenderer overwrites the front
    // part for each skinned mesh, so a bone list may not be longer than that.
    glBufferData(GL_UNIFORM_BUFFER, SkinnedMesh::kMaxBones * sizeof(glm::mat4), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, system->_boneBuffer);
    glGenVertexArrays(1, &system->_streamVao);
    glGenBuffers(1, &system->_streamBuffer);
    // The vertex array records both the attribute layout and the buffer bound at each pointer
    // call, so DrawStream only has to bind it and refill the buffer.
    glBindVertexArray(system->_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, system->_streamBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(DebugLineBatch::Vertex));
    glEnableVertexAttribArray(VertexLayout::kPosition);
    glVertexAttribPointer(VertexLayout::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(VertexLayout::kColor);
    glVertexAttribPointer(VertexLayout::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);

    glEnable(GL_DEPTH_TEST);
    // With LEQUAL a later pass at exactly the same depth still draws, such as a second material
    // over the same triangles.
    glDepthFunc(GL_LEQUAL);
    // Meshes come from several sources with either winding, and our view
    // mirrors z; drawing both sides is simpler than keeping one convention.
    glDisable(GL_CULL_FACE);

    g_current = system.get();
    if (Application* app = Application::Current()) {
        // The application gets a raw pointer while the caller owns the system; the destructor
        // takes it back out.
        app->AddSystem(system.get());
        system->_application = app;
    }
    return system;
}

RenderSystem::~RenderSystem() {
    // The remembered application is used only while it is still the current one, as it may have
    // been destroyed before this system.
    if (_application && Application::Current() == _application) _application->RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
    ScreenCapture::DropPending();
    // Deleting GL names needs a live context; without one they are simply left.
    if (GraphicsContext::IsLive(GraphicsContext::Current())) {
        if (_boneBuffer) glDeleteBuffers(1, &_boneBuffer);
        if (_streamBuffer) glDeleteBuffers(1, &_streamBuffer);
        if (_streamVao) glDeleteVertexArrays(1, &_streamVao);
    }
    // Our textures and materials go before the window's context does.
    _white.reset();
    _clear.reset();
    _particleMaterial.reset();
    _debugMaterial.reset();
    _window.reset();
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

void RenderSystem::OnFrameStart() {
    if (_window->PollEvents(_eventHandler)) {
        Log::Info("RenderSystem: the window was closed");
        Application::Quit(0);
    }
}

void RenderSystem::OnRender() {
    DrawFrame();
    Present();
}

void RenderSystem::Present() {
    // Screenshots are completed before the swap, because the back buffer's content is undefined
    // after it.
    ScreenCapture::CompletePending();
    _window->Swap();
}

void RenderSystem::GatherLights() {
    std::vector<Light*> lights = Light::ActiveLights();
    // Works on a copy, so the order of the active list is untouched. The stable sort keeps equally
    // bright lights in list order, so the choice does not flicker between frames.
    std::stable_sort(lights.begin(), lights.end(),
                     [](Light* a, Light* b) { return a->intensity > b->intensity; });
    // Slots past _lightCount keep old values and are still uploaded; the count is what tells the
    // shader where to stop.
    _lightCount = std::min<int>(static_cast<int>(lights.size()), Light::kMaxLights);
    for (int i = 0; i < _lightCount; ++i) {
        const Light& l = *lights[static_cast<std::size_t>(i)];
        const Transform* t = l.GetTransform();
        // The w component tells the two kinds apart: 0 marks a direction, 1 a point in space.
        _lightPosition[i] = l.type == LightType::Directional ? glm::vec4(t->Forward(), 0.0f)
                                                             : glm::vec4(t->GetPosition(), 1.0f);
        // Intensity is folded into the colour, so (1, 0.5, 0) at intensity 2 is stored as (2, 1,
        // 0, 2).
        _lightColor[i] = glm::vec4(l.color.r, l.color.g, l.color.b, 1.0f) * l.intensity;
        _lightRange[i] = l.range;
    }
}

void RenderSystem::DrawFrame() {
    // Statistics start over here only, so draws made through RenderCamera between frames add to
    // the last frame's numbers.
    _stats = {};
    if (_debugSource) _debugSource(_debug);
    GatherLights();

    std::vector<Camera*> cameras = Camera::ActiveCameras();
    bool windowCleared = false;
    for (Camera* camera : cameras) {
        const bool toWindow = camera->targetTexture == nullptr;
        if (toWindow && !windowCleared && camera->clearFlags != CameraClearFlags::SolidColor) {
            // The first window camera keeps nothing of the last frame (its
            // back buffer is undefined after the swap).
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glClearColor(0, 0, 0, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        // Set for a SolidColor camera too, since DrawCamera clears for it. Later window cameras
        // then draw over the picture according to their own clear flags.
        if (toWindow) windowCleared = true;
        DrawCamera(*camera, toWindow);
        ++_stats.cameras;
    }
    // With no window camera the window is still blanked, so overlay passes do not land on
    // leftovers.
    if (!windowCleared) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _window->GetWidth(), _window->GetHeight());
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The copy lets a pass add or remove passes while the loop runs; such changes show from the
    // next frame, so a pass removed by an earlier one still runs this time.
    const auto passes = _overlayPasses;
    for (const auto& [id, pass] : passes) {
        // Target and viewport are set again for each pass, because the one before may have changed
        // them.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _window->GetWidth(), _window->GetHeight());
        pass();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Emptied only after all cameras, since every window camera draws the same batch.
    _debug.Clear();
}

bool RenderSystem::RenderCamera(Camera& camera) {
    // Binding here first is what lets a failure be reported, as DrawCamera returns nothing; it
    // binds the target again itself.
    if (camera.targetTexture && !camera.targetTexture->BindAsTarget()) return false;
    GatherLights();
    DrawCamera(camera, camera.targetTexture == nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

std::uint64_t RenderSystem::AddOverlayPass(std::function<void()> pass) {
    // Ids count up from 1 and are not reused, so 0 is never handed out. Removing an unknown id
    // does nothing.
    _overlayPasses.emplace_back(++_nextOverlayPass, std::move(pass));
    return _nextOverlayPass;
}

void RenderSystem::RemoveOverlayPass(std::uint64_t id) {
    std::erase_if(_overlayPasses, [id](const auto& p) { return p.first == id; });
}

void RenderSystem::DrawCamera(Camera& camera, bool toWindow) {
    if (toWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _window->GetWidth(), _window->GetHeight());
    } else if (!camera.targetTexture->BindAsTarget()) {
        return;
    }
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Vertices are multiplied from the right, so the view matrix applies first and the projection
    // second.
    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetViewMatrix();
    const glm::vec3 eye = camera.GetTransform()->GetPosition();

    std::vector<Renderer*> opaque, blended;
    std::vector<float> distance;
    for (Renderer* r : Renderer::ActiveRenderers()) {
        if (!r->IsActiveAndEnabled() || !camera.SeesLayer(r->GetGameObject()->GetLayer())) continue;
        const auto material = r->GetSharedMaterial();
        const Shader* shader = material ? material->GetShader() : nullptr;
        // One material decides the list for the whole renderer, though each slot still sets its
        // own blend state when drawn. A renderer without a material or shader counts as opaque and
        // is sorted there harmlessly.
        const bool isBlended = shader && shader->GetDefinition().blend != BlendMode::Opaque;
        (isBlended ? blended : opaque).push_back(r);
    }
    // Blending depends on what is already in the target, so the farthest goes first. Distance is
    // taken from the object's position, not per triangle, so large or interlocking objects can
    // still overlap in the wrong order.
    std::stable_sort(blended.begin(), blended.end(), [&eye](Renderer* a, Renderer* b) {
        return glm::distance(a->GetTransform()->GetPosition(), eye) >
               glm::distance(b->GetTransform()->GetPosition(), eye);
    });
    for (Renderer* r : opaque) DrawRenderer(*r, viewProjection);
    for (Renderer* r : blended) DrawRenderer(*r, viewProjection);
    // Particles follow the renderers so that they blend over the finished scene and are hidden by
    // the depth it wrote.
    DrawParticles(camera, viewProjection);
    if (toWindow) DrawDebug(viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Expects _shader to be in use already. A negative location means the shader lacks that uniform,
// so shaders may declare just the ones they need.
void RenderSystem::ApplyFrameUniforms(const glm::mat4& objectToWorld, const glm::mat4& viewProjection) {
    Shader& s = *_shader;
    if (int l = s.Location("tarn_ObjectToWorld"); l >= 0)
        glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(objectToWorld));
    if (int l = s.Location("tarn_MatrixVP"); l >= 0)
        glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (int l = s.Location("tarn_AmbientColor"); l >= 0) {
        const Color a = Light::GetAmbientColor();
        glUniform4f(l, a.r, a.g, a.b, a.a);
    }
    if (int l = s.Location("tarn_LightCount"); l >= 0) glUniform1i(l, _lightCount);
    if (int l = s.Location("tarn_LightPosition"); l >= 0)
        glUniform4fv(l, Light::kMaxLights, glm::value_ptr(_lightPosition[0]));
    if (int l = s.Location("tarn_LightColor"); l >= 0)
        glUniform4fv(l, Light::kMaxLights, glm::value_ptr(_lightColor[0]));
    if (int l = s.Location("tarn_LightRange"); l >= 0) glUniform1fv(l, Light::kMaxLights, _lightRange);
}

void RenderSystem::ApplyMaterial(const Material& material) {
    const ShaderDefinition& definition = _shader->GetDefinition();
    const auto& globals = Shader::GlobalValues();
    int unit = 0;
    for (const Shader::Uniform& u : _shader->Uniforms()) {
        // Only names starting with an underscore are material properties; the tarn_ ones belong to
        // ApplyFrameUniforms and must not be overwritten here.
        if (u.name.empty() || u.name[0] != '_') continue;
        if (IsSampler(u.type)) {
            const bool clear = std::find(definition.clearTextures.begin(), definition.clearTextures.end(),
                                         u.name) != definition.clearTextures.end();
            const std::shared_ptr<Texture2D>& fallback = clear ? _clear : _white;
            std::shared_ptr<Texture> texture = material.GetTexture(u.name);
            // The unit is selected before GetNativeTexture runs, because no bind is made here and
            // the texture has to end up on this unit. Units are handed out in uniform order from
            // 0.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            // A texture that cannot upload (no pixels) samples as unset.
            if (!texture || texture->GetNativeTexture() == 0) fallback->GetNativeTexture();
            glUniform1i(u.location, unit);
            ++unit;
            continue;
        }
        // The material's own value wins, then the global one, then the shader's default, and zero
        // last. Something is sent for every property because a program keeps its uniforms between
        // draws, and would otherwise show the previous material's value.
        glm::vec4 value(0.0f);
        if (auto m = material.Values().find(u.name); m != material.Values().end())
            value = m->second;
        else if (auto g = globals.find(u.name); g != globals.end())
            value = g->second;
        else if (auto d = definition.defaults.find(u.name); d != definition.defaults.end())
            value = d->second;
        Upload(u, value);
    }
    glActiveTexture(GL_TEXTURE0);
    ApplyBlend(definition);
}

void RenderSystem::DrawRenderer(Renderer& renderer, const glm::mat4& viewProjection) {
    std::shared_ptr<Mesh> mesh = renderer.GetDrawMesh();
    if (!mesh || mesh->GetVertexCount() == 0) return;
    bool skinned = false;
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(&renderer))
        skinned = s->ComputeSkinningMatrices(_boneScratch);
    // A skinned mesh gets the identity here, so its bone matrices have to carry the vertices all
    // the way to world space. When no matrices are computed, it is drawn rigidly at its transform.
    const glm::mat4 objectToWorld =
        skinned ? glm::mat4(1.0f) : renderer.GetTransform()->GetLocalToWorldMatrix();
    if (skinned) {
        glBindBuffer(GL_UNIFORM_BUFFER, _boneBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0,
                        static_cast<GLsizeiptr>(_boneScratch.size() * sizeof(glm::mat4)),
                        _boneScratch.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, _boneBuffer);
    }
    const auto& materials = renderer.GetSharedMaterials();
    // The slot number picks the sub-mesh, and a null material skips its slot without shifting the
    // rest. DrawSubMesh falls back to the last sub-mesh, so three materials on two sub-meshes draw
    // the second one twice, while one material leaves the second undrawn.
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        if (!materials[slot]) continue;
        _shader = materials[slot]->GetShader();
        if (!_shader || !_shader->Use(skinned)) continue;
        ApplyFrameUniforms(objectToWorld, viewProjection);
        ApplyMaterial(*materials[slot]);
        mesh->DrawSubMesh(slot);
        ++_stats.drawCalls;
    }
}

void RenderSystem::DrawStream(unsigned mode, const std::vector<DebugLineBatch::Vertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamBuffer);
    // Fresh storage on each call lets the driver keep the old data for draws still pending, so
    // several streams in one frame do not disturb each other.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DebugLineBatch::Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // Stream vertices carry only position and colour. These constants stand in for the other
    // attributes and are not part of the vertex array, so they are set before each draw.
    glVertexAttrib3f(VertexLayout::kNormal, 0, 1, 0);
    glVertexAttrib2f(VertexLayout::kUV, 0, 0);
    glVertexAttribI1ui(VertexLayout::kColorRegion, VertexLayout::kNoRegion);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    ++_stats.drawCalls;
}

void RenderSystem::DrawParticles(Camera& camera, const glm::mat4& viewProjection) {
    // The camera's axes span every quad, which turns all particles to face the view.
    const glm::vec3 right = camera.GetTransform()->Right();
    const glm::vec3 up = camera.GetTransform()->Up();
    for (ParticleSystem* system : ParticleSystem::ActiveSystems()) {
        if (!system->IsActiveAndEnabled() || !camera.SeesLayer(system->GetGameObject()->GetLayer())) continue;
        const auto& particles = system->GetParticles();
        if (particles.empty()) continue;
        _particleScratch.clear();
        for (const ParticleSystem::Particle& p : particles) {
            const float h = p.size * 0.5f;
            Color c = p.color;
            // At age 0.25 of a lifetime of 1, an alpha of 1 is drawn as 0.75.
            c.a *= 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);  // fade out over the life
            const glm::vec3 a = p.position + (-right - up) * h, b = p.position + (right - up) * h;
            const glm::vec3 d = p.position + (right + up) * h, e = p.position + (-right + up) * h;
            // Two triangles share the diagonal from a, lower left, to d, upper right. With size
            // 0.2 each corner lies 0.1 along both axes from the centre.
            for (const glm::vec3& v : {a, b, d, a, d, e}) _particleScratch.push_back({v, c});
        }
        _stats.particles += static_cast<int>(particles.size());
        const Material& material = system->material ? *system->material : *_particleMaterial;
        _shader = material.GetShader();
        if (!_shader || !_shader->Use(false)) continue;
        // The corners are already in world space, hence the identity matrix.
        ApplyFrameUniforms(glm::mat4(1.0f), viewProjection);
        ApplyMaterial(material);
        DrawStream(GL_TRIANGLES, _particleScratch);
    }
}

void RenderSystem::DrawDebug(const glm::mat4& viewProjection) {
    if (_debug.Empty()) return;
    _shader = _debugMaterial->GetShader();
    if (!_shader || !_shader->Use(false)) return;
    ApplyFrameUniforms(glm::mat4(1.0f), viewProjection);
    ApplyMaterial(*_debugMaterial);
    DrawStream(GL_TRIANGLES, _debug.Triangles());
    DrawStream(GL_LINES, _debug.Lines());
    // Counted once per window camera, so two of them double the number for the same batch.
    _stats.debugVertices += static_cast<int>(_debug.Lines().size() + _debug.Triangles().size());
}

}  // namespace Engine
