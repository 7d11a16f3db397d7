#pragma once
// The least particle effect that serves the game's confetti, trails and
// impacts: coloured square particles facing the camera, emitted from the
// object's position at a rate and in bursts, moving in world space under
// optional gravity and fading out over their life.
//
// It simulates in Update on scaled time, so a paused game freezes it. Its
// random numbers come from its own generator, never the game's shared one,
// so an effect cannot change how a seeded match plays.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"

namespace Engine {

class Material;

class ParticleSystem final : public Behaviour {
public:
    struct Particle {
        glm::vec3 position{0.0f};  // world space
        glm::vec3 velocity{0.0f};  // units per second
        float age = 0.0f;          // seconds lived
        float lifetime = 1.0f;     // seconds
        float size = 0.1f;         // edge length, world units
        Color color;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;       // seconds of emission per loop
    float emissionRate = 10.0f;  // particles per second while emitting
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times 9.81 downwards
    float shapeRadius = 0.0f;      // particles start within this sphere
    int maxParticles = 1000;

    static void DescribeFields(auto& t) {
        t.Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("looping", &ParticleSystem::looping)
            .Field("duration", &ParticleSystem::duration)
            .Field("emissionRate", &ParticleSystem::emissionRate)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("gravityModifier", &ParticleSystem::gravityModifier)
            .Field("shapeRadius", &ParticleSystem::shapeRadius)
            .Field("maxParticles", &ParticleSystem::maxParticles);
    }

    ParticleSystem();

    void Play();
    // Stops emitting; living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits `count` particles at once (also while stopped).
    void Emit(int count);
    // Advances the simulation (Update calls it with the frame's scaled time).
    void Simulate(float seconds);

    bool IsEmitting() const { return _emitting; }
    // Emitting or still showing particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    const std::vector<Particle>& GetParticles() const { return _particles; }

    // Null: the built-in "Particles" material.
    std::shared_ptr<Material> material;

    static const std::vector<ParticleSystem*>& ActiveSystems();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _emitting = false;
    float _emissionTime = 0.0f;  // seconds since Play (within the loop)
    float _toEmit = 0.0f;        // fraction of a particle carried to the next step
};

}  // namespace Engine
