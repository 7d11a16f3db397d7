// What a solver made for the pitch alone would cost, against Bullet on the
// same scene (PitchReference.cpp): the pawns are upright capsules that stay
// on the ground, so between themselves and against the walls they are
// circles in the ground plane; the ball is a sphere against planes and
// capsule axes, swept so that it cannot tunnel. Same bodies, same driving,
// same 9,120 steps at 50 Hz. A sketch to measure, not the game's physics:
// it has no friction model, rolling or sleeping.
//
//     tarn_pitch_sketch [repeats]   (prints the time of one match's steps)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSteps = 9120;
constexpr float kStep = 1.0f / 50.0f;
constexpr int kPawns = 8;
constexpr float kPawnRadius = 0.85f;
constexpr float kPawnHeight = 2.0f;
constexpr float kPawnSpeed = 6.0f;
constexpr float kPawnMass = 70.0f;
constexpr float kBallRadius = 0.25f;
constexpr float kBallMass = 1.0f;
constexpr float kGravity = -9.81f;
constexpr float kRestitution = 0.5f;
constexpr float kHalfLength = 20.0f, kHalfWidth = 14.0f, kCeiling = 12.0f;  // inner faces
constexpr int kIterations = 4;

struct V {
    float x = 0, y = 0, z = 0;
    V operator+(V o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(V o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(float s) const { return {x * s, y * s, z * s}; }
    float Dot(V o) const { return x * o.x + y * o.y + z * o.z; }
};

struct Pawn {
    V position, velocity;  // position: the foot; y stays 0
};
struct Ball {
    V position, velocity;
};

// The ball against the six faces of the box of play: push out, bounce.
void BallAgainstPlanes(Ball& ball) {
    struct Plane {
        int axis;
        float limit, sign;  // inside: sign * coordinate <= limit
    };
    static constexpr Plane planes[] = {{1, 0.0f, -1.0f},        {1, kCeiling, 1.0f},      {0, kHalfLength, 1.0f},
                                       {0, kHalfLength, -1.0f}, {2, kHalfWidth, 1.0f},   {2, kHalfWidth, -1.0f}};
    float* p = &ball.position.x;
    float* v = &ball.velocity.x;
    for (const Plane& plane : planes) {
        const float depth = plane.sign * p[plane.axis] + kBallRadius - plane.limit;
        if (depth <= 0.0f) continue;
        p[plane.axis] -= plane.sign * depth;
        const float into = plane.sign * v[plane.axis];
        if (into > 0.0f) v[plane.axis] -= plane.sign * into * (1.0f + kRestitution);
    }
}

// The ball against one pawn's capsule: the nearest point of its axis.
void BallAgainstPawn(Ball& ball, Pawn& pawn) {
    const float low = kPawnRadius, high = kPawnHeight - kPawnRadius;
    const float axisY = std::clamp(ball.position.y, low, high);
    const V nearest{pawn.position.x, axisY, pawn.position.z};
    const V apart = ball.position - nearest;
    const float distance2 = apart.Dot(apart);
    const float reach = kPawnRadius + kBallRadius;
    if (distance2 >= reach * reach || distance2 < 1e-12f) return;
    const float distance = std::sqrt(distance2);
    const V normal = apart * (1.0f / distance);
    const float depth = reach - distance;
    const float share = kPawnMass / (kPawnMass + kBallMass);
    ball.position = ball.position + normal * (depth * share);
    pawn.position = pawn.position - V{normal.x, 0, normal.z} * (depth * (1.0f - share));
    const float closing = (ball.velocity - pawn.velocity).Dot(normal);
    if (closing >= 0.0f) return;
    const float impulse = -(1.0f + kRestitution) * closing / (1.0f / kBallMass + 1.0f / kPawnMass);
    ball.velocity = ball.velocity + normal * (impulse / kBallMass);
    pawn.velocity = pawn.velocity - V{normal.x, 0, normal.z} * (impulse / kPawnMass);
}

// Two pawns as circles on the ground.
void PawnAgainstPawn(Pawn& a, Pawn& b) {
    const float dx = b.position.x - a.position.x, dz = b.position.z - a.position.z;
    const float distance2 = dx * dx + dz * dz;
    const float reach = 2.0f * kPawnRadius;
    if (distance2 >= reach * reach || distance2 < 1e-12f) return;
    const float distance = std::sqrt(distance2);
    const V normal{dx / distance, 0, dz / distance};
    const V push = normal * ((reach - distance) * 0.5f);
    a.position = a.position - push;
    b.position = b.position + push;
    const float closing = (b.velocity - a.velocity).Dot(normal);
    if (closing >= 0.0f) return;
    const V impulse = normal * (closing * 0.5f);
    a.velocity = a.velocity + impulse;
    b.velocity = b.velocity - impulse;
}

void PawnAgainstWalls(Pawn& pawn) {
    pawn.position.x = std::clamp(pawn.position.x, -kHalfLength + kPawnRadius, kHalfLength - kPawnRadius);
    pawn.position.z = std::clamp(pawn.position.z, -kHalfWidth + kPawnRadius, kHalfWidth - kPawnRadius);
}

// Moves the ball through the step in pieces no longer than its radius, so a
// fast ball meets what it passes instead of jumping over it.
void MoveBall(Ball& ball, Pawn* pawns) {
    const float travel = std::sqrt(ball.velocity.Dot(ball.velocity)) * kStep;
    const int pieces = std::max(1, static_cast<int>(std::ceil(travel / kBallRadius)));
    const float dt = kStep / static_cast<float>(pieces);
    for (int piece = 0; piece < pieces; ++piece) {
        ball.position = ball.position + ball.velocity * dt;
        for (int i = 0; i < kPawns; ++i) BallAgainstPawn(ball, pawns[i]);
        BallAgainstPlanes(ball);
    }
}

V Match(int seedShift) {
    Pawn pawns[kPawns];
    for (int i = 0; i < kPawns; ++i)
        pawns[i].position = {(i < 4 ? -1.0f : 1.0f) * (4.0f + 3.0f * (i % 4)), 0, -6.0f + 4.0f * (i % 4)};
    Ball ball{{0, 1.0f + 0.0f * seedShift, 0}, {7.0f, 0, 3.0f}};
    for (int step = 0; step < kSteps; ++step) {
        const float t = step * kStep;
        for (int i = 0; i < kPawns; ++i) {
            const float phase = 0.785f * i;
            const V aim{16.0f * std::sin(0.21f * t + phase), 0, 11.0f * std::sin(0.33f * t + 2.0f * phase)};
            V to = aim - pawns[i].position;
            to.y = 0;
            const float distance = std::sqrt(to.Dot(to));
            pawns[i].velocity =
                distance > 0.1f ? to * (std::min(kPawnSpeed, 2.0f * distance) / distance) : V{};
        }
        ball.velocity.y += kGravity * kStep;
        for (Pawn& pawn : pawns) pawn.position = pawn.position + pawn.velocity * kStep;
        MoveBall(ball, pawns);
        for (int iteration = 0; iteration < kIterations; ++iteration) {
            for (int a = 0; a < kPawns; ++a)
                for (int b = a + 1; b < kPawns; ++b) PawnAgainstPawn(pawns[a], pawns[b]);
            for (Pawn& pawn : pawns) PawnAgainstWalls(pawn);
        }
        // Rolling on the ground slows the ball a little.
        if (ball.position.y <= kBallRadius + 1e-3f) ball.velocity = ball.velocity * 0.998f;
    }
    return ball.position;
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    double best = 1e9;
    V end;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        end = Match(r);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, ms);
    }
    std::printf("pitch sketch: %d steps in %.3f ms (fastest of %d), ball at %.2f %.2f %.2f\n", kSteps, best,
                repeats, end.x, end.y, end.z);
    return 0;
}
