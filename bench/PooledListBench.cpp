// Scrolling a list of 10,000 records, one frame per step: a pooled list that
// keeps only the rows in view (rows leaving the view go back to the pool and
// come back showing the records that scroll in) against a list with one row
// per record moved as a whole. Each iteration moves the list by a third of a
// row and runs a frame and the canvas pass (layout, meshes, batches).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/interaction/Toggle.h"
#include "ui/lists/UIList.h"

namespace {

using namespace Engine::UI;

// Index and offset arithmetic below relies on these: the content is 10,000 * 48 = 480,000 high and
// the view shows 480 of it, ten rows.
constexpr int kRecords = 10'000;
constexpr float kRowHeight = 48.0f;
constexpr float kViewHeight = 480.0f;

struct Entry {
    std::string name;
};

// A list row that shows its record's name. Rows are rebound again and again, so the label is
// searched for on the first binding and the pointer kept for later ones.
class EntryRow : public TARN::UI::UIListItem<Entry> {
protected:
    void OnConfigUpdated() override {
        if (!_label) _label = GetGameObject()->GetComponentInChildren<Text>(true);
        _label->SetText(Config()->name);
    }

private:
    Text* _label = nullptr;
};

using EntryList = TARN::UI::UIList<EntryRow, Entry>;

// A headless canvas with a masked viewport, the tall content inside it, a row template and the
// list that uses the template. Both benchmarks share it and differ in how many rows they ask the
// list for. Being declared first, app is constructed before the other members and destroyed after
// them.
struct ListScene {
    Engine::Application app{Settings()};
    RectTransform* content = nullptr;
    EntryList* list = nullptr;
    std::vector<std::shared_ptr<Entry>> records;

    // Static because it runs while app is being initialised, before the rest of the object exists.
    static Engine::ApplicationSettings Settings() {
        Engine::ApplicationSettings s;
        s.firstScene = -1;
        return s;
    }
    ListScene() {
        Engine::Log::SetConsoleLevel(Engine::LogType::Error);
        app.Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Bench"));
        UIScreen::SetHeadlessSize({1280, 720});
        RegisterUIComponentTypes();
        auto* root = Engine::GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto* viewport =
            Engine::GameObject::Create("Viewport", root->GetTransform())->AddComponent<RectTransform>();
        viewport->SetSizeDelta({400, kViewHeight});
        viewport->GetGameObject()->AddComponent<RectMask2D>();
        content =
            Engine::GameObject::Create("Content", viewport->GetTransform())->AddComponent<RectTransform>();
        // Anchored along the viewport's top edge with the pivot at the top, so a growing positive
        // y moves the content up and brings later rows into view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, kRecords * kRowHeight});

        // This is the template, not a record. It is made inactive before its components are added,
        // and the list gets it as listItem.
        Engine::GameObject* row = Engine::GameObject::Create("Row", content->GetTransform());
        row->SetActive(false);
        auto* rect = row->AddComponent<RectTransform>();
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        // Rows are 44 high at a pitch of 48, which leaves a gap of 4 between them.
        rect->SetSizeDelta({0, kRowHeight - 4});
        auto* image = row->AddComponent<Image>();
        auto* toggle = row->AddComponent<Toggle>();
        toggle->targetGraphic = image;
        auto* labelRect =
            Engine::GameObject::Create("Label", row->GetTransform())->AddComponent<RectTransform>();
        labelRect->StretchToParent();
        labelRect->GetGameObject()->AddComponent<Text>()->SetFontSize(22);
        auto* item = row->AddComponent<EntryRow>();
        item->Toggle = toggle;

        list = Engine::GameObject::Create("List", root->GetTransform())->AddComponent<EntryList>();
        list->listItem = item;
        list->targetContainer = content;
        for (int i = 0; i < kRecords; ++i)
            records.push_back(std::make_shared<Entry>(Entry{"Player " + std::to_string(i)}));
    }
    ~ListScene() { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }

    // Row index sits index * 48 below the top of the content, so row 3 is at y = -144. The row
    // must be parented to content for this to hold.
    static void Place(EntryRow* row, int index) {
        row->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -index * kRowHeight});
    }
    // One frame of the application followed by the canvas pass; both scroll benchmarks time this
    // same pair.
    void Pass() {
        app.Frame();
        UISystem::Get().BuildDrawList();
    }
};

// Only the rows in view exist; each step rebinds the window of visible rows.
void BM_PooledList10k_Scroll(benchmark::State& state) {
    ListScene scene;
    // 480 / 48 + 2 = 12 rows. A view that cuts through its top row touches 11, so one is spare.
    const int visible = static_cast<int>(kViewHeight / kRowHeight) + 2;
    float offset = 0.0f;
    // No real top row is -1, so the first iteration binds the rows.
    int first = -1;
    for (auto _ : state) {
        offset += kRowHeight / 3.0f;
        // Wraps at 9,988 * 48 = 479,424. The largest top is then 9,988 and the window ends at
        // record 9,999, so the index into records stays in range.
        if (offset > (kRecords - visible) * kRowHeight) offset = 0.0f;
        scene.content->SetAnchoredPosition({0, offset});
        const int top = static_cast<int>(offset / kRowHeight);
        // The list moves 16 a step, so the top row changes on every third one. The steps between
        // only move the content, and the reported time averages both kinds.
        if (top != first) {
            first = top;
            // The whole window goes back to the pool, not just the row that left, and the loop
            // below takes out 12 rows again.
            scene.list->ClearToObjectPool();
            for (int i = top; i < top + visible; ++i)
                ListScene::Place(scene.list->AddRecycledListItem(scene.records[i]), i);
        }
        scene.Pass();
    }
    // Rows in use plus rows waiting in the pool, to set against the 10,000 of the unpooled case.
    state.counters["rows"] = static_cast<double>(scene.list->items().size() + scene.list->PooledCount());
}
BENCHMARK(BM_PooledList10k_Scroll)->Unit(benchmark::kMicrosecond);

// One row per record, all kept; each step moves the content.
void BM_UnpooledList10k_Scroll(benchmark::State& state) {
    ListScene scene;
    for (int i = 0; i < kRecords; ++i) ListScene::Place(scene.list->AddNewListItem(scene.records[i]), i);
    // Takes the first frame of 10,000 new rows out of the timed loop.
    scene.Pass();
    float offset = 0.0f;
    for (auto _ : state) {
        offset += kRowHeight / 3.0f;
        // Wraps at 480,000 - 480 = 479,520, where the last row reaches the bottom of the view.
        if (offset > kRecords * kRowHeight - kViewHeight) offset = 0.0f;
        scene.content->SetAnchoredPosition({0, offset});
        scene.Pass();
    }
    state.counters["rows"] = static_cast<double>(scene.list->items().size());
}
BENCHMARK(BM_UnpooledList10k_Scroll)->Unit(benchmark::kMicrosecond);

}  // namespace
