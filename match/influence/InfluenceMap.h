#pragma once
// A grid of cells over the pitch on which the pawns, their move targets and
// the ball spread influence; the move and teleport actions ask it for free
// space. One map per match scene; the match initialises it with itself, and
// the actions reach it through InfluenceMap::Of(match).
//
// Grid: `gridSize.x` columns along the pitch (x) by `gridSize.y` rows across
// it (z), `cellSize` apart, centred on the component's position when a size
// is odd (an even size leaves the grid half a cell toward -x / -z). Node
// (i, j) sits at list index i x rows + j.
//
// Repaint, every second frame: every channel to 0, then each influencer in
// registration order adds power x clamp01(1 - d / distance) to the nodes of
// the square window around it (d: 3D distance from the node to the
// influencer), into its own channel. Between repaints the queries see the
// values of the last one.
//
// Positions off the grid are looked up as the nearest border node, so a
// ball in the net or a pawn beside the end wall still finds its cells.
//
// Main thread only: repainting runs in the frame update, the queries in the
// actions' routines and physics steps.
#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/Color.h"
#include "match/influence/EInfluenceType.h"
#include "match/influence/InfluenceNode.h"
#include "match/influence/Influencer.h"

namespace TARN::Game {
class TARNGame;
}

namespace TARN::CommonAI {

class InfluenceMap : public QEL::Core::CoreBehaviour {
public:
    static constexpr const char* INITIALIZE_FAILED_ERROR =
        "InfluenceMap failed to initialize so it will shut down. Maybe TARN Game was not properly "
        "initialized?";
    static constexpr int REPAINT_FRAME_INTERVAL = 2;  // frames from one repaint to the next
    static constexpr float WALL_SCORE = 0.5f;         // added to border cells when walls are scored

    // --- designer data ---
    float cellSize = 2.5f;        // m between neighbouring nodes
    glm::ivec2 gridSize{15, 11};  // columns along the pitch, rows across it
    // Debug view: which channels to draw (All: the three) and in which colours.
    std::vector<EInfluenceType> debugFieldTypes{EInfluenceType::All};
    std::map<EInfluenceType, Engine::Color> _debugColors;
    bool showSquares = true;
    glm::vec3 debugLocation{0.0f};
    glm::ivec2 debugTargetNode{0, 0};

    // The map the match `game` initialised; null when there is none.
    static InfluenceMap* Of(const TARN::Game::TARNGame* game);

    // Builds the grid for the match (the goal distances from its arena),
    // registers the ball's influencer and starts repainting.
    void Initialize(TARN::Game::TARNGame& game);
    // The grid alone, with the two goal positions, and an empty influencer
    // list; Initialize runs it. For maps without a match (tools, tests).
    void InitializeGrid(const glm::vec3& goalTeamAPosition, const glm::vec3& goalTeamBPosition);
    bool initialized() const { return _initialized; }
    TARN::Game::TARNGame* parentGame() const { return _parentGame.Get(); }

    // Adds an influencer unless it is already in the list.
    void AddInfluencer(Influencer* influencer);
    const std::vector<Engine::Ref<Influencer>>& influencers() const { return _influencers; }

    // One repaint now: every channel to 0, then every influencer's spread.
    void Repaint();

    // --- queries ---
    // Every node, column by column (index i x rows + j).
    std::vector<InfluenceNode>& influenceMaps() { return _nodes; }
    const std::vector<InfluenceNode>& influenceMaps() const { return _nodes; }
    // Null when x or y is off the grid.
    InfluenceNode* GetNode(int x, int y);
    // The node nearest the position; a position off the grid gives the
    // nearest border node. Null only while the grid is empty.
    InfluenceNode* GetCloserNodeToPosition(const glm::vec3& position);
    // The square window of grid nodes around the node nearest `center`,
    // ceil(range / cellSize) + 1 nodes to each side, x from high to low and,
    // within a column, y from high to low. Not filtered by distance.
    std::vector<InfluenceNode*> GetNodesInRange(const glm::vec3& center, float rangeDistance);
    // The same window as copies; the next call overwrites them.
    std::vector<InfluenceNode*> GetCopyOfNodesInRange(const glm::vec3& center, float rangeDistance);
    // The nodes of columns startIndex .. startIndex + numIndex - 1 (those on
    // the grid), column by column; with excludeWalls the first and last row
    // are left out.
    std::vector<InfluenceNode*> GetNodesInHorizontalRange(int startIndex, int numIndex, bool excludeWalls);
    // A random node (shared random source) of those columns, border rows
    // excluded, whose sum of the chosen channels is below threshold; with
    // excludeAgent the node nearest agentPos is skipped when agentPos lies
    // within 1 m of it. Null when no node qualifies.
    InfluenceNode* GetRandomInfluenceNodeBelowValueInHorizontalRange(int startIndex, int numIndex,
                                                                     float threshold, bool useAScore,
                                                                     bool useBScore, bool useBallScore,
                                                                     bool excludeAgent,
                                                                     const glm::vec3& agentPos);
    // Among the nodes nearer than range, scored by team A + team B influence
    // (+ WALL_SCORE on the border when scoreWalls): the nearest that scores
    // exactly 0, else the first with the lowest score. Null when no node is
    // in range.
    InfluenceNode* GetLowestInfluenceNodeInRange(const glm::vec3& position, float range, bool scoreWalls);
    // The first node of the smallest 3D distance; null for an empty list.
    static InfluenceNode* ClosestNodeToPoint(const glm::vec3& point,
                                             const std::vector<InfluenceNode*>& nodes);
    // Takes an influencer's spread back off the given nodes.
    void RemoveInfluencerValuesToNodes(const std::vector<InfluenceNode*>& nodes,
                                       const Influencer& influencer);

    // Developer probes: a random cell of columns 0-4 below 0.5, and one
    // node's team B channel, written to the log.
    void DebugMoveOffensive();
    void DebugNodeScore(int x, int y);

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("cellSize", &InfluenceMap::cellSize)
            .Field("gridSize", &InfluenceMap::gridSize)
            .Field("debugFieldTypes", &InfluenceMap::debugFieldTypes)
            .Field("_debugColors", &InfluenceMap::_debugColors)
            .Field("showSquares", &InfluenceMap::showSquares)
            .Field("debugLocation", &InfluenceMap::debugLocation)
            .Field("debugTargetNode", &InfluenceMap::debugTargetNode);
    }

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // Calls visit(node) for the window of GetNodesInRange, allocating nothing.
    template <typename Visit>
    void ForEachNodeInWindow(const glm::vec3& center, float rangeDistance, Visit&& visit);
    // Fall-off of `influencer` at distance d.
    static float SpreadAt(const Influencer& influencer, float distance);
    glm::vec3 Origin() const;
    float FirstNodeX() const;
    float FirstNodeZ() const;
    bool IsBorder(const InfluenceNode& node) const;
    void DrawDebug() const;

    bool _initialized = false;
    std::vector<Engine::Ref<Influencer>> _influencers;  // each at most once, in registration order
    Engine::Ref<TARN::Game::TARNGame> _parentGame;
    std::vector<InfluenceNode> _nodes;           // influenceMaps
    std::vector<InfluenceNode> _temporalCopies;  // one per node, by linearIndex
    int _skipFrames = 0;
};

}  // namespace TARN::CommonAI
