/*
 * Keeps a grid of nodes over the pitch and scores how strongly each team and the ball press on
 * every node. Initialize lays out the grid, files the map under its match for Of to find, then
 * registers the ball. OnUpdate periodically wipes the scores and lets each living influencer paint
 * the nodes around it, fading with distance. The queries read those scores through pointers into
 * the node array, so they see the last repaint, and the pointers hold only until the grid is laid
 * out again. Position lookups, painting and range queries share one index formula and one window
 * walk.
 */
#include "match/influence/InfluenceMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "core/debug/DebugDrawer.h"
#include "core/extensions/CSExtensions.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/config/DebugSettings.h"
#include "match/game/TARNGame.h"
#include "match/influence/Influencer_Ball.h"

namespace TARN::CommonAI {

namespace {

// The maps of the matches that are set up; one per match scene.
std::vector<Engine::Ref<InfluenceMap>>& Maps() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static std::vector<Engine::Ref<InfluenceMap>> maps;
    return maps;
}

// An empty axis (count 0) yields 0 instead of giving std::clamp an upper bound below its lower
// one; GetNode then rejects that 0.
int ClampIndex(int value, int count) {
    return std::clamp(value, 0, std::max(count - 1, 0));
}

}  // namespace

InfluenceMap* InfluenceMap::Of(const TARN::Game::TARNGame* game) {
    if (!game) return nullptr;
    // Matches by identity, so two matches alive at once each find their own map; entries whose map
    // is gone are passed over.
    for (const auto& ref : Maps())
        if (InfluenceMap* map = ref.Get(); map && map->_parentGame.Get() == game) return map;
    return nullptr;
}

void InfluenceMap::Initialize(TARN::Game::TARNGame& game) {
    // Without an arena both goals stay at the world origin, and the goal distances are measured
    // from there.
    glm::vec3 goalA(0.0f), goalB(0.0f);
    if (const TARN::Arenas::Arena* arena = game.arena()) {
        goalA = arena->goalTeamAPosition();
        goalB = arena->goalTeamBPosition();
    }
    // Must run before the ball registers below, because it empties the influencer list.
    InitializeGrid(goalA, goalB);
    _parentGame = &game;

    auto& maps = Maps();
    // Drops dead entries and any earlier entry for this map, so initialising twice leaves a single
    // one.
    std::erase_if(maps,
                  [this](const Engine::Ref<InfluenceMap>& ref) { return !ref.Get() || ref.Get() == this; });
    maps.emplace_back(this);

    // The ball joins through Register, so its influencer always paints the
    // ball channel whatever type the template gave it.
    if (TARN::BallLogic::Ball* ball = game.ball()) {
        Engine::GameObject* ballObject = ball->GetGameObject();
        auto* influencer = ballObject->GetComponent<Influencer_Ball>();
        if (!influencer) influencer = ballObject->AddComponent<Influencer_Ball>();
        influencer->Register(*this);
    }
}

// Lays the nodes out column by column and forgets all influencers, so they have to be added again
// afterwards. Lookups compute indices from the current gridSize, so a changed size needs a new
// layout.
void InfluenceMap::InitializeGrid(const glm::vec3& goalTeamAPosition, const glm::vec3& goalTeamBPosition) {
    _influencers.clear();
    _nodes.clear();
    _temporalCopies.clear();
    _skipFrames = 0;

    // A negative size counts as zero, which leaves the grid without nodes; OnUpdate reports that
    // case.
    const int columns = std::max(gridSize.x, 0);
    const int rows = std::max(gridSize.y, 0);
    _nodes.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const float firstX = FirstNodeX();
    const float firstZ = FirstNodeZ();
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            InfluenceNode node;
            // With 10 rows, column 2 and row 3 give 2 * 10 + 3 = 23, the same slot GetNode
            // computes.
            node.linearIndex = i * rows + j;
            node.xIndex = i;
            node.yIndex = j;
            node.worldPosition = glm::vec3(firstX + cellSize * static_cast<float>(i), 0.0f,
                                           firstZ + cellSize * static_cast<float>(j));
            node.distanceToGoalA = glm::distance(node.worldPosition, goalTeamAPosition);
            node.distanceToGoalB = glm::distance(node.worldPosition, goalTeamBPosition);
            _nodes.push_back(node);
        }
    }
    // Same order as the live nodes, so one linearIndex addresses a node and its scratch copy.
    _temporalCopies = _nodes;
    _initialized = true;
}

void InfluenceMap::AddInfluencer(Influencer* influencer) {
    if (!influencer) return;
    // A second entry for the same influencer would paint its influence twice in each repaint.
    for (const auto& ref : _influencers)
        if (ref.Get() == influencer) return;
    _influencers.emplace_back(influencer);
}

glm::vec3 InfluenceMap::Origin() const {
    const Engine::Transform* t = GetTransform();
    return t ? t->GetPosition() : glm::vec3(0.0f);
}

// World x of column 0. With the origin at 0 and cells of 2, five columns start at -5 + 1 = -4 and
// run to 4; four columns start at -4 and run to 2. Either way one column lies on the origin.
float InfluenceMap::FirstNodeX() const {
    const float half = (gridSize.x % 2 != 0) ? cellSize * 0.5f : 0.0f;
    return Origin().x - cellSize * static_cast<float>(gridSize.x) * 0.5f + half;
}

float InfluenceMap::FirstNodeZ() const {
    const float half = (gridSize.y % 2 != 0) ? cellSize * 0.5f : 0.0f;
    return Origin().z - cellSize * static_cast<float>(gridSize.y) * 0.5f + half;
}

bool InfluenceMap::IsBorder(const InfluenceNode& node) const {
    return node.xIndex == 0 || node.yIndex == 0 || node.xIndex == gridSize.x - 1 ||
           node.yIndex == gridSize.y - 1;
}

void InfluenceMap::OnUpdate() {
    if (!_initialized) return;
    // Reached when either grid dimension is zero or less.
    if (_nodes.empty()) {
        Engine::Log::Error(INITIALIZE_FAILED_ERROR);
        SetEnabled(false);
        return;
    }
    // Counts frames up to the interval; Repaint sets the counter back to 0.
    if (++_skipFrames < REPAINT_FRAME_INTERVAL) return;
    Repaint();

    // Repainting goes on while play is paused; only the debug drawing waits for a running match.
    const TARN::Game::TARNGame* game = _parentGame.Get();
    if (game && game->isMatchRunning()) {
        const auto* settings = TARN::Config::DebugSettings::Instance();
        if (settings && settings->showInfluenceMap) DrawDebug();
    }
}

void InfluenceMap::OnDestroyed() {
    std::erase_if(Maps(),
                  [this](const Engine::Ref<InfluenceMap>& ref) { return !ref.Get() || ref.Get() == this; });
}

// Linear falloff: power 2 and reach 10 give 2 at the centre, 1 at distance 5, and 0 from 10 on.
float InfluenceMap::SpreadAt(const Influencer& influencer, float distance) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // reaches, before the division.
    if (!(influencer.influenceDistance > 0.0f)) return 0.0f;
    return influencer.influencePower * std::clamp(1.0f - distance / influencer.influenceDistance, 0.0f, 1.0f);
}

void InfluenceMap::Repaint() {
    // Painting adds to the scores, so the old ones must go first or they would pile up from
    // repaint to repaint.
    for (InfluenceNode& node : _nodes) node.ResetScores();
    _skipFrames = 0;
    for (const auto& ref : _influencers) {
        const Influencer* influencer = ref.Get();
        // Destroyed influencers stay in the list as dead references and simply paint nothing.
        if (!influencer) continue;
        const glm::vec3 p = influencer->GetTransform()->GetPosition();
        const EInfluenceType type = influencer->influenceType;
        // The window is a square; SpreadAt returns 0 for nodes in it beyond the reach, which
        // leaves a round patch. Distances include height, so an influencer above the ground paints
        // more weakly.
        ForEachNodeInWindow(p, influencer->influenceDistance, [&](InfluenceNode& node) {
            const float value = SpreadAt(*influencer, glm::distance(node.worldPosition, p));
            if (value > 0.0f) node.AddInfluenceScore(type, value);
        });
    }
}

InfluenceNode* InfluenceMap::GetNode(int x, int y) {
    if (x < 0 || y < 0 || x >= gridSize.x || y >= gridSize.y) return nullptr;
    const std::size_t index =
        static_cast<std::size_t>(x) * static_cast<std::size_t>(gridSize.y) + static_cast<std::size_t>(y);
    // The size check also covers a gridSize that is larger than the nodes actually laid out.
    return index < _nodes.size() ? &_nodes[index] : nullptr;
}

// Ignores height and clamps positions outside the grid to its edge, so a grid with nodes and a
// positive cell size gives a node for any position. With the first node at -4 and cells of 2, x =
// 1.5 gives 2.75, rounded to column 3 at x = 2.
InfluenceNode* InfluenceMap::GetCloserNodeToPosition(const glm::vec3& position) {
    if (_nodes.empty() || !(cellSize > 0.0f)) return nullptr;
    // Measured from the first node rather than from the grid's corner, so
    // odd and even sizes both land on the nearest node; halves go to even.
    const float fx = std::nearbyint((position.x - FirstNodeX()) / cellSize);
    const float fz = std::nearbyint((position.z - FirstNodeZ()) / cellSize);
    const auto toIndex = [](float f, int count) {
        // Positive infinity goes to the last index; negative infinity and NaN go to 0.
        if (!std::isfinite(f)) return f > 0.0f ? count - 1 : 0;
        // Clamped while still a float, since converting a float outside the range of int is
        // undefined.
        return ClampIndex(static_cast<int>(std::clamp(f, -1.0f, static_cast<float>(count))), count);
    };
    return GetNode(toIndex(fx, gridSize.x), toIndex(fz, gridSize.y));
}

template <typename Visit>
void InfluenceMap::ForEachNodeInWindow(const glm::vec3& center, float rangeDistance, Visit&& visit) {
    const InfluenceNode* c = GetCloserNodeToPosition(center);
    // Also covers a cell size that is not positive, so the division below never sees zero.
    if (!c) return;
    const float reach = std::ceil(std::max(rangeDistance, 0.0f) / cellSize);
    // The extra cell makes up for the centre lying up to half a cell from its node: range 5 with
    // cells of 2 gives 3 + 1 = 4 cells each way. Capping the reach by the grid size keeps a huge
    // range within int.
    const int r = static_cast<int>(std::min(reach, static_cast<float>(gridSize.x + gridSize.y))) + 1;
    const int xHigh = std::min(c->xIndex + r, gridSize.x - 1);
    const int xLow = std::max(c->xIndex - r, 0);
    const int yHigh = std::min(c->yIndex + r, gridSize.y - 1);
    const int yLow = std::max(c->yIndex - r, 0);
    // Runs from high to low indices, which is also the order of the lists the range queries
    // return.
    for (int x = xHigh; x >= xLow; --x)
        for (int y = yHigh; y >= yLow; --y) visit(_nodes[static_cast<std::size_t>(x * gridSize.y + y)]);
}

// Returns the whole square window, so some nodes may lie farther away than rangeDistance. They are
// the live nodes, and changes to them last until the next repaint.
std::vector<InfluenceNode*> InfluenceMap::GetNodesInRange(const glm::vec3& center, float rangeDistance) {
    std::vector<InfluenceNode*> out;
    ForEachNodeInWindow(center, rangeDistance, [&](InfluenceNode& node) { out.push_back(&node); });
    return out;
}

// Gives nodes whose scores can be altered, for instance by RemoveInfluencerValuesToNodes, without
// touching the live map. The copies share one buffer, so a later call overwrites those that both
// windows cover.
std::vector<InfluenceNode*> InfluenceMap::GetCopyOfNodesInRange(const glm::vec3& center,
                                                                float rangeDistance) {
    std::vector<InfluenceNode*> out;
    ForEachNodeInWindow(center, rangeDistance, [&](InfluenceNode& node) {
        InfluenceNode& copy = _temporalCopies[static_cast<std::size_t>(node.linearIndex)];
        copy.CopyFrom(node);
        out.push_back(&copy);
    });
    return out;
}

// Takes numIndex columns from startIndex, cut to the grid: start -1 with 3 columns leaves columns
// 0 and 1. excludeWalls trims the first and last row; the end columns stay.
std::vector<InfluenceNode*> InfluenceMap::GetNodesInHorizontalRange(int startIndex, int numIndex,
                                                                    bool excludeWalls) {
    std::vector<InfluenceNode*> out;
    const int wall = excludeWalls ? 1 : 0;
    const int first = std::max(startIndex, 0);
    const int last = std::min(startIndex + numIndex - 1, gridSize.x - 1);
    for (int x = first; x <= last; ++x)
        for (int y = wall; y <= gridSize.y - 1 - wall; ++y)
            if (InfluenceNode* node = GetNode(x, y)) out.push_back(node);
    return out;
}

// Picks at random among nodes whose chosen channels sum to strictly less than the threshold. With
// no channel chosen the sum is 0, so any positive threshold accepts every node but the skipped
// one.
InfluenceNode* InfluenceMap::GetRandomInfluenceNodeBelowValueInHorizontalRange(
    int startIndex, int numIndex, float threshold, bool useAScore, bool useBScore, bool useBallScore,
    bool excludeAgent, const glm::vec3& agentPos) {
    std::vector<InfluenceNode*> nodes = GetNodesInHorizontalRange(startIndex, numIndex, true);
    const InfluenceNode* skipped = nullptr;
    if (excludeAgent) {
        const InfluenceNode* nearest = ClosestNodeToPoint(agentPos, nodes);
        // Only the node the agent practically stands on is left out; if the nearest is 1 unit away
        // or more, none is.
        if (nearest && glm::distance(nearest->worldPosition, agentPos) < 1.0f) skipped = nearest;
    }
    std::vector<InfluenceNode*> candidates;
    for (InfluenceNode* node : nodes) {
        if (node == skipped) continue;
        float sum = 0.0f;
        if (useAScore) sum += node->influenceTeamA();
        if (useBScore) sum += node->influenceTeamB();
        if (useBallScore) sum += node->influenceBall();
        if (sum < threshold) candidates.push_back(node);
    }
    return CSExtensions::GetRandom(candidates);
}

// Prefers the closest node free of both teams, and otherwise takes the lowest score. Zero scores
// at distances 3 and 5 beat 0.2 at distance 1, and the one at 3 wins. Ball influence is not
// counted, and the result is null when no node lies within range.
InfluenceNode* InfluenceMap::GetLowestInfluenceNodeInRange(const glm::vec3& position, float range,
                                                           bool scoreWalls) {
    InfluenceNode* nearestZero = nullptr;
    float nearestZeroDistance = 0.0f;
    InfluenceNode* lowest = nullptr;
    float lowestScore = 0.0f;
    for (InfluenceNode& node : _nodes) {
        const float distance = glm::distance(node.worldPosition, position);
        if (!(distance < range)) continue;
        float score = node.influenceTeamA() + node.influenceTeamB();
        if (scoreWalls && IsBorder(node)) score += WALL_SCORE;
        if (score == 0.0f && (!nearestZero || distance < nearestZeroDistance)) {
            nearestZero = &node;
            nearestZeroDistance = distance;
        }
        // Strict comparison, so among equal scores the first node in grid order is kept.
        if (!lowest || score < lowestScore) {
            lowest = &node;
            lowestScore = score;
        }
    }
    return nearestZero ? nearestZero : lowest;
}

// Null entries are skipped, ties go to the earlier node, and a list without nodes gives null.
InfluenceNode* InfluenceMap::ClosestNodeToPoint(const glm::vec3& point,
                                                const std::vector<InfluenceNode*>& nodes) {
    InfluenceNode* best = nullptr;
    float bestDistance = 0.0f;
    for (InfluenceNode* node : nodes) {
        if (!node) continue;
        const float distance = glm::distance(node->worldPosition, point);
        if (!best || distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

// Subtracts what SpreadAt gives for the influencer's present position. This matches what was
// painted only if the influencer has not moved or changed since the last repaint.
void InfluenceMap::RemoveInfluencerValuesToNodes(const std::vector<InfluenceNode*>& nodes,
                                                 const Influencer& influencer) {
    const glm::vec3 p = influencer.GetTransform()->GetPosition();
    for (InfluenceNode* node : nodes) {
        if (!node) continue;
        const float value = SpreadAt(influencer, glm::distance(node->worldPosition, p));
        if (value > 0.0f) node->AddInfluenceScore(influencer.influenceType, -value);
    }
}

void InfluenceMap::DebugMoveOffensive() {
    // Tries the first five columns for a node where both teams together score below 0.5.
    const InfluenceNode* node = GetRandomInfluenceNodeBelowValueInHorizontalRange(
        0, 5, 0.5f, true, true, false, false, glm::vec3(0.0f));
    if (!node) return;
    Engine::Log::Info("Target Node [" + std::to_string(node->influenceTeamA() + node->influenceTeamB()) +
                      "]: (" + std::to_string(node->xIndex) + "),(" + std::to_string(node->yIndex) + ")");
}

void InfluenceMap::DebugNodeScore(int x, int y) {
    if (const InfluenceNode* node = GetNode(x, y))
        Engine::Log::Info("Score: " + std::to_string(node->influenceTeamB()));
}

void InfluenceMap::DrawDebug() const {
    // Listing All switches on the three painted channels at once.
    const bool all = std::find(debugFieldTypes.begin(), debugFieldTypes.end(), EInfluenceType::All) !=
                     debugFieldTypes.end();
    const auto shows = [&](EInfluenceType type) {
        return all ||
               std::find(debugFieldTypes.begin(), debugFieldTypes.end(), type) != debugFieldTypes.end();
    };
    const auto colourOf = [&](EInfluenceType type) {
        // A configured colour wins over the defaults: blue for team A, red for team B, yellow for
        // the ball.
        auto it = _debugColors.find(type);
        if (it != _debugColors.end()) return it->second;
        switch (type) {
            case EInfluenceType::TeamA:
                return Engine::Color{0.0f, 0.0f, 1.0f, 1.0f};
            case EInfluenceType::TeamB:
                return Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
            default:
                return Engine::Color{1.0f, 1.0f, 0.0f, 1.0f};
        }
    };
    const float half = cellSize * 0.5f;
    // Shown until the next repaint, two frames on.
    const float duration =
        static_cast<float>(Engine::Time::deltaTime()) * static_cast<float>(REPAINT_FRAME_INTERVAL);
    for (const InfluenceNode& node : _nodes) {
        for (EInfluenceType type : {EInfluenceType::TeamA, EInfluenceType::TeamB, EInfluenceType::Ball}) {
            const float value = node.GetInfluenceScore(type);
            if (!shows(type) || !(value > 0.0f)) continue;
            Engine::Color colour = colourOf(type);
            // Strength shows as opacity, full from a score of 1 upwards.
            colour.a = std::clamp(value, 0.0f, 1.0f);
            const glm::vec3 c = node.worldPosition;
            if (showSquares) {
                // The size never falls below a tenth of the half cell, so a score of 0.02 with
                // cells of 2 still draws a square reaching 0.1 each way.
                const float s = half * std::clamp(value, 0.1f, 1.0f);
                const glm::vec3 a(c.x - s, 0.05f, c.z - s), b(c.x + s, 0.05f, c.z - s);
                const glm::vec3 d(c.x - s, 0.05f, c.z + s), e(c.x + s, 0.05f, c.z + s);
                DebugDrawer::DrawLine(a, b, colour, duration);
                DebugDrawer::DrawLine(b, e, colour, duration);
                DebugDrawer::DrawLine(e, d, colour, duration);
                DebugDrawer::DrawLine(d, a, colour, duration);
            } else {
                DebugDrawer::DrawSphere(c, half * std::clamp(value, 0.1f, 1.0f), colour, duration);
            }
        }
    }
}

}  // namespace TARN::CommonAI
