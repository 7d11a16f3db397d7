// Pooled lists and collections: rows are reused for the record they last
// showed (by identity), a recycled row shows its new record, selection
// notices only real changes, and a cleared collection drops its entries at
// once.
#include <gtest/gtest.h>

#include "tests/ui/WidgetFixture.h"
#include "ui/lists/UICollection.h"
#include "ui/lists/UIList.h"

namespace WidgetTests {
namespace {

struct Record {
    std::string name;
};

class RecordRow : public TARN::UI::UIListItem<Record> {
public:
    int updates = 0;
    std::string shown;

protected:
    void OnConfigUpdated() override {
        ++updates;
        shown = Config() ? Config()->name : "";
    }
};

using RecordList = TARN::UI::UIList<RecordRow, Record>;

class PooledListTest : public WidgetTest {
protected:
    PooledListTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        container = MakeRect(canvas, "Container");
        // The row template: an inactive row with its toggle, inside the container.
        GameObject* row = MakeInactive(container, "RowTemplate");
        auto* toggle = row->AddComponent<Toggle>();
        rowTemplate = row->AddComponent<RecordRow>();
        rowTemplate->Toggle = toggle;
        group = MakeRect(canvas, "Group")->GetGameObject()->AddComponent<ToggleGroup>();
        group->allowSwitchOff = true;
        list = MakeRect(canvas, "List")->GetGameObject()->AddComponent<RecordList>();
        list->listItem = rowTemplate;
        list->targetContainer = container;
        list->SelectedItemChanged.AddListener([this](RecordRow* r) { changes.push_back(r->Config()->name); });
    }
    static std::shared_ptr<Record> R(std::string name) {
        return std::make_shared<Record>(Record{std::move(name)});
    }

    RectTransform* container = nullptr;
    RecordRow* rowTemplate = nullptr;
    ToggleGroup* group = nullptr;
    RecordList* list = nullptr;
    std::vector<std::string> changes;
};

TEST_F(PooledListTest, PooledRowsComeBackForTheSameRecordOnlyAndInTheNewOrder) {
    auto a = R("A"), b = R("B"), c = R("C");
    const auto first = list->AddNewListItems({a, b, c});
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1]->shown, "B");
    EXPECT_EQ(first[1]->updates, 1);

    list->ClearToObjectPool();
    EXPECT_TRUE(list->items().empty());
    EXPECT_FALSE(first[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(list->PooledCount(), 3u);

    const auto second = list->AddNewListItems({c, a, b});
    EXPECT_EQ(second, (std::vector<RecordRow*>{first[2], first[0], first[1]}));  // all reused
    for (RecordRow* row : second) EXPECT_EQ(row->updates, 1);                    // not refreshed
    // Display order follows the new order: each reused row moved to the end.
    const auto& children = container->GetTransform()->GetChildren();
    EXPECT_EQ(children[children.size() - 3], first[2]->GetTransform());

    // Equal content is not the same record: a new row.
    list->ClearToObjectPool();
    RecordRow* twin = list->AddNewListItem(R("A"));
    EXPECT_NE(twin, first[0]);
    EXPECT_TRUE(list->AddNewListItems({}).empty());
    EXPECT_EQ(list->items().size(), 1u);
}

TEST_F(PooledListTest, ARecycledRowShowsTheRecordItIsNowBoundTo) {
    auto a = R("A"), b = R("B");
    RecordRow* row = list->AddRecycledListItem(a);
    list->ClearToObjectPool();
    RecordRow* again = list->AddRecycledListItem(b);
    EXPECT_EQ(again, row);  // another record's row, reused
    EXPECT_EQ(again->Config(), b);
    EXPECT_EQ(again->shown, "B");
    EXPECT_EQ(list->PooledCount(), 0u);

    b->name = "B2";
    list->UpdateListItem(b);
    EXPECT_EQ(again->shown, "B2");
}

TEST_F(PooledListTest, SelectionIsReportedOnlyWhenAnotherRecordIsChosen) {
    auto a = R("A"), b = R("B");
    const auto rows = list->AddNewListItems({a, b});
    for (RecordRow* r : rows) r->Toggle->SetGroup(group);
    Frames(1);  // rows hook their toggles on their first frame

    rows[0]->Toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"A"}));
    EXPECT_EQ(list->SelectedItem(), a);
    rows[0]->Toggle->SetIsOn(false);
    rows[0]->Toggle->SetIsOn(true);  // the same record again
    EXPECT_EQ(changes.size(), 1u);
    rows[1]->Toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(rows[0]->Toggle->GetIsOn());  // the group turned it off silently

    // Marking a row, or setting it from the list, raises nothing.
    rows[0]->SetIsOn(true);
    EXPECT_TRUE(rows[0]->Toggle->GetIsOn());
    list->SetItemOn(a, true);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(list->SelectedItem(), a);
    list->SetItemOn(R("unknown"), false);  // no row: nothing changes
    EXPECT_EQ(list->SelectedItem(), a);

    list->Clear();
    EXPECT_TRUE(list->items().empty());
    EXPECT_EQ(list->SelectedItem(), nullptr);
    EXPECT_EQ(rows[0]->Toggle->GetGroup(), nullptr);
}

struct NameEntry : TARN::UI::UICollectionEntryObject {
    std::string shown;
    void OnBoundObjectSet() override { shown = std::any_cast<std::string>(boundObject); }
};

TEST_F(PooledListTest, ACollectionMakesOneEntryPerObjectAndDropsThemAtOnceWhenCleared) {
    Canvas* canvas = MakeCanvas("Grid");
    RectTransform* elements = MakeRect(canvas, "Elements");
    GameObject* entryTemplate = MakeInactive(canvas, "EntryTemplate");
    auto* templateEntry = entryTemplate->AddComponent<NameEntry>();
    auto* collection =
        MakeRect(canvas, "Collection")->GetGameObject()->AddComponent<TARN::UI::UICollection>();
    collection->_containerElements = elements;
    collection->_entryTemplate = templateEntry;

    collection->AddItemsList(std::vector<std::string>{"Ada", "Bo", "Cy"});
    Frames(1);
    EXPECT_EQ(collection->ChildrenQty(), 3);
    auto* second = elements->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<NameEntry>();
    EXPECT_EQ(second->shown, "Bo");

    collection->RemoveItemAt(3);  // beyond the children: nothing
    collection->RemoveItemAt(-1);
    EXPECT_EQ(collection->ChildrenQty(), 3);

    collection->Clear();
    collection->AddItemsList(std::vector<std::string>{"Di"});
    EXPECT_EQ(collection->ChildrenQty(), 1);  // the old entries left at once
    Frames(1);
    EXPECT_EQ(collection->ChildrenQty(), 1);
    EXPECT_EQ(elements->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<NameEntry>()->shown, "Di");
}

}  // namespace
}  // namespace WidgetTests
