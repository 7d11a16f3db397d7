// The shipped action catalogue: every archetype loads with its own class,
// and the policy-chosen ones come in the order the shipped policies were
// trained on.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/config/Incentives.h"
#include "match/players/formactions/FormActionCopy.h"
#include "match/players/formactions/FormActionTypes.h"
#include "match/players/formactions/FormAction_InputControlled.h"
#include "match/players/formactions/FormAction_StateControlled.h"
#include "match/players/formactions/FormActionsList.h"
#include "tests/match/game/MatchSceneFixture.h"
#include "tests/match/support/PolicyActionOrder.h"

namespace {

using namespace TARN::Player::Actions;

class FormActionCatalogueTest : public MatchSceneFixture {
protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        RegisterFormActionTypes();
        list = Engine::Resources::Load<FormActionsList>("Match/FormActions/FormActionsList");
        ASSERT_NE(list, nullptr);
    }
    FormActionsList* list = nullptr;
};

TEST_F(FormActionCatalogueTest, ListsThirtyTwoArchetypesEachOfItsOwnClass) {
    ASSERT_EQ(list->actions.size(), 32u);
    int controlled = 0;
    std::vector<std::string> stateControlled;
    for (const auto& entry : list->actions) {
        FormAction* action = entry.Get();
        ASSERT_NE(action, nullptr);
        // The asset name is the class name: the controller finds archetypes by
        // type and the logs and notifications by name.
        EXPECT_EQ(Engine::TypeRegistry::NameOf(*action), action->GetName());
        EXPECT_TRUE(action->isEnabled) << action->GetName();
        if (auto* input = dynamic_cast<FormAction_InputControlled*>(action)) {
            ++controlled;
            EXPECT_TRUE(input->enabledInMachineLearning) << action->GetName();
            // A reward name the training settings do not know would be lost.
            EXPECT_NE(QEL::AI::Training::Config::Incentives().FindActionIncentive(input->_incentiveName),
                      nullptr)
                << action->GetName() << " rewards as '" << input->_incentiveName << "'";
        } else {
            EXPECT_NE(dynamic_cast<FormAction_StateControlled*>(action), nullptr) << action->GetName();
            stateControlled.push_back(action->GetName());
        }
    }
    EXPECT_EQ(controlled, 28);
    EXPECT_EQ(stateControlled,
              (std::vector<std::string>{"FormAction_Idle", "FormAction_KickOff", "FormAction_KnockedDown",
                                        "FormAction_StandingMiniStun"}));
}

TEST_F(FormActionCatalogueTest, EveryDesignerValueInTheFilesReachesItsField) {
    // Reading ignores members a class lacks, so a misspelt key would
    // silently keep the default: every key written must come back out.
    for (const auto& entry : list->actions) {
        FormAction* action = entry.Get();
        ASSERT_NE(action, nullptr);
        SCOPED_TRACE(action->GetName());
        auto text = Engine::Resources::ReadText("Match/FormActions/" + action->GetName());
        ASSERT_TRUE(text.has_value());
        const Engine::Json written = Engine::Json::parse(*text).at("fields");
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(std::type_index(typeid(*action)));
        ASSERT_NE(info, nullptr);
        Engine::WriteContext context;
        const Engine::Json loaded = info->fields->WriteFrom(info->fromObject(action), context);
        for (auto it = written.begin(); it != written.end(); ++it) {
            ASSERT_TRUE(loaded.contains(it.key())) << it.key();
            if (it.key() == "_conditions") {
                ASSERT_EQ(loaded[it.key()].size(), it.value().size());
                for (std::size_t i = 0; i < it.value().size(); ++i)
                    EXPECT_EQ(loaded[it.key()][i].at("$type"), it.value()[i].at("$type"));
            } else if (it.value().is_number()) {
                EXPECT_NEAR(loaded[it.key()].get<double>(), it.value().get<double>(), 1e-6) << it.key();
            } else if (!it.value().is_object()) {
                EXPECT_EQ(loaded[it.key()], it.value()) << it.key();
            }
        }
    }
}

// Every value of `j` changed (numbers, flags, text), record types kept.
Engine::Json Scrambled(const Engine::Json& j) {
    if (j.is_boolean()) return !j.get<bool>();
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() + 1;
    if (j.is_number_integer()) return j.get<std::int64_t>() + 1;
    if (j.is_number()) return j.get<double>() + 1.0;
    if (j.is_string()) return j.get<std::string>() + "x";
    Engine::Json out = j;
    if (j.is_array())
        for (std::size_t i = 0; i < j.size(); ++i) out[i] = Scrambled(j[i]);
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "$type") out[it.key()] = Scrambled(it.value());
    return out;
}

TEST_F(FormActionCatalogueTest, EveryKindCopiesItsDesignerValuesAsItsFieldTableDoes) {
    for (const auto& entry : list->actions) {
        FormAction* archetype = entry.Get();
        ASSERT_NE(archetype, nullptr);
        SCOPED_TRACE(archetype->GetName());
        const std::type_index type(typeid(*archetype));
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
        ASSERT_NE(info, nullptr);
        const DesignerCopy typed = FindDesignerCopy(type);
        ASSERT_NE(typed, nullptr) << "a shipped kind without its typed copy";

        Engine::WriteContext write;
        Engine::ReadContext read;
        const Engine::Json designed = info->fields->WriteFrom(info->fromObject(archetype), write);
        // The copy starts with every value different, so a field it leaves
        // out shows.
        std::unique_ptr<Engine::DataAsset> made = info->makeAsset();
        auto* copy = dynamic_cast<FormAction*>(made.get());
        ASSERT_NE(copy, nullptr);
        info->fields->ReadInto(info->fromObject(copy), Scrambled(designed), read);
        ASSERT_NE(info->fields->WriteFrom(info->fromObject(copy), write), designed);

        typed(*archetype, *copy);
        EXPECT_EQ(info->fields->WriteFrom(info->fromObject(copy), write), designed);
        // Conditions are the copy's own, as reading them from JSON makes them.
        ASSERT_EQ(copy->conditions().size(), archetype->conditions().size());
        for (std::size_t i = 0; i < copy->conditions().size(); ++i)
            EXPECT_NE(copy->conditions()[i].get(), archetype->conditions()[i].get());
    }
}

TEST_F(FormActionCatalogueTest, PolicyOrderIsTheOrdinalOrderOfTheNames) {
    // Output i of every shipped policy scores entry i: this order must not
    // depend on the machine's locale (a culture-aware sort would put
    // "MoveToDefensiveArea" elsewhere under some collations).
    const std::vector<std::string> expected(TestSupport::kPolicyActionOrder.begin(),
                                            TestSupport::kPolicyActionOrder.end());
    std::vector<std::string> names;
    for (const FormAction_InputControlled* action : list->ControlledActionsInPolicyOrder())
        names.push_back(action->GetName());
    EXPECT_EQ(names, expected);
}

}  // namespace
