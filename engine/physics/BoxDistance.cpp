#include "engine/physics/BoxDistance.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Engine::Physics {

namespace {

// Squared distance of a point to the box.
double Outside2(const glm::dvec3& p, const glm::dvec3& half) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double excess = std::abs(p[i]) - half[i];
        if (excess > 0.0) sum += excess * excess;
    }
    return sum;
}

// How far outside the box's nearest face plane the point lies (negative
// inside), and which axis that face is on.
double Inside(const glm::dvec3& p, const glm::dvec3& half, int& axis) {
    double deepest = std::abs(p[0]) - half[0];
    axis = 0;
    for (int i = 1; i < 3; ++i) {
        const double v = std::abs(p[i]) - half[i];
        if (v > deepest) {
            deepest = v;
            axis = i;
        }
    }
    return deepest;
}

// The general search: the parameter along a-b (d = b - a) nearest the box
// and its squared distance.
void NearestOnSegment(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& d, const glm::dvec3& half,
                      double& bestT, double& best2) {
    // The squared distance along the segment is convex and quadratic between
    // the parameters where the segment crosses a face plane: its minimum is
    // the least of the pieces' minima.
    double cuts[8];
    int cutCount = 0;
    cuts[cutCount++] = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0) continue;
        for (double face : {-half[i], half[i]}) {
            const double t = (face - a[i]) / d[i];
            if (t > 0.0 && t < 1.0) cuts[cutCount++] = t;
        }
    }
    cuts[cutCount++] = 1.0;
    // At most eight, mostly two or three: insertion beats a general sort.
    for (int i = 1; i < cutCount; ++i)
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);

    bestT = 0.0;
    best2 = Outside2(a, half);
    for (int k = 0; k + 1 < cutCount; ++k) {
        const double t0 = cuts[k], t1 = cuts[k + 1];
        if (!(t1 > t0)) continue;
        const glm::dvec3 mid = a + d * (0.5 * (t0 + t1));
        double qa = 0.0, qb = 0.0;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(mid[i]) <= half[i]) continue;
            const double face = mid[i] > 0.0 ? half[i] : -half[i];
            qa += d[i] * d[i];
            qb += d[i] * (a[i] - face);
        }
        const double t = qa > 0.0 ? std::clamp(-qb / qa, t0, t1) : t0;
        const double f = Outside2(a + d * t, half);
        if (f < best2) {
            best2 = f;
            bestT = t;
        }
    }
    const double end2 = Outside2(b, half);
    if (end2 < best2) {
        best2 = end2;
        bestT = 1.0;
    }
}

// The nearest parameter along the segment and its squared distance in the
// usual case of an upright capsule over a level box: the segment runs along
// one axis k, within the box's extent on the others and outside one face of
// k. It is the general search above reduced to what it does then (one piece,
// only axis k outside), with the same arithmetic so the answer is the same to
// the bit; false when the case does not hold.
bool AlongOneAxis(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& d, const glm::dvec3& half,
                  double& bestT, double& best2) {
    int k = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0) {
            if (std::abs(a[i]) > half[i]) return false;
        } else if (k >= 0) {
            return false;
        } else {
            k = i;
        }
    }
    if (k < 0) return false;
    const double h = half[k];
    if (!((a[k] > h && b[k] > h) || (a[k] < -h && b[k] < -h))) return false;
    for (double face : {-h, h}) {
        const double t = (face - a[k]) / d[k];
        if (t > 0.0 && t < 1.0) return false;
    }
    const double mid = a[k] + d[k] * 0.5;
    if (std::abs(mid) <= h) return false;
    double qa = 0.0, qb = 0.0;
    qa += d[k] * d[k];
    qb += d[k] * (a[k] - (mid > 0.0 ? h : -h));
    auto outside2 = [h](double p) {
        double sum = 0.0;
        const double excess = std::abs(p) - h;
        if (excess > 0.0) sum += excess * excess;
        return sum;
    };
    bestT = 0.0;
    best2 = outside2(a[k]);
    const double t = qa > 0.0 ? std::clamp(-qb / qa, 0.0, 1.0) : 0.0;
    const double f = outside2(a[k] + d[k] * t);
    if (f < best2) {
        best2 = f;
        bestT = t;
    }
    const double end2 = outside2(b[k]);
    if (end2 < best2) {
        best2 = end2;
        bestT = 1.0;
    }
    return true;
}

}  // namespace

SegmentBoxResult detail::SegmentToBox(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& half,
                                      bool shortcut) {
    const glm::dvec3 d = b - a;
    double bestT = 0.0;
    double best2 = 0.0;
    // A point (a sphere's centre) is its own nearest and deepest point: the
    // searches would end where they start.
    const bool point = shortcut && d.x == 0.0 && d.y == 0.0 && d.z == 0.0;
    if (point)
        best2 = Outside2(a, half);
    else if (!shortcut || !AlongOneAxis(a, b, d, half, bestT, best2))
        NearestOnSegment(a, b, d, half, bestT, best2);
    SegmentBoxResult r;
    if (best2 > 0.0) {
        const glm::dvec3 p = a + d * bestT;
        const glm::dvec3 q = glm::clamp(p, -half, half);
        r.distance = std::sqrt(best2);
        r.onSegment = p;
        r.onBox = q;
        r.normal = (p - q) / r.distance;
        return r;
    }

    // Inside: the depth below the nearest face is the largest of six linear
    // functions of t, so its minimum lies at an end or where two of them cross.
    auto line = [&](int k, double& slope, double& offset) {
        const int i = k >> 1;
        const double s = (k & 1) ? -1.0 : 1.0;
        slope = s * d[i];
        offset = s * a[i] - half[i];
    };
    int axis = 0;
    double deepT = 0.0;
    double deepest = Inside(a, half, axis);
    auto consider = [&](double t) {
        int ignored = 0;
        const double v = Inside(a + d * t, half, ignored);
        if (v < deepest) {
            deepest = v;
            deepT = t;
        }
    };
    if (!point) {
        consider(1.0);
        for (int k = 0; k < 6; ++k) {
            for (int l = k + 1; l < 6; ++l) {
                double sk, ok, sl, ol;
                line(k, sk, ok);
                line(l, sl, ol);
                if (sk == sl) continue;
                const double t = (ol - ok) / (sk - sl);
                if (t > 0.0 && t < 1.0) consider(t);
            }
        }
    }
    const glm::dvec3 p = a + d * deepT;
    deepest = Inside(p, half, axis);
    r.distance = deepest;
    r.onSegment = p;
    r.onBox = p;
    const double side = p[axis] >= 0.0 ? 1.0 : -1.0;
    r.onBox[axis] = side * half[axis];
    r.normal = glm::dvec3(0.0);
    r.normal[axis] = side;
    return r;
}

}  // namespace Engine::Physics
