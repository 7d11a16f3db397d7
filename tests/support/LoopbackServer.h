#pragma once
// An HTTP server on 127.0.0.1 for tests: binds a free port, answers from a
// background thread and stops in its destructor. Tests give it handlers or
// scripted answers per path, with delays and dropped connections, and read
// back every request it received in arrival order.
//
// Connections are closed after every answer unless keep-alive is asked
// for, so each request a client sends arrives on its own connection and a
// dropped connection is never retried silently by the client.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

// One part of a multipart/form-data body.
struct RecordedFormPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string method;
    std::string path;                                          // without the query
    std::string target;                                        // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;  // sorted by name, not as sent
    std::string body;
    std::vector<RecordedFormPart> formParts;  // a multipart form's parts (cpp-httplib takes them out of `body`)

    bool HasHeader(std::string_view name) const;
    std::string Header(std::string_view name) const;  // "" when absent; names in any case
};

struct ScriptedResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // waited before answering; cut short when the server stops
    bool drop = false;                   // close the connection without a word (after the delay)
    bool chunked = false;                // no Content-Length: the client cannot know the total
    std::int64_t cutAfterBytes = -1;     // announce the whole body, send this much, then close

    static ScriptedResponse Ok(std::string body, std::string contentType = "application/json");
    static ScriptedResponse Status(int status, std::string body = {});
    static ScriptedResponse Drop();
    static ScriptedResponse Delayed(std::chrono::milliseconds delay, ScriptedResponse then);
};

class LoopbackServer {
public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest&)>;

    struct Options {
        bool keepAlive = false;
    };

    LoopbackServer();
    explicit LoopbackServer(Options options);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    std::string BaseUrl() const;                   // "http://127.0.0.1:<port>"
    std::string Url(std::string_view path) const;  // BaseUrl() + path

    // Routes match the exact path (no query); method "" matches any method.
    // A later route for the same method and path replaces the earlier one.
    // Handlers run on server threads.
    void On(std::string method, std::string path, Handler handler);
    // Each request takes the next answer; the last one repeats.
    void Script(std::string method, std::string path, std::vector<ScriptedResponse> answers);
    // Answers requests no route matched; the default answers 404 "Not Found".
    void SetFallback(Handler handler);

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(std::string_view path) const;
    std::size_t CountTo(std::string_view path) const;
    void ClearRequests();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace TestSupport
