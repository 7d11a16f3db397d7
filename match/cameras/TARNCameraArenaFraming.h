#pragma once
// Keeps a match camera inside the arena and frames the play. After the body
// stage the camera follows a framing point instead of the bare ball: the ball
// drawn toward the pawns nearest it, so the duel around the ball fills the
// picture, and held short of the walls; the camera's position is then held
// inside the arena's box; after the aim
// stage it looks at that point, kept far enough ahead of the camera that the
// view never drops straight down. Inside the walls and below the dome's rim,
// looking down, a camera never sees past the arena into the void.
//
// Added after any other extension of the camera, so the box holds last.
#include <glm/vec3.hpp>

#include "match/cameras/VirtualCamera.h"

namespace TARN::Cameras {

class TARNCameraArenaFraming final : public CameraExtension {
public:
    glm::vec3 boundsMin{-19.5f, 2.0f, -13.0f};  // the inside of the walls, below the dome's rim
    glm::vec3 boundsMax{19.5f, 11.0f, 13.0f};
    // Where the framing point may go (x and z; y unused): short of the walls,
    // so play by a wall fills the picture rather than the stands behind it,
    // and nearer the wall the camera stands by, which it sees steeply.
    glm::vec3 framingMin{-14.0f, 0.0f, -12.0f};
    glm::vec3 framingMax{14.0f, 0.0f, 8.0f};
    // Play near the wall the camera stands by would be seen from straight
    // above; from swingStartZ to swingFullZ (framing point z) the camera
    // swings round to look along that wall from the middle of the pitch.
    float swingStartZ = -5.0f;
    float swingFullZ = -11.0f;
    float swingSideScale = 4.0f;     // m of framing x over which the swing picks its side
    bool frameTheBall = true;        // false: keep the camera's own target, only hold it inside
    int nearestPawns = 2;            // pawns nearest the ball the framing takes in
    float pawnWeight = 0.35f;        // their mean's share of the framing point
    float minGroundDistance = 3.0f;  // m between the camera and its look-at point, across the ground
    float smoothTime = 0.35f;        // s, of the framing point

    void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) override;

    // The framing point this frame (ground height); the camera's target before the first frame.
    const glm::vec3& FramingPoint() const { return _point; }

    static void DescribeFields(auto& t) {
        using E = TARNCameraArenaFraming;
        t.Field("boundsMin", &E::boundsMin)
            .Field("boundsMax", &E::boundsMax)
            .Field("framingMin", &E::framingMin)
            .Field("framingMax", &E::framingMax)
            .Field("swingStartZ", &E::swingStartZ)
            .Field("swingFullZ", &E::swingFullZ)
            .Field("swingSideScale", &E::swingSideScale)
            .Field("frameTheBall", &E::frameTheBall)
            .Field("nearestPawns", &E::nearestPawns)
            .Field("pawnWeight", &E::pawnWeight)
            .Field("minGroundDistance", &E::minGroundDistance)
            .Field("smoothTime", &E::smoothTime);
    }

private:
    // Where the framing wants to be now, unsmoothed; false without a match ball.
    bool WantedPoint(glm::vec3& point) const;

    glm::vec3 _point{0.0f};
    glm::vec3 _velocity{0.0f};
    bool _hasPoint = false;
};

}  // namespace TARN::Cameras
