// The VurAvur panels: genome graphs keep scores and bar sizes inside their
// range whatever the genome holds, skill cards show the level the VurAvur
// has (within the badges there are) or an empty card for a skill the
// catalogue lacks, a slot takes a skill once unless forced, and a level row
// lights the levels reached.
#include <gtest/gtest.h>

#include "data/global/GlobalData.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "localization/LocalizationTypes.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/vidadur/CharacterGenomeGraph.h"
#include "ui/vidadur/MaximalGenomeGraph.h"
#include "ui/vidadur/MinimalGenomeGraph.h"
#include "ui/vidadur/SkillCardSlot.h"
#include "ui/vidadur/UISkillSet.h"
#include "app/popups/PopUpsController.h"
#include "app/popups/PopupBase.h"
#include "app/popups/PopupMaps.h"
#include "engine/kernel/TypeRegistry.h"
#include "ui/vidadur/UISkillSelect.h"
#include "ui/vidadur/UIStatsContainer.h"
#include "ui/vidadur/VidAdurDisplay.h"
#include "engine/kernel/World.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI::Components;
using TARN::GenomeAttributes;
using TARN::VidAdurAttributeType;

// Gives all six attributes one value, so a test can change a single member and be sure that a
// differing result comes from it.
GenomeAttributes Genome(float all) {
    GenomeAttributes g;
    g.stamina = g.speed = g.power = g.skill = g.temperamental = g.accuracy = all;
    return g;
}

// Base fixture for the panels. The localization types are registered before any widget is built,
// and the canvas is the parent for whatever a test makes.
class VidAdurWidgetsTest : public WidgetTest {
protected:
    VidAdurWidgetsTest() {
        TARN::Localization::RegisterLocalizationTypes();
        canvas = MakeCanvas("Canvas");
    }
    // The skill catalogue is static and outlives the fixture, so it is emptied here; otherwise the
    // entry added by the skill card tests would leak into the next test.
    ~VidAdurWidgetsTest() override { TARN::GlobalData::Skills.clear(); }

    // A score row with ten pictures, element k for score k + 1.
    UIAttributeSet* MakeScoreRow(Engine::Component* parent) {
        GameObject* go = MakeInactive(parent, "Row");
        auto* row = go->AddComponent<UIAttributeSet>();
        for (int k = 0; k < 10; ++k) row->_bars.emplace_back(MakeRect(go->GetComponent<RectTransform>(), "Bar")->GetGameObject());
        go->SetActive(true);
        return row;
    }
    // Returns the index of the one active picture, or -1 when none is shown. A second active
    // picture is reported as a failure but does not stop the loop, so the last one found is
    // returned.
    static int ShownElement(const UIAttributeSet& row) {
        int shown = -1;
        for (std::size_t k = 0; k < row._bars.size(); ++k)
            if (row._bars[k]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "more than one picture shown";
                shown = static_cast<int>(k);
            }
        return shown;
    }

    Canvas* canvas = nullptr;
};

TEST_F(VidAdurWidgetsTest, MaximalScoresRoundHalvesToEvenAndStayWithinTheTenPictures) {
    // The score is ten times the value, rounded with halves to even, then kept within 0..10. 0.25
    // and 0.75 are exact in binary, so they give true halves: 2.5 becomes 2 and 7.5 becomes 8.
    // 1.04 gives 10.4 and so 10, -0.3 stops at 0, and 10.0 stops at 10 instead of 100.
    const struct {
        float value;
        int score;
    } cases[] = {{0.25f, 2}, {0.75f, 8}, {0.0f, 0}, {1.0f, 10}, {-0.3f, 0}, {10.0f, 10}, {1.04f, 10}};
    for (const auto& c : cases) EXPECT_EQ(MaximalGenomeGraph::Score(c.value), c.score) << c.value;

    UIAttributeSet* row = MakeScoreRow(canvas);
    // Score s lights element s - 1, so 0 and below light nothing and anything above 10 stays on
    // element 9. One row is reused for the whole table: going from 100 to -4 also shows that the
    // old picture is switched off.
    const struct {
        int score;
        int element;
    } assigns[] = {{0, -1}, {1, 0}, {10, 9}, {11, 9}, {100, 9}, {-4, -1}};
    for (const auto& a : assigns) {
        row->Assign(a.score);
        EXPECT_EQ(ShownElement(*row), a.element) << "score " << a.score;
    }

    // A genome whose members the backend left out (10.0 each) fills every row.
    GameObject* graphGo = MakeInactive(canvas, "Graph");
    auto* graph = graphGo->AddComponent<MaximalGenomeGraph>();
    // Two of the six attributes get a row; Set() has to cope with the others having none.
    graph->attributeSetMap[VidAdurAttributeType::Speed] = MakeScoreRow(canvas);
    graph->attributeSetMap[VidAdurAttributeType::Accuracy] = MakeScoreRow(canvas);
    graphGo->SetActive(true);
    graph->Set(Genome(10.0f));
    EXPECT_EQ(ShownElement(*graph->attributeSetMap[VidAdurAttributeType::Speed]), 9);
    // The stored genome keeps the raw 10.0; the limit applies to what is drawn, not to the data.
    EXPECT_EQ(graph->Attributes().accuracy, 10.0f);
}

TEST_F(VidAdurWidgetsTest, CharacterBarHeightsAndNumbersFollowTheValueWithinTheirSizes) {
    // The heights fit 27.5 + 75 * value, held between 20 and 95: 0.5 gives 65, 0.95 would give
    // 98.75 and stops at 95, and -1 stops at 20. The number is not held in that range, so -1 reads
    // -10 and 10 reads 100. 0.95 reads 9, not 10.
    const struct {
        float value;
        float height;
        const char* number;
    } cases[] = {{0.95f, 95.0f, "9"}, {0.0f, 27.5f, "0"}, {0.5f, 65.0f, "5"}, {-1.0f, 20.0f, "-10"}, {10.0f, 95.0f, "100"}};
    GameObject* go = MakeInactive(canvas, "Bar");
    auto* bar = go->AddComponent<AttributeBar>();
    bar->attributeBar = MakeImage(go->GetComponent<RectTransform>(), "Fill", {0, 0}, {30, 10});
    bar->attributeText = MakeRect(go->GetComponent<RectTransform>(), "Number")->GetGameObject()->AddComponent<Text>();
    go->SetActive(true);
    for (const auto& c : cases) {
        bar->Initialize(c.value);
        EXPECT_FLOAT_EQ(bar->attributeBar->GetRectTransform()->GetSizeDelta().y, c.height) << c.value;
        // The width must stay as built, since the value drives the height alone.
        EXPECT_FLOAT_EQ(bar->attributeBar->GetRectTransform()->GetSizeDelta().x, 30.0f);
        EXPECT_EQ(bar->attributeText->GetText(), c.number) << c.value;
    }

    auto* graph = MakeInactive(canvas, "Graph")->AddComponent<CharacterGenomeGraph>();
    // The bar was built on its own and is handed to the graph with its attribute set before the
    // graph wakes. Power is the one non-zero member, so a height of 95 proves the right member was
    // read; any other would give 27.5.
    graph->attributeBars.emplace_back(bar);
    bar->attribute = VidAdurAttributeType::Power;
    graph->GetGameObject()->SetActive(true);
    GenomeAttributes genome = Genome(0.0f);
    genome.power = 0.95f;
    graph->Set(genome);
    EXPECT_FLOAT_EQ(bar->attributeBar->GetRectTransform()->GetSizeDelta().y, 95.0f);
    // Highlighting Speed dims the Power bar to 0.4. The test adds no CanvasGroup to the bar, so
    // the widgets must have supplied the one read here.
    graph->SetHighlight(VidAdurAttributeType::Speed);
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->GetAlpha(), 0.4f);
    graph->UnsetHighlight();
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->GetAlpha(), 1.0f);
}

TEST_F(VidAdurWidgetsTest, MinimalBarsSpanAFifthToTheWholeRowAndFollowTheGraphWidth) {
    GameObject* go = MakeInactive(canvas, "Graph");
    go->GetComponent<RectTransform>()->SetSizeDelta({512, 200});
    auto* graph = go->AddComponent<MinimalGenomeGraph>();
    RectTransform* row = MakeRect(go->GetComponent<RectTransform>(), "Row", {0, 0}, {300, 100});
    graph->attributeBarsLayout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    // The graph sets the bar heights itself, so the layout group must not control them, or it
    // would overwrite the values on its next pass.
    graph->attributeBarsLayout->SetChildControlHeight(false);
    const VidAdurAttributeType types[] = {VidAdurAttributeType::Stamina, VidAdurAttributeType::Speed,
                                          VidAdurAttributeType::Power, VidAdurAttributeType::Skill,
                                          VidAdurAttributeType::Temperamental};
    for (VidAdurAttributeType type : types)
        graph->attributeBars.push_back({type, MakeImage(row, "Bar", {0, 0}, {20, 10}), 1.0f});
    go->SetActive(true);
    Frames(1);

    // Bar height is a share of the row, 0.2 + 0.8 * value with the value held to 0..1: 0.5 gives
    // 0.6, 10.0 gives the whole row and -2.0 gives the smallest share of 0.2.
    GenomeAttributes genome;
    genome.stamina = 0.0f;
    genome.speed = 1.0f;
    genome.power = 0.5f;
    genome.skill = 10.0f;
    genome.temperamental = -2.0f;
    genome.accuracy = 0.5f;  // no bar: logged, the others still drawn
    graph->Set(genome);
    EXPECT_TRUE(log.Count(Engine::LogType::Error, "MinimalGenomeGraph") > 0);
    // The row's height is measured rather than assumed, so the shares hold whatever size the
    // layout has given the row.
    const float rowHeight = row->GetSize().y;
    const float expected[] = {0.2f, 1.0f, 0.6f, 1.0f, 0.2f};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(graph->attributeBars[i].bar->GetRectTransform()->GetSize().y, rowHeight * expected[i], 1e-3f) << i;

    // Halving the graph from 512 to 256 must carry over to the row: its width becomes 153.6, which
    // is 0.6 of 256, and the 300 it was built with no longer counts. Spacing and the sprite's
    // pixel scale are recomputed too.
    go->GetComponent<RectTransform>()->SetSizeDelta({256, 200});
    go->GetComponent<RectTransform>()->ForceUpdate();  // what drawing the canvas does
    EXPECT_FLOAT_EQ(graph->attributeBarsLayout->GetSpacing(), 7.5f);
    EXPECT_NEAR(row->GetSize().x, 153.6f, 1e-3f);
    EXPECT_FLOAT_EQ(graph->attributeBars[0].bar->GetPixelsPerUnitMultiplier(), 4.0f);
}

// Adds a catalogue holding one skill and a card wired to its lookup maps. An icon is found by the
// skill's iconName, a background by the level written as text, "0" to "4", and a badge by level -
// 1 in a list of four. Level 0 thus has a background but no badge.
class SkillCardTest : public VidAdurWidgetsTest {
protected:
    SkillCardTest() {
        auto shot = std::make_shared<TARN::SkillResult>();
        shot->id = "offense_01";
        shot->displayName = "Finisher";
        shot->iconName = "Icon_Finisher";
        TARN::GlobalData::Skills = {shot};

        GameObject* go = MakeInactive(canvas, "Card");
        card = go->AddComponent<SkillCardDisplay>();
        card->skillIconImage = MakeImage(go->GetComponent<RectTransform>(), "Icon", {0, 0}, {10, 10});
        card->skillBackgroundImage = MakeImage(go->GetComponent<RectTransform>(), "Background", {0, 0}, {10, 10});
        card->skillLevelImage = MakeImage(go->GetComponent<RectTransform>(), "Level", {0, 0}, {10, 10});
        icons = std::make_shared<TARN::UI::SpriteMap>();
        icons->map["Icon_Finisher"] = iconSprite;
        backgrounds = std::make_shared<TARN::UI::SpriteMap>();
        for (int level = 0; level <= 4; ++level) backgrounds->map[std::to_string(level)] = levelBackground[level];
        // The card gets raw pointers, so the fixture's icons and backgrounds members have to keep
        // both maps alive for as long as the card uses them.
        card->skillIconMap = icons.get();
        card->skillBackgroundMap = backgrounds.get();
        for (int level = 1; level <= 4; ++level) card->skillLevelSprites.push_back(levelBadge[level - 1]);
        go->SetActive(true);
    }
    // A VurAvur with the shot skill at `level` (none at 0).
    static std::shared_ptr<TARN::CharacterData> Owning(int level) {
        auto c = TARN::CharacterData::CreateDefault("c1");
        if (level > 0) {
            auto skill = std::make_shared<TARN::DudAzezIkill>();
            skill->id = "offense_01";
            skill->level = level;
            c->unlockedSkills.push_back(skill);
        }
        return c;
    }

    // These initializers run before the constructor body, so the sprites already exist when the
    // maps and the badge list are filled there. Each has its own object because the checks compare
    // pointers.
    std::shared_ptr<Sprite> iconSprite = SolidSprite(Color{1, 0, 0, 1});
    std::shared_ptr<Sprite> levelBackground[5] = {SolidSprite(Color{0, 0, 0, 1}), SolidSprite(Color{0.1f, 0, 0, 1}),
                                                  SolidSprite(Color{0.2f, 0, 0, 1}), SolidSprite(Color{0.3f, 0, 0, 1}),
                                                  SolidSprite(Color{0.4f, 0, 0, 1})};
    std::shared_ptr<Sprite> levelBadge[4] = {SolidSprite(Color{0, 1, 0, 1}), SolidSprite(Color{0, 0.8f, 0, 1}),
                                             SolidSprite(Color{0, 0.6f, 0, 1}), SolidSprite(Color{0, 0.4f, 0, 1})};
    std::shared_ptr<TARN::UI::SpriteMap> icons, backgrounds;
    SkillCardDisplay* card = nullptr;
};

TEST_F(SkillCardTest, TheCardShowsTheOwnedLevelWithinTheBadgesAndNothingForAnUnknownSkill) {
    // Level 2 shows background "2" and badge 1; level 9 is held to 4 and shows the top background
    // and badge 3. The rows share one card, so the last one also checks that an empty card clears
    // what level 9 left behind.
    const struct {
        const char* skillId;
        int ownedLevel;
        bool icon;
        int background;  // level id of the background sprite
        int badge;       // -1: level image hidden
    } cases[] = {
        {"offense_01", 0, true, 0, -1},   // not owned
        {"offense_01", 2, true, 2, 1},
        {"offense_01", 4, true, 4, 3},
        {"offense_01", 9, true, 4, 3},    // beyond the badges: the top one
        {"unknown_07", 3, false, 0, -1},  // not in the catalogue: an empty card
    };
    for (const auto& c : cases) {
        auto vidAdur = Owning(c.ownedLevel);
        // Renames the owned skill to the unknown id, so that the data really owns it at level 3.
        // The card must still be empty, because the catalogue decides whether a skill can be
        // shown.
        if (std::string(c.skillId) != "offense_01" && !vidAdur->unlockedSkills.empty())
            vidAdur->unlockedSkills[0]->id = c.skillId;
        card->Setup(TARN::DudAzezIkillDisplayData(c.skillId, vidAdur));
        SCOPED_TRACE(std::string(c.skillId) + " level " + std::to_string(c.ownedLevel));
        EXPECT_EQ(card->skillIconImage->GetGameObject()->ActiveSelf(), c.icon);
        if (c.icon) EXPECT_EQ(card->skillIconImage->GetSprite(), iconSprite);
        EXPECT_EQ(card->skillBackgroundImage->GetSprite(), levelBackground[c.background]);
        EXPECT_EQ(card->skillLevelImage->GetGameObject()->ActiveSelf(), c.badge >= 0);
        if (c.badge >= 0) EXPECT_EQ(card->skillLevelImage->GetSprite(), levelBadge[c.badge]);
    }
}

TEST_F(SkillCardTest, ASlotTakesOneSkillUnlessForcedAndItsFreeButtonGivesItBack) {
    GameObject* go = MakeInactive(canvas, "Slot");
    auto* slot = go->AddComponent<SkillCardSlot>();
    // The card is not a child of the slot, so the slot has to switch it on and off itself. With no
    // skill assigned it hides the card as soon as it wakes.
    slot->skillCardDisplay = card;
    GameObject* buttonGo = MakeInactive(go->GetComponent<RectTransform>(), "Free");
    buttonGo->AddComponent<Image>();
    slot->freeSlotButton = buttonGo->AddComponent<TARN::UI::TARNButton>();
    buttonGo->SetActive(true);
    go->SetActive(true);
    EXPECT_FALSE(card->GetGameObject()->ActiveSelf());

    std::vector<std::string> changed, removed;
    slot->onAssignedSkillChanged.AddListener([&](const TARN::DudAzezIkillDisplayData& d) { changed.push_back(d.Id()); });
    slot->onAssignedSkillRemoved.AddListener([&](const TARN::DudAzezIkillDisplayData& d) { removed.push_back(d.Id()); });
    const auto owner = Owning(1);
    // The first skill fills the empty slot. The second is refused without force and raises no
    // event, so the record still holds one id.
    EXPECT_TRUE(slot->AssignSkill(TARN::DudAzezIkillDisplayData("offense_01", owner), false));
    EXPECT_FALSE(slot->AssignSkill(TARN::DudAzezIkillDisplayData("defense_02", owner), false));
    EXPECT_EQ(changed, std::vector<std::string>{"offense_01"});
    // Force replaces the skill and reports the change. The removal record below holds nothing but
    // defense_02, so replacing offense_01 does not count as a removal.
    EXPECT_TRUE(slot->AssignSkill(TARN::DudAzezIkillDisplayData("defense_02", owner), true));
    EXPECT_EQ(changed, (std::vector<std::string>{"offense_01", "defense_02"}));
    EXPECT_TRUE(card->GetGameObject()->ActiveSelf());

    // The first click frees the slot, reports the skill and hides the card; the second finds the
    // slot empty and must report nothing.
    slot->freeSlotButton->onClick.Invoke(slot->freeSlotButton.Get());
    slot->freeSlotButton->onClick.Invoke(slot->freeSlotButton.Get());  // nothing left to remove
    EXPECT_EQ(removed, std::vector<std::string>{"defense_02"});
    EXPECT_FALSE(slot->assignedSkill().has_value());
    EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
}

// The level counts reached elements from the left, so level 2 lights elements 0 and 1. The plus
// icon goes to the next element, whose zero-based index equals the level: element 2 here. Level 0
// is locked and level 4 has no next element, so neither shows a plus.
TEST_F(VidAdurWidgetsTest, ALevelRowLightsTheLevelsReachedLabelsTheCurrentOneAndOffersTheNext) {
    GameObject* go = MakeInactive(canvas, "Levels");
    auto* set = go->AddComponent<UISkillSet>();
    set->_lockIcon = MakeRect(go->GetComponent<RectTransform>(), "Lock")->GetGameObject();
    Image* tinted = MakeImage(go->GetComponent<RectTransform>(), "Tinted", {0, 0}, {10, 10});
    set->_graphicsToDisable.emplace_back(tinted);
    set->_disabledColor = Color{0.2f, 0.2f, 0.2f, 1};
    for (int i = 0; i < 4; ++i) {
        UISkillSet::LevelUI ui;
        ui.activeObj = MakeRect(go->GetComponent<RectTransform>(), "On")->GetGameObject();
        ui.plusIcon = MakeRect(go->GetComponent<RectTransform>(), "Plus")->GetGameObject();
        set->_levelUI.push_back(ui);
    }
    go->SetActive(true);

    // The levels go up and down on one row on purpose: 4 to 0 and 7 to 2 show that lit elements,
    // the lock and the plus icon are also switched off again. 7 is beyond the four elements and
    // looks like 4.
    const struct {
        int level;
        const char* lit;  // per element: '1' active
        int plus;         // element with the plus icon, -1 none
        bool locked;
    } cases[] = {{1, "1000", 1, false}, {4, "1111", -1, false}, {0, "0000", -1, true}, {7, "1111", -1, false},
                 {2, "1100", 2, false}};
    for (const auto& c : cases) {
        set->SetLevel(c.level);
        SCOPED_TRACE(c.level);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(set->_levelUI[i].active, c.lit[i] == '1') << i;
            EXPECT_EQ(set->_levelUI[i].activeObj->ActiveSelf(), c.lit[i] == '1') << i;
            EXPECT_EQ(set->_levelUI[i].plusIcon->ActiveSelf(), i == c.plus) << i;
        }
        EXPECT_EQ(set->_lockIcon->ActiveSelf(), c.locked);
        // While locked, the listed graphics take the disabled colour, red 0.2 here; the 7 that
        // follows the 0 checks that the original colour comes back.
        EXPECT_EQ(tinted->GetColor().r, c.locked ? 0.2f : 1.0f);
    }
}

}  // namespace
}  // namespace WidgetTests

namespace WidgetTests {
namespace {

// The arguments are target alpha, duration, delay and an optional start. A given start applies at
// once, before the delay, and leaving it out fades from the alpha the group has.
TEST_F(VidAdurWidgetsTest, ThePanelFadesFromAForcedStartAfterItsDelayAndStopsWhenDestroyed) {
    GameObject* go = MakeInactive(canvas, "Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* display = go->AddComponent<VidAdurDisplay>();
    go->SetActive(true);

    display->FadeAlpha(1.0f, 1.0f, 0.2f, 0.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    Seconds(0.2);
    // At 0.2 s the delay is just ending, so a frame of fading may already show; the 0.05 allows
    // for it. 1.1 s more makes 1.3 s, past the 1.2 s of delay and duration.
    EXPECT_NEAR(group->GetAlpha(), 0.0f, 0.05f) << "still in its delay";
    Seconds(1.1);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);

    display->FadeAlpha(0.0f, 1.0f, 0.0f);  // from the current alpha
    Seconds(0.5);
    // Half way from 1 to 0 the alpha must be somewhere in the middle. The wide band checks that
    // the fade is running without fixing its curve.
    EXPECT_GT(group->GetAlpha(), 0.2f);
    EXPECT_LT(group->GetAlpha(), 0.8f);
    Engine::DestroyImmediate(go);
    // Runs past the point where the fade would have ended, 1.1 s after its start, so a fade left
    // running would reach the dead group.
    Seconds(0.6);  // a running fade must not touch the destroyed group
}

}  // namespace
}  // namespace WidgetTests

namespace WidgetTests {
namespace {

TEST_F(VidAdurWidgetsTest, TheStatsPanelFillsFiveNamedRowsInOrderAndLeavesAccuracyOut) {
    GameObject* go = MakeInactive(canvas, "Stats");
    std::vector<TARN::UI::RowStat*> rows;
    // Six rows for five shown attributes: the surplus one must stay blank, which tells a fill by
    // attribute apart from a fill by row count.
    for (int i = 0; i < 6; ++i) {
        GameObject* rowGo = MakeInactive(go->GetComponent<RectTransform>(), "Row");
        auto* row = rowGo->AddComponent<TARN::UI::RowStat>();
        row->_textStatName = MakeRect(rowGo->GetComponent<RectTransform>(), "Name")->GetGameObject()->AddComponent<Text>();
        row->_fillBar = MakeImage(rowGo->GetComponent<RectTransform>(), "Fill", {0, 0}, {100, 10});
        rowGo->SetActive(i != 2);  // an inactive row still counts
        rows.push_back(row);
    }
    auto* stats = go->AddComponent<UIStatsContainer>();
    go->SetActive(true);
    auto vidAdur = TARN::CharacterData::CreateDefault("s");
    // The braces fill the members in declaration order, which is not the order of the rows. The
    // leading 0.6 belongs to accuracy and should turn up in no row, while 0.95, the fifth value,
    // is speed and belongs in the first.
    vidAdur->genome = std::make_shared<GenomeAttributes>(GenomeAttributes{0.6f, 0.85f, 0.45f, 0.7f, 0.95f, 0.3f});
    stats->SetVidAdur(*vidAdur);
    // The bars may take time to reach their values, so the fill amounts are read after 1.2 s.
    Seconds(1.2);
    const std::pair<const char*, float> expected[] = {
        {"Speed", 0.95f}, {"Power", 0.85f}, {"Skill", 0.45f}, {"Stamina", 0.7f}, {"Temperamental", 0.3f}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i]->_textStatName->GetText(), expected[i].first) << i;
        EXPECT_NEAR(rows[i]->_fillBar->GetFillAmount(), expected[i].second, 1e-4f) << i;
    }
    EXPECT_EQ(rows[5]->_textStatName->GetText(), "");
}

}  // namespace
}  // namespace WidgetTests

namespace WidgetTests {
namespace {

// Records the id read from the entry at the moment of the click, so the entry must still hold the
// skill it was initialized with.
struct PickingScreen : TARN::UI::Components::ISkillSelectScreen {
    std::vector<std::string> picked;
    void OnSkillSelect(TARN::UI::Components::UISkillSelect& entry) override { picked.push_back(entry.modelData()->id); }
};

TEST_F(SkillCardTest, ASkillEntryShowsTheCatalogueNameAndHandsItselfToTheScreenOnAClick) {
    GameObject* go = MakeInactive(canvas, "Entry");
    auto* entry = go->AddComponent<UISkillSelect>();
    GameObject* label = MakeRect(go->GetComponent<RectTransform>(), "Name")->GetGameObject();
    // The plain Text goes on first, as the dynamic text added to the same object writes its result
    // there; the checks read that Text.
    label->AddComponent<Text>();
    entry->_displayText = label->AddComponent<TARNDynamicText>();
    entry->_inUseMarker = MakeRect(go->GetComponent<RectTransform>(), "InUse")->GetGameObject();
    entry->_icon = MakeImage(go->GetComponent<RectTransform>(), "Icon", {0, 0}, {10, 10});
    // The icon starts with a sprite so that the later check for null shows Initialize() clearing
    // it, not an image that was empty all along.
    entry->_icon->SetSprite(iconSprite);
    GameObject* buttonGo = MakeInactive(go->GetComponent<RectTransform>(), "Button");
    buttonGo->AddComponent<Image>();
    entry->_button = buttonGo->AddComponent<TARN::UI::TARNButton>();
    buttonGo->SetActive(true);
    go->SetActive(true);

    // The entry gets a raw pointer to this local, so the screen has to live through the clicks
    // below.
    PickingScreen screen;
    auto skill = std::make_shared<TARN::DudAzezIkill>();
    skill->id = "offense_01";
    // Initializing the same entry twice must switch the in-use marker off again and must not
    // attach a second click listener: the single click below gives one pick and one log line.
    for (const bool inUse : {true, false}) {
        entry->Initialize(&screen, skill, inUse);
        EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Finisher");
        EXPECT_EQ(entry->_inUseMarker->ActiveSelf(), inUse);
        EXPECT_EQ(entry->_icon->GetSprite(), nullptr);
    }
    entry->_button->onClick.Invoke(entry->_button.Get());
    EXPECT_EQ(screen.picked, std::vector<std::string>{"offense_01"});
    EXPECT_EQ(log.Count(Engine::LogType::Info, "Skill button clicked, AI target: Finisher"), 1u);

    go->SetActive(false);  // not listening while disabled
    entry->_button->onClick.Invoke(entry->_button.Get());
    EXPECT_EQ(screen.picked.size(), 1u);
}

}  // namespace
}  // namespace WidgetTests

namespace WidgetTests {
namespace {

// Stands in for the genome detail popup: counts its show steps and keeps
// the genome each one received.
class GenomeDetailsProbe : public TARN::UI::PopupBase {
public:
    // Static because the popup controller creates the popup and the test has no pointer to it. The
    // record survives between tests, so the test clears it before use.
    static inline std::vector<std::optional<float>> shown;  // speed of each show step's genome
protected:
    void BeforeShow(const std::any& payload) override {
        // The pointer form of any_cast gives null instead of throwing when the payload has another
        // type, so a wrong or empty payload is recorded as nullopt and fails the comparison.
        const auto* genome = std::any_cast<GenomeAttributes>(&payload);
        shown.push_back(genome ? std::optional<float>(genome->speed) : std::nullopt);
    }
};

TEST_F(VidAdurWidgetsTest, TheDetailPopupOpensOnceWithTheGenomeTheGraphLastShowed) {
    // The type registry is shared by the whole process, so the probe is registered once, even if
    // the test runs again in it.
    if (!Engine::TypeRegistry::Find("GenomeDetailsProbe"))
        Engine::TypeRegistry::Register<GenomeDetailsProbe>("GenomeDetailsProbe");
    // Maps the probe's type name to its popup for this test; the entry is erased at the end so
    // that later tests find the shared map as it was.
    TARN::UI::PopupResourcesMap::Instance()->popupNames["GenomeDetailsProbe"] = "Popup_GenomeDetails";
    GameObject::Create("PopUpsController")->AddComponent<TARN::UI::PopUpsController>();
    GenomeDetailsProbe::shown.clear();

    GameObject* go = MakeInactive(canvas, "Graph");
    auto* graph = go->AddComponent<MaximalGenomeGraph>();
    graph->genomePopupButton = MakeButton(go->GetComponent<RectTransform>(), "Open", {0, 0}, {40, 40});
    go->SetActive(true);
    Frames(1);
    // Two genomes are set before the click. One recorded entry of 0.8 shows that Set() opens
    // nothing by itself and that the click passes on the latest genome. The value is copied, not
    // computed, so an exact float comparison holds.
    graph->Set(Genome(0.3f));
    graph->Set(Genome(0.8f));
    graph->genomePopupButton->onClick.Invoke();
    EXPECT_EQ(GenomeDetailsProbe::shown, (std::vector<std::optional<float>>{0.8f}));

    // A graph without the popup hides its button and opens nothing.
    GameObject* plainGo = MakeInactive(canvas, "PlainGraph");
    auto* plain = plainGo->AddComponent<CharacterGenomeGraph>();
    plain->enableDetailPopup = false;
    plain->genomePopupButton = MakeButton(plainGo->GetComponent<RectTransform>(), "Open", {0, 0}, {40, 40});
    plainGo->SetActive(true);
    Frames(1);
    EXPECT_FALSE(plain->genomePopupButton->GetGameObject()->ActiveSelf());
    // Invoking the hidden button's event directly bypasses its visibility, so the unchanged count
    // proves that no popup is opened from it.
    plain->genomePopupButton->onClick.Invoke();
    EXPECT_EQ(GenomeDetailsProbe::shown.size(), 1u);
    TARN::UI::PopupResourcesMap::Instance()->popupNames.erase("GenomeDetailsProbe");
}

}  // namespace
}  // namespace WidgetTests
