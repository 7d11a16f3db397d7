/*
 * Loads the store page address once and runs the two review steps on it. RequestReviewFlow checks
 * the address and copies it into a ReviewInfo, which the caller passes to LaunchReviewFlow to open
 * the browser. Failures come back in the operation's Error field, so a caller reads that before
 * using Result.
 */
#include "app/review/StoreReviewClient.h"

#include <nlohmann/json.hpp>
#include "app/review/ExternalBrowser.h"
#include "app/review/StoreReviewSettings.h"

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace TARN::Review {

StoreReviewSettings& StoreReviewSettings::Current() {
    static StoreReviewSettings settings = [] {
        StoreReviewSettings read;
        const auto file = Engine::FileSystem::ReadFile(Engine::FileSystem::ContentDir() / FILE_PATH);
        // Parsing with exceptions off turns broken text into a discarded value, and a missing file
        // gives a null one; neither is an object, so both end in the warning below.
        const nlohmann::json json =
            file ? nlohmann::json::parse(*file.bytes, nullptr, false) : nlohmann::json();
        // The object test must come first, because value() throws on other JSON types. A missing
        // key yields null, which is not a string.
        if (json.is_object() && json.value("storePageUrl", nlohmann::json()).is_string())
            read.storePageUrl = json["storePageUrl"].get<std::string>();
        else
            Engine::Log::Warning(std::string("No store page in ") + FILE_PATH +
                                 ": the review flow has nowhere to go");
        return read;
    }();
    return settings;
}

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::ErrorOpeningStore:
            return "ErrorOpeningStore";
    }
    return "Unknown";
}

std::shared_ptr<ReviewOperation<ReviewInfo>> StoreReviewClient::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    const std::string& url = StoreReviewSettings::Current().storePageUrl;
    // CheckURL answers with a text that is empty when the address is acceptable.
    if (url.empty() || !Platform::ExternalBrowser::CheckURL(url).empty()) {
        operation->Error = ReviewErrorCode::InvalidRequest;
        return operation;
    }
    operation->Result.storePageUrl = url;
    return operation;
}

std::shared_ptr<ReviewOperation<bool>> StoreReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    auto operation = std::make_shared<ReviewOperation<bool>>();
    operation->Result = Platform::ExternalBrowser::OpenURL(info.storePageUrl).empty();
    if (!operation->Result) operation->Error = ReviewErrorCode::ErrorOpeningStore;
    return operation;
}

}  // namespace TARN::Review
