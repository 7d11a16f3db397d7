#pragma once
// Assembles the end-of-match statistics record from the statistic trackers
// of the scene objects in `globalTrackers` (on the match template: the match
// itself). Each value comes from the first tracker that answers its
// statistic; a value no tracker answers is -1.
//
// The match calls Init once it is set up; from then until this component is
// destroyed the class-wide Result builds the record, and the hub keeps the
// last one for the results screen.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "match/statistics/MatchStatisticsHubSO.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine
namespace TARN {
struct TARNStatisticsResult;
}
namespace TARN::Player {
class PlayerForm;
}

namespace TARN::Scripts::Statistics {

class IStatisticTracker;

class GameStatisticsTracker : public QEL::Core::CoreBehaviour {
public:
    // One side of the record: the user name and the side's pawns in order.
    using Side = std::pair<std::string, std::vector<TARN::Player::PlayerForm*>>;
    using ResultFunction =
        std::function<std::shared_ptr<TARN::TARNStatisticsResult>(const Side& owner, const Side& opponent)>;

    // The record of the running match from (the user's side, the opponent's
    // side); empty while no tracker has been initialised.
    static inline ResultFunction Result;

    // Clears the hub's preview and publishes Result.
    void Init();
    // The record: the owner's side from team A, the opponent's from team B.
    std::shared_ptr<TARN::TARNStatisticsResult> GetResult(const Side& teamA, const Side& teamB) const;

    // The trackers still alive, in globalTrackers' order.
    std::vector<IStatisticTracker*> trackers() const;

    Engine::Ref<MatchStatisticsHubSO> matchStatisticsHub;         // designer-set; may be null
    std::vector<Engine::Ref<Engine::GameObject>> globalTrackers;  // designer-set

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("matchStatisticsHub", &GameStatisticsTracker::matchStatisticsHub)
            .Field("globalTrackers", &GameStatisticsTracker::globalTrackers);
    }

protected:
    void OnAwake() override { SetTrackers(); }
    void OnDestroyed() override;

private:
    // The tracker of each object of globalTrackers; objects without one are dropped.
    void SetTrackers();

    static inline Engine::Ref<GameStatisticsTracker> s_published;  // whose GetResult Result calls
    struct TrackerEntry {
        Engine::Ref<Engine::Component> owner;  // the tracker as a component, to see it die
        IStatisticTracker* tracker = nullptr;
    };
    std::vector<TrackerEntry> _allTrackers;
};

}  // namespace TARN::Scripts::Statistics
