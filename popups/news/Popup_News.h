#pragma once
// The news the main hub last fetched, one row each in the answer's order.
// Every row is dated with the moment the popup opened. Closing it marks the
// news as read (the hub listens for its hide).
#include <any>
#include <string>
#include <vector>

#include "app/popups/PopupBase.h"
#include "engine/kernel/GameObject.h"
#include "popups/news/NewsItem.h"

namespace TARN::Popups {

class Popup_News final : public UI::PopupBase {
public:
    // Designer-set: an inactive row copied for each item, and the rows' parent.
    Engine::Ref<NewsItem> newsItemTemplate;
    Engine::Ref<Engine::GameObject> _content;

    // Adds one row dated now.
    void AddNewsItem(const std::string& title, const std::string& description);
    const std::vector<Engine::Ref<NewsItem>>& Rows() const { return _rows; }

    // The current local date-time in the device culture's default form.
    static std::string NowText();

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("newsItemTemplate", &Popup_News::newsItemTemplate).Field("_content", &Popup_News::_content);
    }

protected:
    void BeforeShow(const std::any& payload) override;

private:
    std::vector<Engine::Ref<NewsItem>> _rows;
};

}  // namespace TARN::Popups
