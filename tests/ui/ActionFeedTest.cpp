// The in-match action feed without a window: announcements take pooled
// entries (newest first or last), the feed keeps at most maxItems shown and
// counts only those (entries animating out are already forgotten), a second
// disposal of a leaving entry does nothing, a clean-up empties the list at
// once while the entries leave over their animation, and only goals wave.
#include <gtest/gtest.h>

#include "app/notifications/NotificationController.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/feed/NotificationController.h"

namespace WidgetTests {
namespace {

using Announcer = TARN::UI::NotificationController;
using namespace TARN::UI::ActionLog;

class ActionFeedTest : public WidgetTest {
protected:
    ~ActionFeedTest() override { Announcer::ClearListeners(); }

    // A feed of `size` pooled entries showing at most `maxItems`.
    NotificationController* MakeFeed(int size, int maxItems, bool newestFirst = false) {
        Canvas* canvas = MakeCanvas("Canvas");
        GameObject* entry = MakeInactive(canvas, "Entry");
        auto* item = entry->AddComponent<NotificationItem>();
        RectTransform* box = MakeRect(entry->GetComponent<RectTransform>(), "Content", {0, 0}, {300, 60});
        box->GetGameObject()->AddComponent<Image>();
        item->content = box;
        GameObject* label = MakeRect(box, "Text")->GetGameObject();
        item->text = label->AddComponent<Text>();
        item->textModifier = label->AddComponent<TARN::Util::VertexAttributeModifier>();
        item->opponentSprite = SolidSprite(Color{1, 0, 0, 1});

        GameObject* go = MakeInactive(canvas, "Feed");
        auto* pool = go->AddComponent<NotificationItemPool>();
        pool->size = size;
        pool->itemTemplate = item;
        auto* feed = go->AddComponent<NotificationController>();
        feed->maxItems = maxItems;
        feed->reverseArrangement = newestFirst;
        go->SetActive(true);
        this->pool = pool;
        return feed;
    }
    static std::vector<std::string> Shown(const NotificationController& feed) {
        std::vector<std::string> texts;
        for (NotificationItem* item : feed.CurrentItems()) texts.push_back(item->text->GetText());
        return texts;
    }
    static int ActiveChildren(const NotificationController& feed) {
        int n = 0;
        for (auto* child : feed.GetTransform()->GetChildren()) n += child->GetGameObject()->ActiveSelf();
        return n;
    }

    NotificationItemPool* pool = nullptr;
};

TEST_F(ActionFeedTest, ABurstKeepsMaxItemsShownWhateverIsStillLeaving) {
    NotificationController* feed = MakeFeed(3, 2);
    EXPECT_EQ(pool->FreeCount(), 3u);
    for (const char* message : {"A", "B", "C"}) Announcer::DisplayNotification(message, "p", true);
    EXPECT_EQ(Shown(*feed), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(ActiveChildren(*feed), 3) << "A is animating out";

    // Every entry is in use: D is not shown, and the two shown stay.
    Announcer::DisplayNotification("D", "p", true);
    EXPECT_EQ(Shown(*feed), (std::vector<std::string>{"B", "C"}));

    Seconds(0.7);  // A has left (0.125 s, then 0.5 s) and is free again
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_EQ(ActiveChildren(*feed), 2);
    Announcer::DisplayGoal("E", "p", true);
    EXPECT_EQ(Shown(*feed), (std::vector<std::string>{"C", "E"}));
}

TEST_F(ActionFeedTest, NewEntriesGoLastOrFirstAndOnlyGoalsWave) {
    for (const bool newestFirst : {false, true}) {
        NotificationController* feed = MakeFeed(4, 4, newestFirst);
        Announcer::DisplayGoal("SCORED +1", "a1", true);
        Announcer::DisplayNotification("USED SHOOT", "b1", false);
        const auto items = feed->CurrentItems();
        ASSERT_EQ(items.size(), 2u);
        const std::size_t last = feed->GetTransform()->GetChildCount() - 1;
        EXPECT_EQ(items[1]->GetTransform()->GetSiblingIndex(), newestFirst ? 0 : last) << newestFirst;
        EXPECT_TRUE(items[0]->textModifier->IsPlaying());
        EXPECT_FALSE(items[1]->textModifier->IsPlaying());
        // The opponent's entry wears the opponent background over the template's.
        const auto* own = items[0]->content->GetGameObject()->GetComponent<Image>();
        const auto* theirs = items[1]->content->GetGameObject()->GetComponent<Image>();
        EXPECT_EQ(own->GetOverrideSprite(), nullptr);
        EXPECT_EQ(theirs->GetOverrideSprite(), items[1]->opponentSprite);
        Announcer::ClearListeners();
        Engine::DestroyImmediate(feed->GetTransform()->GetParent()->GetGameObject());
    }
}

TEST_F(ActionFeedTest, ALeavingEntryIsDisposedOnceAndACleanUpEmptiesTheListAtOnce) {
    NotificationController* feed = MakeFeed(4, 4);
    for (const char* message : {"A", "B", "C"}) Announcer::DisplayNotification(message, "p", true);
    Seconds(0.7);
    NotificationItem* first = feed->CurrentItems().front();
    first->Dispose(true);
    first->Dispose(true);
    EXPECT_EQ(Shown(*feed), (std::vector<std::string>{"B", "C"}));
    Seconds(0.7);
    EXPECT_EQ(pool->FreeCount(), 2u) << "the entry went back to the pool once";

    Announcer::CleanAllNotifications();
    EXPECT_TRUE(feed->CurrentItems().empty());
    EXPECT_EQ(ActiveChildren(*feed), 2) << "the views leave over their animation";
    Seconds(0.7);
    EXPECT_EQ(ActiveChildren(*feed), 0);
    EXPECT_EQ(pool->FreeCount(), 4u);

    // Without the feed the match's announcements reach nobody.
    Engine::DestroyImmediate(feed->GetGameObject());
    EXPECT_FALSE(Announcer::HasDisplayListener());
}

TEST_F(ActionFeedTest, TheGoalsWaveLiftsCharactersAlongTheTextForAHundredStepsAndStopPutsThemBack) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeInactive(canvas, "Text");
    go->GetComponent<RectTransform>()->SetSizeDelta({600, 80});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("SCORED +1");
    auto* wave = go->AddComponent<TARN::Util::VertexAttributeModifier>();
    wave->scale = 10.0f;
    go->SetActive(true);
    const auto rest = [&] {
        std::vector<float> y;
        for (const auto& c : text->GetTextInfo().characters) y.push_back(c.vertices[0].position.y);
        return y;
    };
    text->ForceMeshUpdate();
    const std::vector<float> atRest = rest();
    ASSERT_FALSE(atRest.empty());

    wave->Play();  // the first step runs at once
    const auto& characters = text->GetTextInfo().characters;
    const float n = static_cast<float>(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].visible) continue;
        const float expected = wave->curve.Evaluate(static_cast<float>(i) / n) * 10.0f;
        EXPECT_NEAR(characters[i].vertices[0].position.y - atRest[i], expected, 1e-3f) << i;
        EXPECT_NEAR(characters[i].vertices[2].position.y - characters[i].vertices[1].position.y,
                    0.0f, 1e-3f);  // the top edge moves as one
    }
    EXPECT_TRUE(wave->IsPlaying());
    Seconds(4.5);  // 100 steps, each a 0.025 s wait: two of these 0.02 s frames
    EXPECT_FALSE(wave->IsPlaying());

    wave->Stop();
    EXPECT_EQ(rest(), atRest);
}

}  // namespace
}  // namespace WidgetTests
