#pragma once
// The outcome of one backend request, as every caller receives it.
//
// TARNWebResult<> is the untyped outcome: what the HTTP client reported about
// the finished transfer plus the body that was sent. TARNWebResult<T> adds the
// answer's JSON body read into a T. Backend calls never throw for transport
// failures; callers test HasError().
//
// Both share one name: C++ cannot have a class and a class template of the
// same name, so the untyped result is the `void` case of the template and is
// written TARNWebResult<>.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/backend/json/JsonRecord.h"
#include "engine/net/HttpTransfer.h"

namespace TARN::API::Transport {

using TransferResult = Engine::Net::TransferResult;

template <typename T = void>
class TARNWebResult;

template <>
class TARNWebResult<void> {
public:
    std::string url;                         // as the HTTP client reports it after the transfer
    std::string responseText;                // the answer's body (UTF-8)
    std::vector<std::uint8_t> responseData;  // the body as bytes; the transports leave it empty
    TransferResult responseResult = TransferResult::InProgress;
    std::int64_t responseCode = 0;  // HTTP status; 0 when no answer arrived
    std::string requestMethod;      // "GET", "POST" or "PUT"
    std::string requestPacket;      // the body sent; "" for a GET and a POST without body

    TARNWebResult() = default;
    TARNWebResult(std::string url, TransferResult responseResult, std::int64_t responseCode,
                  std::string requestMethod, std::string requestPacket);
    // The form the transports and the download code use.
    TARNWebResult(std::string url, TransferResult responseResult, std::int64_t responseCode,
                  std::string requestMethod, std::string requestPacket, std::string responseText);
    TARNWebResult(std::string url, TransferResult responseResult, std::int64_t responseCode,
                  std::string requestMethod, std::string requestPacket,
                  std::vector<std::uint8_t> responseData);

    // The transfer failed, or the server answered 400 or above (399 is no error).
    bool HasError() const { return responseResult != TransferResult::Success || responseCode >= 400; }

    // requestPacket with secrets (the guest login's "secretHash") replaced by
    // "***": the only form of the request body that may be logged or shown.
    std::string MaskedRequestPacket() const;
};

// requestPacket masking, for any JSON body text. Text that is not JSON is
// returned unchanged unless it mentions a secret member, in which case it
// is withheld entirely.
std::string MaskSecretsInBody(const std::string& body);

namespace detail {
// The log lines of typed parsing, kept out of the template.
void LogDataResult(const std::string& typeName, bool produced);
void LogDeserializeError(const std::string& typeName, const std::string& responseText,
                         const std::string& error);
}  // namespace detail

template <typename T>
class TARNWebResult {
public:
    TARNWebResult<> webResult;  // the untyped outcome
    std::shared_ptr<T> data;    // the parsed body; null when the request failed or the body was empty

    TARNWebResult() = default;

    // Reads the body unless the request failed. A body that is not JSON for T
    // turns the result into a failure (DataProcessingError, data null) after
    // logging why, so the caller hears of it through HasError like any other.
    explicit TARNWebResult(TARNWebResult<> result) : webResult(std::move(result)) {
        if (webResult.HasError()) return;
        const std::string typeName = Json::TypeName<T>();
        auto read = Json::FromJson<T>(webResult.responseText);
        if (!read.Ok()) {
            detail::LogDeserializeError(typeName, webResult.responseText, read.error);
            webResult.responseResult = TransferResult::DataProcessingError;
            return;
        }
        data = std::move(read.data);
        detail::LogDataResult(typeName, data != nullptr);
    }

    bool HasError() const { return webResult.HasError(); }
};

}  // namespace TARN::API::Transport
