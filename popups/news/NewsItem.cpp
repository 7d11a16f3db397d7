/*
 * Copies one news record into the row's texts, passing over a text that is not set.
 */
#include "popups/news/NewsItem.h"

namespace TARN::Popups {

void NewsItem::Init(const NewsItemsResult& item) {
    if (Engine::UI::Text* t = heading.Get()) t->SetText(item.title);
    if (Engine::UI::Text* t = date.Get()) t->SetText(item.publishedAt);
    if (Engine::UI::Text* t = body.Get()) t->SetText(item.description);
}

}  // namespace TARN::Popups
