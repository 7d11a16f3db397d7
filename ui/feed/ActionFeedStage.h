#pragma once
// Puts the action feed over a watched match: once the match is set up (its
// line-ups known, so the portraits can be made), a windowed run gets the
// feed template on its own canvas. Runs without a window get nothing.
namespace TARN::UI::ActionLog {

class ActionFeedStage {
public:
    static void InstallForWindowedRun();
};

}  // namespace TARN::UI::ActionLog
