// Skeletal animation per frame: a team's worth of animators on a 24-bone
// humanoid, each cross-fading locomotion clips with a masked upper layer,
// bound to bone objects (the match) or to pose buffers (views), plus the
// skin matrices a renderer reads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"

namespace {

using namespace Engine;

constexpr int kBones = 24;

// Builds the shared skeleton in index order, because a bone can only name a parent that has
// already been added.
std::shared_ptr<Skeleton> Humanoid() {
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->AddBone("Bone0", -1, {});
    // A spine chain with limbs hanging off it, parents first.
    for (int i = 1; i < kBones; ++i) {
        // Bones 0 to 5 form the chain, and the rest hang off bones 1 to 5 in turn: bone 6 goes on
        // 2, bone 7 on 3, bone 10 on 1. The parent index is always below i.
        const int parent = i < 6 ? i - 1 : (i % 5) + 1;
        skeleton->AddBone("Bone" + std::to_string(i), parent, BonePose{{0.0f, 0.2f, 0.0f}});
    }
    return skeleton;
}

// Makes a clip with keys on every bone. The key count is length times 30 in each call here, as in
// 0.7 s with 21 keys.
std::shared_ptr<AnimationClip> Cycle(const std::string& name, float length, int keys, float amplitude) {
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    for (int b = 0; b < kBones; ++b) {
        BoneTrack track;
        track.bone = "Bone" + std::to_string(b);
        // Runs to keys inclusive, so the last key lies at the clip's full length. The sine has
        // then made one whole turn and the pose matches the first, so the cycle closes without a
        // jump.
        for (int k = 0; k <= keys; ++k) {
            const float t = length * static_cast<float>(k) / static_cast<float>(keys);
            const float angle =
                amplitude * std::sin(6.2831853f * static_cast<float>(k) / static_cast<float>(keys) + b);
            track.rotationKeys.push_back({t, glm::angleAxis(angle, glm::vec3(1, 0, 0))});
            // Only the root bone gets position keys: a small bob around a height of 0.9 and a
            // steady move forward along z.
            if (b == 0) track.positionKeys.push_back({t, {0.0f, 0.9f + 0.05f * angle, t}});
        }
        clip->AddTrack(std::move(track));
    }
    clip->SetInPlace(true);
    clip->AddEvent("FootL", length * 0.25f);
    clip->AddEvent("FootR", length * 0.75f);
    return clip;
}

void BM_AnimateTeam(benchmark::State& state) {
    const bool boneObjects = state.range(1) != 0;
    // Keeps lower log levels off the console during the run. The level is set back at the end of
    // the function.
    Log::SetConsoleLevel(LogType::Error);
    ApplicationSettings settings;
    settings.firstScene = -1;
    Application app(settings);
    // Declared after the application it points to, so it is destroyed before it.
    AnimationSystem system(&app);
    SceneManager::CreateScene("Bench");
    app.Startup();

    auto skeleton = Humanoid();
    auto walk = Cycle("Walk", 1.0f, 30, 0.4f);
    auto run = Cycle("Run", 0.7f, 21, 0.6f);
    auto wave = Cycle("Wave", 1.5f, 45, 0.8f);
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = GameObject::Create("Pawn");
        if (boneObjects) {
            std::vector<Transform*> bones;
            for (int b = 0; b < kBones; ++b) {
                // Parents come first in the skeleton, so bones[parent] already exists when a child
                // is created. The root bone hangs off the pawn itself.
                const int parent = b == 0 ? -1 : skeleton->GetBone(b).parent;
                bones.push_back(GameObject::Create(
                                    "Bone" + std::to_string(b),
                                    parent < 0 ? go->GetTransform() : bones[static_cast<std::size_t>(parent)])
                                    ->GetTransform());
            }
        }
        auto* animator = go->AddComponent<Animator>();
        // Comes after the bone objects are made, so they are in place under the pawn when the
        // skeleton is bound to transforms.
        animator->SetSkeleton(skeleton,
                              boneObjects ? AnimatorBinding::Transforms : AnimatorBinding::PoseBuffer);
        animator->SetLayerMask(Animator::kUpperLayer, {{"Bone3"}});
        animator->SetLayerWeight(Animator::kUpperLayer, 0.5f);
        animator->Play(walk);
        animator->Play(wave, Animator::kUpperLayer);
        // An empty listener gives the clips' foot events a receiver without adding work of its own
        // to the timing.
        animator->SetEventListener([](const AnimationEvent&, AnimationState&) {});
        animators.push_back(animator);
    }
    // Frames count from 1, so the first change comes at frame 30 and goes to run, and frame 60
    // goes back to walk.
    std::int64_t frame = 0;
    for (auto _ : state) {
        // Every pawn changes gait twice a second, so fades are always running.
        if (++frame % 30 == 0)
            for (Animator* a : animators) a->CrossFade(frame % 60 == 0 ? walk : run, 0.25f);
        system.StepAnimators();
        for (Animator* a : animators) {
            a->UpdateSkinMatrices();
            // Keeps the compiler from dropping matrices that nothing else reads.
            benchmark::DoNotOptimize(a->GetSkinMatrices().data());
        }
    }
    // Counts one item per animator and frame, so the reported rate can be compared between team
    // sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Log::SetConsoleLevel(LogType::Info);
}
// The two runs with 22 animators differ only in the binding, which shows what the bone objects
// cost. The run with 200 shows how that binding scales.
BENCHMARK(BM_AnimateTeam)
    ->ArgNames({"animators", "boneObjects"})
    ->Args({22, 1})
    ->Args({22, 0})
    ->Args({200, 1});

void BM_SampleTrack(benchmark::State& state) {
    auto clip = Cycle("Walk", 1.0f, 30, 0.4f);
    // Track 0 is the root bone, the only one with both rotation and position keys. The reference
    // is valid as long as clip lives.
    const BoneTrack& track = clip->GetTracks()[0];
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.0167f;
        // Wraps by subtracting the clip's length of 1 s instead of resetting to 0, so later passes
        // fall at slightly different times between the keys.
        if (t > 1.0f) t -= 1.0f;
        benchmark::DoNotOptimize(track.Sample(t, {}));
    }
}
BENCHMARK(BM_SampleTrack);

}  // namespace
