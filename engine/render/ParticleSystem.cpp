/*
 * Keeps a list of particles per system and steps it forward in time, while a file-wide list tracks
 * the enabled systems for the renderer. Update passes the frame time to Simulate, which turns it
 * into a whole number of births, hands that to Emit, then moves and removes particles. Play and
 * Stop only switch and reset the emission state that Simulate reads.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"

namespace Engine {
namespace {
std::vector<ParticleSystem*>& Enabled() {
    static std::vector<ParticleSystem*> enabled;
    return enabled;
}
}  // namespace

// The fixed seed makes every system draw the same random sequence from its construction on.
ParticleSystem::ParticleSystem() : _random(0x7a17u) {}

const std::vector<ParticleSystem*>& ParticleSystem::ActiveSystems() {
    return Enabled();
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    auto& e = Enabled();
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void ParticleSystem::OnDisable() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Time::deltaTime()));
}

// Restarts the emission clock and drops the carried fraction; particles already alive stay.
void ParticleSystem::Play() {
    _emitting = true;
    _emissionTime = 0.0f;
    _toEmit = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const glm::vec3 origin = GetTransform() ? GetTransform()->GetPosition() : glm::vec3(0.0f);
    // Births beyond maxParticles are dropped, not postponed, since Simulate has already taken them
    // off _toEmit.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        glm::vec3 dir;
        // Points outside the unit sphere are redrawn so directions do not crowd towards the cube's
        // corners, and near-zero ones because normalize would divide by almost nothing.
        do {
            dir = {unit(_random), unit(_random), unit(_random)};
        } while (glm::dot(dir, dir) > 1.0f || glm::dot(dir, dir) < 1e-6f);
        dir = glm::normalize(dir);
        Particle p;
        p.position = origin + dir * shapeRadius * std::abs(unit(_random));
        p.velocity = dir * startSpeed;
        // The floor keeps age / lifetime finite when the renderer computes the fade.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    if (_emitting) {
        float emitSeconds = seconds;
        if (!looping) {
            // A one-shot effect emits only for the time left: with duration 5, clock 4.5 and a
            // step of 1, half a second counts, giving 5 particles at rate 10.
            emitSeconds = std::max(0.0f, std::min(seconds, duration - _emissionTime));
            if (_emissionTime + seconds >= duration) _emitting = false;
        }
        _emissionTime += seconds;
        if (looping && duration > 0.0f) _emissionTime = std::fmod(_emissionTime, duration);
        _toEmit += emissionRate * emitSeconds;
        // The fraction carries over, so at rate 10 steps of 0.125 s emit 1, 1, 1 and then 2.
        const int whole = static_cast<int>(_toEmit);
        _toEmit -= static_cast<float>(whole);
        Emit(whole);
    }
    const glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    for (Particle& p : _particles) {
        p.age += seconds;
        // Velocity changes before position, so a step already moves with its own gravity; newborn
        // particles take the full step too.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
}

}  // namespace Engine
