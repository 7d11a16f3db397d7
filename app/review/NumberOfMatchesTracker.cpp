/*
 * Keeps one integer in the preference store and saves after each write, so no copy is held in
 * memory and each read goes to the store.
 */
#include "app/review/NumberOfMatchesTracker.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"

namespace TARN::Review {

namespace {
void Store(int count) {
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
    prefs.SetInt(NumberOfMatchesTracker::_NUMBER_OF_MATCHES_PLAYED_KEY, count);
    prefs.Save();
    Engine::Log::Info("Number of Matches Played: " + std::to_string(count));
}
}  // namespace

int NumberOfMatchesTracker::NumberOfMatchesPlayed() {
    return Engine::PreferenceStore::Default().GetInt(_NUMBER_OF_MATCHES_PLAYED_KEY, 0);
}

// Unlike the overload without an argument, this one writes the given count without logging it.
void NumberOfMatchesTracker::SetNumberOfMatchesPlayed(int count) {
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
    prefs.SetInt(_NUMBER_OF_MATCHES_PLAYED_KEY, count);
    prefs.Save();
}

void NumberOfMatchesTracker::RecordNumberOfMatchesPlayed() {
    Store(NumberOfMatchesPlayed() + 1);
}

void NumberOfMatchesTracker::ResetNumberOfMatchesPlayed() {
    Store(0);
}

void NumberOfMatchesTracker::SetNumberOfMatchesPlayed() {
    // Equals the default of _popupTriggerThreshold, so with that default the trigger finds its
    // threshold reached when next enabled.
    Store(4);
}

}  // namespace TARN::Review
