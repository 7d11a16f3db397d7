#pragma once
// Developer switches of the match: the one designer data asset of its type.
// The match reads the movement gizmos, the influence-map view and the draw
// library switch; the rest belong to the development editor's panels.
#include <cstdint>
#include <functional>

#include "core/singletons/SerializedScriptableSingleton.h"
#include "match/game/TeamID.h"

namespace TARN::Config {

class DebugSettings : public QEL::Core::SerializedScriptableSingleton<DebugSettings> {
public:
    bool _showMovementGizmos = false;       // read through showMovementGizmos()
    bool _showDriveBallCollisions = false;  // read through showDriveBallCollisions()
    bool showInfluenceMap = false;
    bool enableDrawLibrary = true;  // master switch of the actions' debug drawing
    bool showPlayerDebugText = false;
    bool showCommonAIScores = false;
    std::int32_t showCommonAIScoresIndex = -1;  // -1 = no pawn picked
    QEL::AI::Teams::TeamID showCommonAIScoresSide = QEL::AI::Teams::TeamID::TeamA;
    bool showQELBrainGizmos = false;
    bool skipIntro = false;
    bool enableDebugTimeScale = true;
    float timeScale = 1.0f;
    bool ignoreAccuracyAttribute = true;
    bool autoFinishOnAmountOfGoal = false;
    std::int32_t maxAmountOfTotalGoals = 10;
    bool autoFinishOnElapsedTime = false;
    float timeToAutoFinish = 0.0f;  // seconds

    // Each gizmo switch counts only while the draw library is on.
    bool showMovementGizmos() const { return _showMovementGizmos && enableDrawLibrary; }
    bool showDriveBallCollisions() const { return _showDriveBallCollisions && enableDrawLibrary; }

    // Turns the gizmos of every brain in the scene on or off. The brains live
    // above this layer, so they install the switch when they are set up; with
    // none installed this does nothing.
    using BrainGizmoSwitch = std::function<void(bool show)>;
    static void SetBrainGizmoSwitch(BrainGizmoSwitch brainGizmoSwitch);
    // Designer change hook of showQELBrainGizmos: copies it to every brain.
    void OnShowQELBrainGizmosChanged() const;

    static void DescribeFields(auto& t) {
        using D = DebugSettings;
        t.Field("_showMovementGizmos", &D::_showMovementGizmos)
            .Field("_showDriveBallCollisions", &D::_showDriveBallCollisions)
            .Field("showInfluenceMap", &D::showInfluenceMap)
            .Field("enableDrawLibrary", &D::enableDrawLibrary)
            .Field("showPlayerDebugText", &D::showPlayerDebugText)
            .Field("showCommonAIScores", &D::showCommonAIScores)
            .Field("showCommonAIScoresIndex", &D::showCommonAIScoresIndex)
            .Field("showCommonAIScoresSide", &D::showCommonAIScoresSide)
            .Field("showQELBrainGizmos", &D::showQELBrainGizmos)
            .Field("skipIntro", &D::skipIntro)
            .Field("enableDebugTimeScale", &D::enableDebugTimeScale)
            .Field("timeScale", &D::timeScale)
            .Field("ignoreAccuracyAttribute", &D::ignoreAccuracyAttribute)
            .Field("autoFinishOnAmountOfGoal", &D::autoFinishOnAmountOfGoal)
            .Field("maxAmountOfTotalGoals", &D::maxAmountOfTotalGoals)
            .Field("autoFinishOnElapsedTime", &D::autoFinishOnElapsedTime)
            .Field("timeToAutoFinish", &D::timeToAutoFinish);
    }

private:
    static inline BrainGizmoSwitch s_brainGizmoSwitch;
};

}  // namespace TARN::Config
