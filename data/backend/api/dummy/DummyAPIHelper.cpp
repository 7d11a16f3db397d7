#include "data/backend/api/dummy/DummyAPIHelper.h"

namespace TARN::API {

using Transport::TARNWebResult;
using Transport::TransferResult;

TARNWebResult<> DummyAPIHelper::CreateDummyWebResult(const std::string& url) {
    return TARNWebResult<>(url, TransferResult::Success, 200, "GET", "");
}

TARNWebResult<> DummyAPIHelper::CreateDummyWebResult(const std::string& url, const std::string& jsonData) {
    return TARNWebResult<>(url, TransferResult::Success, 200, "GET", "", jsonData);
}

Engine::Routine DummyAPIHelper::DelayResult(TARNWebResult<> result, Transport::WebCallback callback) {
    co_await Engine::WaitForSecondsRealtime{VIRTUAL_CALL_DELAY};
    if (callback) callback(result);
}

void DummyAPIHelper::RunDelayResult(const std::string& url, const std::string& json,
                                    Transport::WebCallback callback) {
    Start(DelayResult(CreateDummyWebResult(url, json), std::move(callback)));
}

void DummyAPIHelper::RunDelayResult(const std::string& url, Transport::WebCallback callback) {
    Start(DelayResult(CreateDummyWebResult(url), std::move(callback)));
}

}  // namespace TARN::API
