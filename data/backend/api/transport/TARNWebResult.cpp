/*
 * Fills in the untyped outcome of a request, makes the form of its body that may be logged, and
 * writes the log lines of typed parsing. The two longer constructors delegate to the shortest one
 * and then store the answer, as text or as bytes. MaskedRequestPacket hands the sent body to
 * MaskSecretsInBody, which parses it when a secret member's name occurs in it, lets Mask change
 * the parsed tree and writes the tree back as text.
 */
#include "data/backend/api/transport/TARNWebResult.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace TARN::API::Transport {
namespace {

// Members whose values never reach a log line or the error popup.
constexpr std::array<std::string_view, 1> kSecretMembers{"secretHash"};

bool IsSecret(std::string_view name) {
    for (std::string_view secret : kSecretMembers)
        if (name == secret) return true;
    return false;
}

// Works in place and recurses through objects and arrays, so a secret is found at any depth:
// {"a":[{"secretHash":"x"}]} becomes {"a":[{"secretHash":"***"}]}.
void Mask(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Names must match exactly, letter case included. A match replaces the whole value, be
            // it text, number or object, without descending into it.
            if (IsSecret(it.key()))
                it.value() = "***";
            else
                Mask(it.value());
        }
    } else if (value.is_array()) {
        for (auto& element : value) Mask(element);
    }
}

}  // namespace

TARNWebResult<void>::TARNWebResult(std::string url, TransferResult responseResult, std::int64_t responseCode,
                                   std::string requestMethod, std::string requestPacket)
    : url(std::move(url)),
      responseResult(responseResult),
      responseCode(responseCode),
      requestMethod(std::move(requestMethod)),
      requestPacket(std::move(requestPacket)) {}

TARNWebResult<void>::TARNWebResult(std::string url, TransferResult responseResult, std::int64_t responseCode,
                                   std::string requestMethod, std::string requestPacket,
                                   std::string responseText)
    : TARNWebResult(std::move(url), responseResult, responseCode, std::move(requestMethod),
                    std::move(requestPacket)) {
    this->responseText = std::move(responseText);
}

TARNWebResult<void>::TARNWebResult(std::string url, TransferResult responseResult, std::int64_t responseCode,
                                   std::string requestMethod, std::string requestPacket,
                                   std::vector<std::uint8_t> responseData)
    : TARNWebResult(std::move(url), responseResult, responseCode, std::move(requestMethod),
                    std::move(requestPacket)) {
    this->responseData = std::move(responseData);
}

std::string TARNWebResult<void>::MaskedRequestPacket() const {
    return MaskSecretsInBody(requestPacket);
}

std::string MaskSecretsInBody(const std::string& body) {
    bool mentionsSecret = false;
    for (std::string_view secret : kSecretMembers)
        if (body.find(secret) != std::string::npos) mentionsSecret = true;
    // Returning here keeps the text byte for byte; a body that goes through the parser comes back
    // compact, without its original whitespace.
    if (!mentionsSecret) return body;
    // The false turns exceptions off: a syntax error yields a discarded value, which is tested
    // next.
    auto json = nlohmann::ordered_json::parse(body, nullptr, false);
    // A body we cannot read may still hold the secret somewhere: show none of it.
    if (json.is_discarded()) return "<request body withheld>";
    Mask(json);
    // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace detail {

// produced is false when the read succeeded but gave no object, as for an empty body; that is
// logged as null and is not an error.
void LogDataResult(const std::string& typeName, bool produced) {
    Engine::Log::Info("<b>Data result [" + typeName +
                      "] - status: " + (produced ? "<color=green>ok</color>" : "<color=red>null</color>") +
                      "</b> \xE2\xA4\xB4");
}

void LogDeserializeError(const std::string& typeName, const std::string& responseText,
                         const std::string& error) {
    // There is no stack to show for a failed read; the reader's message says
    // which record and member failed, which is what the trace was for.
    Engine::Log::Error("Error attempting to deserialize to type " + typeName + " from data " + responseText +
                       "\nStacktrace: " + error);
}

}  // namespace detail
}  // namespace TARN::API::Transport
