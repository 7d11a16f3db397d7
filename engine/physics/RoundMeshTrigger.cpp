/*
 * Finds whether a sphere or capsule touches a small triangle mesh when at least one of the two
 * bodies has no contact response, and reports the nearest triangle as one contact. CreateFunc
 * sends other pairs and larger meshes to the general algorithm. The constructor copies the
 * triangles in mesh space and has FindHole search for a box free of them. Each processCollision
 * first tests the round shape against that hole and returns early if it fits; otherwise it
 * measures the shape's segment against the triangles whose bounds come within reach.
 */
#include "engine/physics/RoundMeshTrigger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleMeshShape.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/RoundShape.h"

namespace Engine::Physics {

namespace {

glm::dvec3 ToDouble(const btVector3& v) { return glm::dvec3(v.x(), v.y(), v.z()); }
btVector3 ToBtVector(const glm::dvec3& v) { return btVector3(btScalar(v.x), btScalar(v.y), btScalar(v.z)); }

// The sum of the coordinates' magnitudes: what float rounding scales with.
double Magnitude(const btVector3& v) {
    return std::abs(double(v.x())) + std::abs(double(v.y())) + std::abs(double(v.z()));
}

// The point of the triangle nearest to p, by its Voronoi regions.
glm::dvec3 ClosestOnTriangle(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c) {
    // Corners are ruled out before the edges next to them, and the interior comes last, so each
    // later test may rely on the earlier ones having failed.
    const glm::dvec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0 && d2 <= 0.0) return a;
    const glm::dvec3 bp = p - b;
    const double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    // With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0), d1 is 4, d3 is -12 and
    // vc is -128, so the answer is a quarter along ab: (1, 0, 0).
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) return a + ab * (d1 / (d1 - d3));
    const glm::dvec3 cp = p - c;
    const double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are the corners' weights before scaling. For p = (1, 1, 5) over the same
    // triangle they are 128, 64 and 64, which gives (1, 1, 0).
    const double denom = 1.0 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

glm::dvec3 ClosestOnSegment(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b) {
    const glm::dvec3 m = b - a;
    const double mm = glm::dot(m, m);
    // A segment of no length would divide by zero below.
    if (mm <= 0.0) return a;
    return a + m * std::clamp(glm::dot(p - a, m) / mm, 0.0, 1.0);
}

struct Collect : btInternalTriangleIndexCallback {
    std::vector<RoundMeshTriggerAlgorithm::Triangle>& out;
    explicit Collect(std::vector<RoundMeshTriggerAlgorithm::Triangle>& o) : out(o) {}
    // Bullet reuses the vertex buffer for the next triangle, so the corners are copied. The bounds
    // are kept as well, to let processCollision reject a triangle without measuring it.
    void internalProcessTriangleIndex(btVector3* t, int, int) override {
        RoundMeshTriggerAlgorithm::Triangle tri;
        for (int i = 0; i < 3; ++i) tri.v[i] = ToDouble(t[i]);
        tri.min = glm::min(tri.v[0], glm::min(tri.v[1], tri.v[2]));
        tri.max = glm::max(tri.v[0], glm::max(tri.v[1], tri.v[2]));
        out.push_back(tri);
    }
};

// The largest box found greedily inside the triangles' bounds that meets
// none of their boxes: each triangle whose box still meets it cuts it on the
// side that keeps the most of it.
void FindHole(const std::vector<RoundMeshTriggerAlgorithm::Triangle>& triangles, glm::dvec3& lo, glm::dvec3& hi) {
    // With no triangles lo and hi are left as the caller set them.
    if (triangles.empty()) return;
    lo = triangles.front().min;
    hi = triangles.front().max;
    for (const auto& t : triangles) {
        lo = glm::min(lo, t.min);
        hi = glm::max(hi, t.max);
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& t : triangles) {
        bool meets = true;
        // Boxes that merely touch count as meeting. The hole only ever shrinks, so a triangle cut
        // away once stays outside it.
        for (int k = 0; k < 3; ++k) meets = meets && !(t.max[k] < lo[k] || t.min[k] > hi[k]);
        if (!meets) continue;
        double bestVolume = -1.0;
        glm::dvec3 bestLo = lo, bestHi = hi;
        for (int k = 0; k < 3; ++k) {
            for (bool low : {true, false}) {
                // Each of the six tries moves one face just past the triangle's box. In a cube
                // from 0 to 10 with a triangle box filling y and z but only 0 to 1 in x, raising
                // the low x face keeps about 900 and every other cut leaves nothing.
                glm::dvec3 l = lo, h = hi;
                if (low)
                    l[k] = std::nextafter(t.max[k], inf);
                else
                    h[k] = std::nextafter(t.min[k], -inf);
                const glm::dvec3 size = h - l;
                // Checked per axis, because two negative sizes would multiply to a positive
                // volume.
                const double volume = size.x < 0 || size.y < 0 || size.z < 0 ? -1.0 : size.x * size.y * size.z;
                if (volume > bestVolume) {
                    bestVolume = volume;
                    bestLo = l;
                    bestHi = h;
                }
            }
        }
        if (bestVolume < 0.0) {  // nothing left
            // An inverted box, low above high, which no shape can lie inside; processCollision
            // then always goes through the triangles.
            lo = glm::dvec3(0.0);
            hi = glm::dvec3(-1.0);
            return;
        }
        lo = bestLo;
        hi = bestHi;
    }
}

}  // namespace

// Returns the squared distance and writes the point of each that it belongs to. The segment may
// have no length, which is how a sphere comes in.
double SegmentTriangleDistance2(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3 (&v)[3],
                                glm::dvec3& onSegment, glm::dvec3& onTriangle) {
    // Crossing the triangle's plane inside it.
    const glm::dvec3 n = glm::cross(v[1] - v[0], v[2] - v[0]);
    const double da = glm::dot(n, a - v[0]), db = glm::dot(n, b - v[0]);
    if ((da <= 0.0 && db >= 0.0) || (da >= 0.0 && db <= 0.0)) {
        // n is not normalised, but its length cancels in the ratio: da = 3 and db = -1 put the
        // crossing 3/4 of the way to b. Equal values can only both be zero here, a segment lying
        // in the plane, and dividing would fail.
        const glm::dvec3 p = da == db ? a : a + (b - a) * (da / (da - db));
        const glm::dvec3 q = ClosestOnTriangle(p, v[0], v[1], v[2]);
        const glm::dvec3 gap = p - q;
        // The crossing point lies in the triangle when its nearest point there is itself, give or
        // take rounding. If it does not, the tests below decide.
        if (glm::dot(gap, gap) <= 1e-18 * std::max(1.0, glm::dot(n, n))) {
            onSegment = onTriangle = q;
            return 0.0;
        }
    }
    // Otherwise the nearest pair involves an end of the segment or an edge.
    double best = std::numeric_limits<double>::infinity();
    for (const glm::dvec3& end : {a, b}) {
        const glm::dvec3 q = ClosestOnTriangle(end, v[0], v[1], v[2]);
        const double d2 = glm::dot(end - q, end - q);
        if (d2 < best) {
            best = d2;
            onSegment = end;
            onTriangle = q;
        }
    }
    // For a single point ClosestOnTriangle has already covered the edges.
    if (a == b) return best;
    for (int e = 0; e < 3; ++e) {
        const glm::dvec3& p = v[e];
        const glm::dvec3& q = v[(e + 1) % 3];
        const double d2 = SegmentDistance2(a, b, p, q);
        if (d2 < best) {
            best = d2;
            // Recover the pair: the edge point nearest the segment's nearest point.
            const glm::dvec3 s = ClosestOnSegment(ClosestOnSegment(a, p, q), a, b);
            const glm::dvec3 t = ClosestOnSegment(s, p, q);
            onSegment = ClosestOnSegment(t, a, b);
            onTriangle = t;
        }
    }
    return best;
}

RoundMeshTriggerAlgorithm::RoundMeshTriggerAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                     const btCollisionObjectWrapper* body0,
                                                     const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1), _manifold(info.m_manifold), _swapped(swapped) {
    const btCollisionObjectWrapper* round = swapped ? body1 : body0;
    const btCollisionObjectWrapper* mesh = swapped ? body0 : body1;
    if (!_manifold && m_dispatcher->needsCollision(round->getCollisionObject(), mesh->getCollisionObject())) {
        _manifold = m_dispatcher->getNewManifold(round->getCollisionObject(), mesh->getCollisionObject());
        _ownManifold = true;
    }
    const auto* shape = static_cast<const btTriangleMeshShape*>(mesh->getCollisionShape());
    // Copied once for the life of the algorithm, so later edits to the mesh data do not reach it.
    // Moving the mesh body is fine: the triangles are in its local space and processCollision
    // applies the current pose.
    Collect collect(_triangles);
    const btVector3 big(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    shape->getMeshInterface()->InternalProcessAllTriangles(&collect, -big, big);
    FindHole(_triangles, _holeMin, _holeMax);
}

RoundMeshTriggerAlgorithm::~RoundMeshTriggerAlgorithm() {
    if (_ownManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
}

void RoundMeshTriggerAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (_manifold && _ownManifold) manifolds.push_back(_manifold);
}

void RoundMeshTriggerAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                                 btManifoldResult* result) {
    if (!_manifold) return;
    const btCollisionObjectWrapper* roundWrap = _swapped ? body1 : body0;
    const btCollisionObjectWrapper* meshWrap = _swapped ? body0 : body1;
    result->setPersistentManifold(_manifold);

    const btTransform& meshPose = meshWrap->getWorldTransform();
    const btTransform& roundPose = roundWrap->getWorldTransform();
    const btCollisionShape* roundShape = roundWrap->getCollisionShape();
    const auto* capsule = roundShape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE
                              ? static_cast<const btCapsuleShape*>(roundShape)
                              : nullptr;
    const bool isCapsule = capsule != nullptr;
    double radius = isCapsule ? capsule->getRadius() : static_cast<const btSphereShape*>(roundShape)->getRadius();
    radius += meshWrap->getCollisionShape()->getMargin();
    // Radius 0.5, margin 0.04 and a breaking threshold of 0.02 give a radius of 0.54 and a reach
    // of 0.56; nothing farther from the segment can matter.
    const double reach = radius + _manifold->getContactBreakingThreshold();

    // Nearly always the shape is well inside the field: a ball around its
    // centre, with room for the rounding of the exact ends below, inside the
    // hole settles that with one transform instead of four.
    {
        const double halfHeight = isCapsule ? capsule->getHalfHeight() : 0.0;
        const glm::dvec3 c = ToDouble(meshPose.invXform(roundPose.getOrigin()));
        const double size = Magnitude(roundPose.getOrigin()) + Magnitude(meshPose.getOrigin()) + halfHeight;
        // Half height plus reach encloses the capsule whatever way it points, so its rotation is
        // not needed. The rest grows with the coordinates, as float error does, so that passing
        // here implies the exact shape is in the hole too.
        const double bound = halfHeight + reach + 1e-4 + 1e-5 * size;
        if (c.x - bound >= _holeMin.x && c.y - bound >= _holeMin.y && c.z - bound >= _holeMin.z &&
            c.x + bound <= _holeMax.x && c.y + bound <= _holeMax.y && c.z + bound <= _holeMax.z) {
            // Still needed before leaving early, or contacts from an earlier step would stay in
            // the manifold after the shape has moved away.
            if (_ownManifold && _manifold->getNumContacts()) result->refreshContactPoints();
            return;
        }
    }

    btVector3 a = roundPose.getOrigin(), b = a;
    if (isCapsule) {
        btVector3 half(0, 0, 0);
        half[capsule->getUpAxis()] = capsule->getHalfHeight();
        a = roundPose * -half;
        b = roundPose * half;
    }
    const glm::dvec3 la = ToDouble(meshPose.invXform(a)), lb = ToDouble(meshPose.invXform(b));
    const glm::dvec3 lo = glm::min(la, lb) - reach, hi = glm::max(la, lb) + reach;

    // Starting at the reach makes one comparison serve both purposes: a triangle must be within
    // reach and nearer than the best so far.
    double best2 = reach * reach;
    bool any = false;
    glm::dvec3 onSegment, onTriangle, normal;
    // Well inside the field (nearly always) no triangle is within reach.
    const bool inHole = lo.x >= _holeMin.x && lo.y >= _holeMin.y && lo.z >= _holeMin.z && hi.x <= _holeMax.x &&
                        hi.y <= _holeMax.y && hi.z <= _holeMax.z;
    if (!inHole) {
        for (const Triangle& t : _triangles) {
            if (t.max.x < lo.x || t.min.x > hi.x || t.max.y < lo.y || t.min.y > hi.y || t.max.z < lo.z ||
                t.min.z > hi.z)
                continue;
            glm::dvec3 s, q;
            const double d2 = SegmentTriangleDistance2(la, lb, t.v, s, q);
            if (d2 >= best2) continue;
            best2 = d2;
            any = true;
            onSegment = s;
            onTriangle = q;
            const glm::dvec3 gap = s - q;
            const double length = std::sqrt(d2);
            if (length > 0.0) {
                // Points from the triangle to the segment, whichever way the triangle is wound.
                normal = gap / length;
            } else {
                const glm::dvec3 n = glm::cross(t.v[1] - t.v[0], t.v[2] - t.v[0]);
                // The segment touches or crosses the triangle, so there is no gap to take a
                // direction from; the face normal stands in, and its sign follows the winding.
                normal = glm::normalize(n);
            }
        }
    }
    if (any) {
        // Distances up to the radius give zero or a negative depth, an overlap; those between
        // radius and reach give a small positive gap. With radius 0.54, a distance of 0.3 gives
        // -0.24.
        const double depth = std::sqrt(best2) - radius;
        result->addContactPoint(meshPose.getBasis() * ToBtVector(normal), meshPose * ToBtVector(onTriangle),
                                btScalar(depth));
    }
    if (_ownManifold && _manifold->getNumContacts()) result->refreshContactPoints();
}

btCollisionAlgorithm* RoundMeshTriggerAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    const btCollisionObjectWrapper* mesh = m_swapped ? body0 : body1;
    // One body without contact response is enough to make the pair a trigger pair.
    const bool trigger = !body0->getCollisionObject()->hasContactResponse() ||
                         !body1->getCollisionObject()->hasContactResponse();
    struct Count : btInternalTriangleIndexCallback {
        int n = 0;
        void internalProcessTriangleIndex(btVector3*, int, int) override { ++n; }
    } count;
    // Counted only for trigger pairs, as the others go to the general algorithm whatever the mesh
    // size.
    if (trigger) {
        const btVector3 big(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        static_cast<const btTriangleMeshShape*>(mesh->getCollisionShape())
            ->getMeshInterface()
            ->InternalProcessAllTriangles(&count, -big, big);
    }
    // The limit bounds both the copy each algorithm holds and the loop that processCollision may
    // run at every step. A mesh of exactly kMaxTriangles is still handled here.
    if (!trigger || count.n > kMaxTriangles) return general->CreateCollisionAlgorithm(info, body0, body1);
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundMeshTriggerAlgorithm));
    return new (memory) RoundMeshTriggerAlgorithm(info, body0, body1, m_swapped);
}

}  // namespace Engine::Physics
