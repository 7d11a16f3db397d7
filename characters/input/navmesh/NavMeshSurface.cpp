/*
 * Turns a triangle list into a Detour mesh through Recast's voxel stages and keeps it, with a
 * query object, as the one current surface. Build works on local objects and replaces the current
 * surface in its last step, so a failed stage leaves the previous one in use. Query and
 * NearestPoint read that shared state. Pointers obtained from Query die with their surface, at the
 * next successful Build or at Clear.
 */
#include "characters/input/navmesh/NavMeshSurface.h"

#include <cmath>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/base/Log.h"

namespace Corvane::CharacterInput {

namespace {

// The query points into the mesh, so it is freed first. Both Detour free functions accept null,
// which lets a half-filled Surface be dropped on an early return.
struct Surface {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    ~Surface() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

std::unique_ptr<Surface>& Current() {
    static std::unique_ptr<Surface> surface;
    return surface;
}

// Owns the intermediate Recast results of one build.
struct Build {
    rcContext ctx{false};
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    ~Build() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(contours);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

}  // namespace

bool NavMeshSurface::Build(std::span<const glm::vec3> vertices, std::span<const int> indices,
                           const NavMeshBuildSettings& s) {
    if (vertices.empty() || indices.size() < 3) return false;
    std::vector<float> verts;
    for (const glm::vec3& v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int nverts = static_cast<int>(vertices.size());
    const int ntris = static_cast<int>(indices.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding to cells errs on the strict
    // side. With the default settings the results are 18 cells of height (1.8 / 0.1), 4 of climb
    // (0.4 / 0.1) and 2 of radius (0.4 / 0.2).
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells: at 0.2 m a cell covers 0.04 square metres, so the limit of 64
    // cells is 2.56 square metres.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch * 1.0f;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    ::Corvane::CharacterInput::Build b;
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    // Later stages consume the earlier results, and && stops at the first failure. The comma
    // expressions let the marking and filter calls, which return nothing, sit inside the chain.
    const bool ok =
        rcCreateHeightfield(&b.ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
        (rcMarkWalkableTriangles(&b.ctx, cfg.walkableSlopeAngle, verts.data(), nverts, indices.data(), ntris,
                                 areas.data()),
         rcRasterizeTriangles(&b.ctx, verts.data(), nverts, indices.data(), areas.data(), ntris, *b.solid,
                              cfg.walkableClimb)) &&
        (rcFilterLowHangingWalkableObstacles(&b.ctx, cfg.walkableClimb, *b.solid),
         rcFilterLedgeSpans(&b.ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid),
         rcFilterWalkableLowHeightSpans(&b.ctx, cfg.walkableHeight, *b.solid),
         rcBuildCompactHeightfield(&b.ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.chf)) &&
        rcErodeWalkableArea(&b.ctx, cfg.walkableRadius, *b.chf) && rcBuildDistanceField(&b.ctx, *b.chf) &&
        rcBuildRegions(&b.ctx, *b.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
        rcBuildContours(&b.ctx, *b.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours) &&
        rcBuildPolyMesh(&b.ctx, *b.contours, cfg.maxVertsPerPoly, *b.pmesh) &&
        rcBuildPolyMeshDetail(&b.ctx, *b.pmesh, *b.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                              *b.dmesh);
    // The stages can all succeed and still leave no polygon, for example when the floor is
    // narrower than twice the agent radius and erosion removes it.
    if (!ok || b.pmesh->npolys == 0) {
        Engine::Log::Error("Navigation mesh could not be built");
        return false;
    }
    // A default dtQueryFilter accepts polygons that share a flag bit with its mask, so polygons
    // left at 0 would be invisible to queries.
    for (int i = 0; i < b.pmesh->npolys; ++i) b.pmesh->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = b.pmesh->verts;
    params.vertCount = b.pmesh->nverts;
    params.polys = b.pmesh->polys;
    params.polyAreas = b.pmesh->areas;
    params.polyFlags = b.pmesh->flags;
    params.polyCount = b.pmesh->npolys;
    params.nvp = b.pmesh->nvp;
    params.detailMeshes = b.dmesh->meshes;
    params.detailVerts = b.dmesh->verts;
    params.detailVertsCount = b.dmesh->nverts;
    params.detailTris = b.dmesh->tris;
    params.detailTriCount = b.dmesh->ntris;
    // Detour takes these three in metres, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, b.pmesh->bmin);
    rcVcopy(params.bmax, b.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Engine::Log::Error("Navigation mesh data could not be made");
        return false;
    }
    auto surface = std::make_unique<Surface>();
    surface->mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA passes ownership of data to the mesh once init succeeds; on failure it
    // still has to be freed here.
    if (dtStatusFailed(surface->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    surface->query = dtAllocNavMeshQuery();
    if (dtStatusFailed(surface->query->init(surface->mesh, 2048))) return false;
    Current() = std::move(surface);
    return true;
}

bool NavMeshSurface::BuildFloor(const glm::vec3& min, const glm::vec3& max, float y,
                                const NavMeshBuildSettings& settings) {
    // This winding makes both normals point up as long as min is below max in x and z; facing
    // down, the triangles would fail the slope test. min.y and max.y are ignored in favour of y.
    const glm::vec3 vertices[] = {{min.x, y, min.z}, {max.x, y, min.z}, {max.x, y, max.z}, {min.x, y, max.z}};
    const int indices[] = {0, 2, 1, 0, 3, 2};
    return Build(vertices, indices, settings);
}

void NavMeshSurface::Clear() {
    Current().reset();
}

dtNavMeshQuery* NavMeshSurface::Query() {
    return Current() ? Current()->query : nullptr;
}

bool NavMeshSurface::NearestPoint(const glm::vec3& point, glm::vec3& nearest, const glm::vec3& extents) {
    dtNavMeshQuery* query = Query();
    if (!query) return false;
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float out[3];
    // The search can report success with ref 0 when no polygon lies in the box, so both are
    // tested. nearest is left untouched on failure.
    if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, &filter, &ref, out)) || !ref)
        return false;
    nearest = {out[0], out[1], out[2]};
    return true;
}

}  // namespace Corvane::CharacterInput
