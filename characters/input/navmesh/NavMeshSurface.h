#pragma once
// The walkable surface that path-following characters plan on: one Detour
// navigation mesh built with Recast from triangles (a level's floor), shared
// by every NavMeshAgent. One surface at a time.
#include <memory>
#include <span>

#include <glm/vec3.hpp>

class dtNavMesh;
class dtNavMeshQuery;

namespace Corvane::CharacterInput {

struct NavMeshBuildSettings {
    float cellSize = 0.2f;        // m, horizontal voxel size
    float cellHeight = 0.1f;      // m
    float agentHeight = 1.8f;     // m
    float agentRadius = 0.4f;     // m; the walls are eroded by it
    float agentMaxClimb = 0.4f;   // m
    float agentMaxSlope = 45.0f;  // degrees
};

class NavMeshSurface {
public:
    // Builds the surface from a triangle list and makes it the current one;
    // false (and the old one kept) when Recast or Detour cannot.
    static bool Build(std::span<const glm::vec3> vertices, std::span<const int> indices,
                      const NavMeshBuildSettings& settings = {});
    // A flat rectangle at height y, for simple levels and tests.
    static bool BuildFloor(const glm::vec3& min, const glm::vec3& max, float y = 0.0f,
                           const NavMeshBuildSettings& settings = {});
    static void Clear();

    static dtNavMeshQuery* Query();  // null without a surface
    // The nearest point of the surface within `extents` of `point`.
    static bool NearestPoint(const glm::vec3& point, glm::vec3& nearest,
                             const glm::vec3& extents = glm::vec3(1.0f, 2.0f, 1.0f));
};

}  // namespace Corvane::CharacterInput
