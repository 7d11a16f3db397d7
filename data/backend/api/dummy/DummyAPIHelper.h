#pragma once
// Results of the offline backend, delivered the way a request would arrive:
// a short while after the call, from a routine on the persistent host.
//
// The wait runs on the unscaled clock. The scaled clock stops while the
// game's time scale is 0 (a paused match, a slowed replay), and a backend
// answer must not wait for the game to run again: the menus that open over
// a paused game would hang on their first request. Real requests do not
// depend on the time scale either.
//
//     DummyAPIHelper::RunDelayResult<DailyCoinsResult>("", R"({"coins":100,"day":1})", callback);
#include <string>
#include <utility>

#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/transport/ITARNWebTransport.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "engine/kernel/Routine.h"

namespace TARN::API {

class DummyAPIHelper {
public:
    // Seconds between a call and its answer (unscaled).
    static constexpr double VIRTUAL_CALL_DELAY = 0.1;

    // A success as a server would send it: Success, 200, "GET", no request
    // body, and `jsonData` (if any) as the response text.
    static Transport::TARNWebResult<> CreateDummyWebResult(const std::string& url);
    static Transport::TARNWebResult<> CreateDummyWebResult(const std::string& url,
                                                           const std::string& jsonData);
    // The typed result of that success; `jsonData` is read now, with the
    // usual log lines, and a text that does not read as T becomes a
    // data-processing error like any server answer would.
    template <typename T>
    static Transport::TARNWebResult<T> CreateDummyWebResult(const std::string& url,
                                                            const std::string& jsonData) {
        return Transport::TARNWebResult<T>(CreateDummyWebResult(url, jsonData));
    }

    // Waits VIRTUAL_CALL_DELAY seconds, then calls `callback` (if any) with `result`.
    static Engine::Routine DelayResult(Transport::TARNWebResult<> result, Transport::WebCallback callback);
    template <typename T>
    static Engine::Routine DelayResult(Transport::TARNWebResult<T> result,
                                       Transport::TypedWebCallback<T> callback) {
        co_await Engine::WaitForSecondsRealtime{VIRTUAL_CALL_DELAY};
        if (callback) callback(result);
    }

    // Build the success and start DelayResult on the routine host.
    static void RunDelayResult(const std::string& url, const std::string& json,
                               Transport::WebCallback callback);
    static void RunDelayResult(const std::string& url, Transport::WebCallback callback);
    // The text is read when the call is made; the record arrives later.
    template <typename T>
    static void RunDelayResult(const std::string& url, const std::string& json,
                               Transport::TypedWebCallback<T> callback) {
        Start(DelayResult<T>(CreateDummyWebResult<T>(url, json), std::move(callback)));
    }

    // Delivers an already built result (a failure, say) after the same delay.
    template <typename T>
    static void RunDelayResult(Transport::TARNWebResult<T> result, Transport::TypedWebCallback<T> callback) {
        Start(DelayResult<T>(std::move(result), std::move(callback)));
    }

private:
    static void Start(Engine::Routine routine) {
        TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(std::move(routine));
    }
};

}  // namespace TARN::API
