#pragma once
// The event-analytics service's side of marketing links on the desktop: the
// links the game was opened with that carry attribution parameters
// (whoever receives such a link hands it to Receive). The service itself is
// local (the JSON-lines sink), so its dependency check always passes.
//
// Only marketing links belong here: their full text is logged. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TARN::Analytics {

class MarketingLinks {
public:
    using Listener = std::function<void(const std::string& link)>;
    using ListenerId = std::uint64_t;

    enum class DependencyStatus { Unchecked, Available, Unavailable };
    static DependencyStatus CheckDependencies() { return DependencyStatus::Available; }

    static ListenerId AddListener(Listener listener) {
        Listeners().emplace_back(++LastId(), std::move(listener));
        return LastId();
    }
    static void RemoveListener(ListenerId id) {
        std::erase_if(Listeners(), [id](const auto& entry) { return entry.first == id; });
    }
    // Raises the received-link event.
    static void Receive(const std::string& link) {
        const auto snapshot = Listeners();
        for (const auto& [id, listener] : snapshot)
            if (listener) listener(link);
    }

private:
    static std::vector<std::pair<ListenerId, Listener>>& Listeners() {
        static std::vector<std::pair<ListenerId, Listener>> listeners;
        return listeners;
    }
    static ListenerId& LastId() {
        static ListenerId last = 0;
        return last;
    }
};

}  // namespace TARN::Analytics
