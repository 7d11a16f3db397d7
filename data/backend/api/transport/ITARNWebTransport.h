#pragma once
// The request routines of a backend transport. Every operation returns a
// routine that has not started yet; the caller starts it on the routine host
// (CoroutinesRunner::RunCoroutine). The routine sends the request, retries a
// failed attempt, and hands the outcome to the callback (which may be empty)
// on the main thread.
//
// The typed forms read the answer's JSON body into a T when the request
// succeeded; without a callback they do not read the body at all.
//
//     auto routine = transport.GetRequest<UserProfileResult>(url, [](const TARNWebResult<UserProfileResult>&
//     r) {
//         if (!r.HasError() && r.data) Use(*r.data);
//     });
//     CoroutinesRunner::RunCoroutine(std::move(routine));
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/util/URLHelper.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "engine/kernel/Routine.h"
#include "engine/net/HttpRequest.h"

namespace TARN::API::Transport {

using WebCallback = std::function<void(const TARNWebResult<>&)>;
template <typename T>
using TypedWebCallback = std::function<void(const TARNWebResult<T>&)>;

class ITARNWebTransport {
public:
    virtual ~ITARNWebTransport() = default;

    Engine::Routine GetRequest(const std::string& uri, WebCallback callback) {
        return Request(Engine::Net::HttpMethod::Get, uri, std::nullopt, std::move(callback));
    }
    // The parameters are appended as a query, each name and value percent-encoded.
    Engine::Routine GetRequest(const std::string& uri, const URLHelper::Parameters& parameters,
                               WebCallback callback) {
        return GetRequest(URLHelper::BuildURLParameters(uri, parameters), std::move(callback));
    }
    template <typename T>
    Engine::Routine GetRequest(const std::string& uri, TypedWebCallback<T> callback) {
        return GetRequest(uri, Typed<T>(std::move(callback)));
    }
    template <typename T>
    Engine::Routine GetRequest(const std::string& uri, const URLHelper::Parameters& parameters,
                               TypedWebCallback<T> callback) {
        return GetRequest(uri, parameters, Typed<T>(std::move(callback)));
    }

    // A POST with no body at all ("Content-Length: 0").
    Engine::Routine PostRequest(const std::string& uri, WebCallback callback) {
        return Request(Engine::Net::HttpMethod::Post, uri, std::nullopt, std::move(callback));
    }
    template <typename T>
    Engine::Routine PostRequest(const std::string& uri, TypedWebCallback<T> callback) {
        return PostRequest(uri, Typed<T>(std::move(callback)));
    }
    // The body is sent unchanged as the raw request body.
    Engine::Routine PostRequest(const std::string& uri, const std::string& body, WebCallback callback) {
        return Request(Engine::Net::HttpMethod::Post, uri, body, std::move(callback));
    }
    template <typename T>
    Engine::Routine PostRequest(const std::string& uri, const std::string& body,
                                TypedWebCallback<T> callback) {
        return PostRequest(uri, body, Typed<T>(std::move(callback)));
    }

    // The data goes out as an "application/json" body.
    Engine::Routine PutRequest(const std::string& uri, const std::string& data, WebCallback callback) {
        return Request(Engine::Net::HttpMethod::Put, uri, data, std::move(callback));
    }
    template <typename T>
    Engine::Routine PutRequest(const std::string& uri, const std::string& data,
                               TypedWebCallback<T> callback) {
        return PutRequest(uri, data, Typed<T>(std::move(callback)));
    }

protected:
    // The one routine behind every operation above. `body` is none for a GET
    // and for a POST without body.
    virtual Engine::Routine Request(Engine::Net::HttpMethod method, std::string uri,
                                    std::optional<std::string> body, WebCallback callback) = 0;

    // Wraps a typed callback so the body is read only when someone listens.
    template <typename T>
    static WebCallback Typed(TypedWebCallback<T> callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](const TARNWebResult<>& result) {
            callback(TARNWebResult<T>(result));
        };
    }
};

}  // namespace TARN::API::Transport
