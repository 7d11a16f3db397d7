#pragma once
// One row of the news list: heading, date text and body of one news record.
#include "data/backend/api/models/NewsResult.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Text.h"

namespace TARN::Popups {

class NewsItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> heading, date, body;

    void Init(const NewsItemsResult& item);

    static void DescribeFields(auto& t) {
        t.Field("heading", &NewsItem::heading).Field("date", &NewsItem::date).Field("body", &NewsItem::body);
    }
};

}  // namespace TARN::Popups
