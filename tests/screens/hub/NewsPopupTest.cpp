// The news popup lists what the hub last fetched, in order, each row dated
// with the moment it opened; with nothing fetched it opens empty.
#include <memory>

#include "popups/news/Popup_News.h"
#include "tests/screens/hub/HubFixture.h"

namespace {

using TARN::Popups::Popup_News;

class NewsPopupTest : public HubFixture {};

TEST_F(NewsPopupTest, RowsFollowTheFetchedNewsEachDatedNow) {
    // The fetched news is static, so it is cleared here in case an earlier test left some behind.
    GlobalData::NewsData = nullptr;
    auto* empty = popups->Show<Popup_News>();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Rows().empty());
    popups->HideAll();
    // Gives the hiding a frame to run before the same popup is shown again.
    app->Frame();

    GlobalData::NewsData = std::make_shared<TARN::NewsResult>();
    for (const char* title : {"First", "Second", "Third"}) {
        auto item = std::make_shared<TARN::NewsItemsResult>();
        item->title = title;
        item->description = std::string("About ") + title;
        // A date long past, so a row that showed the published date instead of the opening moment
        // would fail the date check.
        item->publishedAt = "2020-01-01T00:00:00Z";
        GlobalData::NewsData->news.push_back(item);
    }
    // The clock text may change while the popup opens, so it is read on both sides of Show and a
    // row may carry either text.
    const std::string before = Popup_News::NowText();
    auto* news = popups->Show<Popup_News>();
    const std::string after = Popup_News::NowText();
    ASSERT_TRUE(news);
    // Fatal on a wrong count, because the loop below indexes three rows.
    ASSERT_EQ(news->Rows().size(), 3u);
    const char* titles[] = {"First", "Second", "Third"};
    for (int i = 0; i < 3; ++i) {
        const auto* row = news->Rows()[i].Get();
        EXPECT_EQ(row->heading->GetText(), titles[i]);
        EXPECT_EQ(row->body->GetText(), std::string("About ") + titles[i]);
        const std::string date = row->date->GetText();
        EXPECT_TRUE(date == before || date == after) << date;
        EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
    }
}

}  // namespace
