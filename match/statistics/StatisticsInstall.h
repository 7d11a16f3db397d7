#pragma once
// Plugs the statistics into the match: at the final whistle the record
// comes from the published statistics tracker (none without one) and the
// match's counters are logged and sent to analytics; the tackle action's
// tackles reach the counters. Called once at
// start-up, and by tests that play a match with its statistics.
namespace TARN::Scripts::Statistics {

void InstallMatchSeams();

}  // namespace TARN::Scripts::Statistics
