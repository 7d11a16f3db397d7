#pragma once
// A screen that shows one result record over several pages. Its show step
// hides the pages and makes the screen non-interactable, obtains the record
// (from the backend or from what the game already holds), lets the subclass
// fill the pages and then forces page 0. A failed request logs, offers retry
// (ask again) and cancel (back to the main menu) and leaves the pages
// hidden. An answer that arrives after the screen is gone is dropped.
#include <functional>
#include <memory>
#include <string>

#include "data/backend/api/transport/TARNWebResult.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "ui/results/ResultsPagesScreen.h"

namespace TARN::UI::Screens {

template <typename TResultType>
class AbstractResultsScreen : public ResultsPagesScreen {
public:
    using Result = API::Transport::TARNWebResult<TResultType>;
    using DataReadyCallback = std::function<void(const Result&)>;

protected:
    // The record the game already holds (may be null).
    virtual std::shared_ptr<TResultType> GetLastRequestedData() = 0;
    virtual bool RequiresAPIDataRequest() = 0;
    // Sends the request; the answer goes to `dataReadyCallback`.
    virtual void RequestAPIData(DataReadyCallback dataReadyCallback) = 0;
    virtual void SetupPageDisplayData(std::shared_ptr<TResultType> data) = 0;

    void BeforeShow(const std::any& payload) override {
        ResultsPagesScreen::BeforeShow(payload);
        UpdateData();
    }

    void UpdateData() {
        if (!RequiresAPIDataRequest()) {
            Initialize(GetLastRequestedData());
            return;
        }
        Engine::Ref<AbstractResultsScreen> self(this);
        RequestAPIData([self](const Result& result) {
            if (AbstractResultsScreen* me = self.Get()) me->OnAPIDataReady(result);
        });
    }

    void OnAPIDataReady(const Result& result) {
        if (!result.HasError()) {
            Initialize(result.data);
            return;
        }
        Engine::Log::Error("Error " + std::to_string(result.webResult.responseCode) +
                           ": Could not load data: " + result.webResult.responseText);
        Engine::Ref<AbstractResultsScreen> self(this);
        const auto& showWebError = GlobalDataHooks::Get().showWebError;
        if (!showWebError) {
            Engine::Log::Error("No web-error popup to offer a retry of the results");
            return;
        }
        showWebError(
            result.webResult,
            [self] {
                if (AbstractResultsScreen* me = self.Get()) me->ReturnToMainGame();
            },
            [self] {
                if (AbstractResultsScreen* me = self.Get()) me->UpdateData();
            });
    }

    void Initialize(std::shared_ptr<TResultType> data) {
        SetInteractable(true);
        MarkDataReady();
        SetupPageDisplayData(std::move(data));
        if (PaginationBar* bar = paginationBar.Get())
            bar->SetPageIndex(0, true);
        else
            OnPageIndexChanged(0);
    }
};

}  // namespace TARN::UI::Screens
