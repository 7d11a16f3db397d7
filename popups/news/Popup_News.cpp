/*
 * Fills the popup with the news held in GlobalData when it is about to show. BeforeShow plays the
 * opening sound and walks the records; AddNewsItem clones the template row for each, and NowText
 * supplies the date.
 */
#include "popups/news/Popup_News.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <chrono>
#include <memory>

#include "app/sound/SoundManager.h"
#include "core/util/Culture.h"
#include "data/global/GlobalData.h"
#include "engine/kernel/World.h"

namespace TARN::Popups {

std::string Popup_News::NowText() {
    const icu::Locale locale(QEL::Core::Util::Culture::CurrentName().c_str());
    // ICU hands ownership of the new format to the caller, and gives null if it cannot create one.
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium, locale));
    if (!format) return {};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    icu::UnicodeString text;
    // UDate counts milliseconds since the Unix epoch, hence the cast to milliseconds above.
    format->format(static_cast<UDate>(ms), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

void Popup_News::BeforeShow(const std::any& payload) {
    PopupBase::BeforeShow(payload);
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayOnce(sound->newsOpenClip, 1.0f);
    const auto& news = GlobalData::NewsData;
    // Nothing fetched yet: the popup opens without adding rows.
    if (!news) return;
    for (const auto& item : news->news)
        if (item) AddNewsItem(item->title, item->description);
}

void Popup_News::AddNewsItem(const std::string& title, const std::string& description) {
    NewsItemsResult record;
    record.title = title;
    record.description = description;
    record.publishedAt = NowText();
    NewsItem* seed = newsItemTemplate.Get();
    Engine::GameObject* parent = _content.Get();
    if (!seed) return;
    // Without a _content object the row goes under the popup itself.
    Engine::GameObject* copy =
        Engine::Instantiate(seed->GetGameObject(), parent ? parent->GetTransform() : GetTransform());
    // The template is inactive, and so is its copy until switched on.
    copy->SetActive(true);
    copy->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The seed is a NewsItem on the copied object, so the copy has one too.
    auto* row = copy->GetComponent<NewsItem>();
    row->Init(record);
    _rows.emplace_back(row);
}

}  // namespace TARN::Popups
