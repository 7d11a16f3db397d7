#pragma once
// Internal to engine/net: the curl multi handle and the transfers it runs.
// HttpClient owns it through a shared_ptr and transfers point back through
// a weak_ptr, so a handle that outlives its client never reaches freed
// memory. Callers use HttpClient and HttpTransfer instead.
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Net {

class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
public:
    HttpClientCore();
    ~HttpClientCore();
    HttpClientCore(const HttpClientCore&) = delete;
    HttpClientCore& operator=(const HttpClientCore&) = delete;

    std::shared_ptr<HttpTransfer> Send(HttpRequest request);
    std::size_t Poll();
    void WaitForActivity(std::chrono::milliseconds limit);
    std::size_t ActiveCount() const { return _active.size(); }
    void Abort(HttpTransfer& transfer);
    // Ends every running transfer without callbacks (client shutdown).
    void AbortAll();

private:
    struct Active;

    void Finish(Active& active, int curlCode);
    void Fail(const std::shared_ptr<HttpTransfer>& transfer, TransferResult result, std::string error);
    // curl's body callback; routes bytes to memory or the download file.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    void Release(HttpTransfer* key);
    void Complete(const std::shared_ptr<HttpTransfer>& transfer);
    void ReportProgress();
    void RunCompletions();

    void* _multi = nullptr;  // CURLM*
    std::unordered_map<HttpTransfer*, std::unique_ptr<Active>> _active;
    // Ended transfers whose callbacks run at the end of the next Poll.
    std::vector<std::shared_ptr<HttpTransfer>> _completed;
    bool _polling = false;
};

}  // namespace Engine::Net
