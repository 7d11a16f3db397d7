// The influence map of a full match: eight pawns, their eight move targets
// and the ball spread over the packaged 15 x 11 grid of 2.5 m cells. One
// iteration moves every influencer a step, as play does, then repaints (a
// match repaints every second frame; this is the cost of one repaint), and
// the queries a move action makes each physics step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Transform.h"
#include "match/influence/InfluenceMap.h"
#include "match/influence/Influencer.h"

namespace {

using namespace Engine;
using TARN::CommonAI::EInfluenceType;
using TARN::CommonAI::InfluenceMap;
using TARN::CommonAI::Influencer;

struct MatchMap {
    std::vector<Influencer*> influencers;
    InfluenceMap* map = nullptr;
};

Influencer* Add(InfluenceMap& map, EInfluenceType type, float power, float distance) {
    auto* influencer = GameObject::Create("Influencer")->AddComponent<Influencer>();
    influencer->influenceType = type;
    influencer->influencePower = power;
    influencer->influenceDistance = distance;
    influencer->Register(map);
    return influencer;
}

// The packaged grid and influencer strengths.
MatchMap MakeMatchMap() {
    MatchMap m;
    m.map = GameObject::Create("InfluenceMap")->AddComponent<InfluenceMap>();
    m.map->cellSize = 2.5f;
    m.map->gridSize = {15, 11};
    m.map->InitializeGrid({-21.45f, 0.0f, 0.0f}, {21.45f, 0.0f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        const EInfluenceType side = i < 4 ? EInfluenceType::TeamA : EInfluenceType::TeamB;
        m.influencers.push_back(Add(*m.map, side, 1.0f, 4.0f));  // the pawn
        m.influencers.push_back(Add(*m.map, side, 0.5f, 3.0f));  // its move target
    }
    m.influencers.push_back(Add(*m.map, EInfluenceType::Ball, 1.0f, 4.0f));
    return m;
}

// Everyone on a slow loop around the pitch, 0.02 s of play per call.
void Step(MatchMap& m, int step) {
    const float t = static_cast<float>(step) * 0.02f;
    for (std::size_t i = 0; i < m.influencers.size(); ++i) {
        const float phase = static_cast<float>(i) * 0.7f;
        m.influencers[i]->GetTransform()->SetPosition(
            {18.0f * std::sin(0.3f * t + phase), 0.0f, 12.0f * std::cos(0.2f * t + phase)});
    }
}

// A headless application with one scene, for the map to live in.
struct BenchScene {
    BenchScene() : app(Settings()) {
        Log::SetConsoleLevel(LogType::Error);
        SceneManager::SetActiveScene(SceneManager::CreateScene("Bench"));
        app.Startup();
    }
    ~BenchScene() { Log::SetConsoleLevel(LogType::Info); }
    static ApplicationSettings Settings() {
        ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        return settings;
    }
    Application app;
};

void BM_InfluenceRepaint(benchmark::State& state) {
    BenchScene scene;
    MatchMap m = MakeMatchMap();
    int step = 0;
    for (auto _ : state) {
        Step(m, ++step);
        m.map->Repaint();
        benchmark::DoNotOptimize(m.map->influenceMaps().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InfluenceRepaint);

// What the move actions ask of the map in one physics step: the emptiest
// cell near a pawn, a random free cell of a band, the copied window around a
// dribbler.
void BM_InfluenceMoveQueries(benchmark::State& state) {
    BenchScene scene;
    MatchMap m = MakeMatchMap();
    Step(m, 100);
    m.map->Repaint();
    int step = 0;
    for (auto _ : state) {
        const glm::vec3 at =
            m.influencers[static_cast<std::size_t>(++step % 16)]->GetTransform()->GetPosition();
        benchmark::DoNotOptimize(m.map->GetLowestInfluenceNodeInRange(at, 5.0f, true));
        benchmark::DoNotOptimize(m.map->GetRandomInfluenceNodeBelowValueInHorizontalRange(
            5, 5, 0.5f, true, true, false, false, glm::vec3(0.0f)));
        benchmark::DoNotOptimize(m.map->GetCopyOfNodesInRange(at, 1.0f).size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InfluenceMoveQueries);

}  // namespace
