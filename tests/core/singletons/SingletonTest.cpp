/*
 * Reads singletons of three kinds through Instance() and checks where the answer comes from: an
 * object already in the scene, a copy of a resource template, or a data asset found by its type.
 * SetUp supplies the templates, so a read with nothing placed can still succeed. A failed read
 * shows as a null result together with a counted log entry. The last test checks that a coroutine
 * started through the shared runner keeps going after the test scene is unloaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/singletons/CoreBehaviourSingleton.h"
#include "core/singletons/CoroutinesRunner.h"
#include "core/singletons/MonoSingleton.h"
#include "core/singletons/SerializedScriptableSingleton.h"
#include "engine/kernel/TypeRegistry.h"
#include "tests/core/SceneFixture.h"

namespace SingletonTests {

// Two distinct service types, so that a test can show their copies end up under the same parent.
class ServiceA : public QEL::Core::MonoSingleton<ServiceA> {};
class ServiceB : public QEL::Core::MonoSingleton<ServiceB> {};
// SetUp registers no template for this type, so reading it with nothing placed has to fail.
class Untemplated : public QEL::Core::MonoSingleton<Untemplated> {};

class Configurator : public QEL::Core::CoreBehaviourSingleton<Configurator> {
public:
    // Counts calls of the activation hook, which shows that the hook ran for an instance made from
    // a template.
    int activations = 0;

protected:
    void OnInstanceActivated() override { ++activations; }
};

class PopupMap : public QEL::Core::SerializedScriptableSingleton<PopupMap> {
public:
    // Starts at 0, so reading 3 later proves that the value came from the asset.
    int version = 0;
    static void DescribeFields(auto& t) { t.Field("version", &PopupMap::version); }
};

}  // namespace SingletonTests

namespace {

using namespace SingletonTests;

// Builds the smallest usable template. For "ServiceA" it gives
// {"name":"ServiceA","components":[{"type":"ServiceA"}]}, so the object's name and its single
// component's type are the same string.
Engine::Json ServiceTemplate(const std::string& type) {
    Engine::Json component = Engine::Json::object();
    component["type"] = type;
    Engine::Json t = Engine::Json::object();
    t["name"] = type;
    t["components"] = Engine::Json::array({component});
    return t;
}

class SingletonTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        SetResource("Singletons/ServiceA", ServiceTemplate("ServiceA"));
        SetResource("Singletons/ServiceB", ServiceTemplate("ServiceB"));
        SetResource("Singletons/Configurator", ServiceTemplate("Configurator"));
    }
};

TEST_F(SingletonTest, OneInstanceInTheSceneIsFoundOnceAndCached) {
    ServiceA* placed = Engine::GameObject::Create("Placed")->AddComponent<ServiceA>();
    // This read must come before the second object is created: it fills the cache while the search
    // still has one match. With both objects present first, the read would fail as in the next
    // test.
    EXPECT_EQ(ServiceA::Instance(), placed);
    // A second one appearing later is not searched for: the cache answers.
    Engine::GameObject::Create("Late")->AddComponent<ServiceA>();
    EXPECT_EQ(ServiceA::Instance(), placed);
    EXPECT_EQ(CountErrors(), 0u);
    EXPECT_EQ(placed->GetGameObject()->GetScene(), scene);  // stays where it is
}

TEST_F(SingletonTest, TwoInstancesAndNoneCachedIsAnErrorOnEveryRead) {
    Engine::GameObject::Create("One")->AddComponent<ServiceA>();
    Engine::GameObject::Create("Two")->AddComponent<ServiceA>();
    EXPECT_EQ(ServiceA::Instance(), nullptr);
    EXPECT_EQ(ServiceA::Instance(), nullptr);
    // A failed read caches nothing, so two reads search twice and log two errors.
    EXPECT_EQ(CountLog(Engine::LogType::Error,
                       "Singleton multiple instances found of type: SingletonTests::ServiceA"),
              2u);
    EXPECT_TRUE(ServiceA::isNull());
}

TEST_F(SingletonTest, TemplateCopiesShareOneSingletonsContainerFoundByTag) {
    // Asked before the first Instance() call, which would itself create a copy from the template.
    ASSERT_TRUE(ServiceA::isNull());
    EXPECT_TRUE(Engine::FindObjectsOfType<ServiceA>().empty());  // isNull made nothing

    ServiceA* a = ServiceA::Instance();
    ServiceB* b = ServiceB::Instance();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(ServiceA::isNull());

    Engine::Transform* container = a->GetTransform()->GetParent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(b->GetTransform()->GetParent(), container);
    EXPECT_EQ(container->GetGameObject()->GetName(), "Singletons");
    EXPECT_TRUE(container->GetGameObject()->CompareTag("Singletons"));
    EXPECT_TRUE(container->GetGameObject()->GetScene()->IsPersistent());
    // The "(Clone)" suffix shows that the service is a copy of its template. A
    // CoreBehaviourSingleton drops the suffix, as a later test checks.
    EXPECT_EQ(a->GetGameObject()->GetName(), "ServiceA(Clone)");
    // Two services were made but one tagged object exists, so the second creation reused the
    // container of the first.
    EXPECT_EQ(Engine::GameObject::FindGameObjectsWithTag("Singletons").size(), 1u);
}

TEST_F(SingletonTest, DestroyedServiceIsFoundOrMadeAgain) {
    ServiceA* first = ServiceA::Instance();
    ASSERT_NE(first, nullptr);
    Engine::Destroy(first->GetGameObject());
    // Lets a frame pass so that the destruction has taken effect before the cache is asked again.
    Frames(1);
    EXPECT_TRUE(ServiceA::isNull());

    // Placed before the next read, so the search finds it and the template is not used.
    ServiceA* placed = Engine::GameObject::Create("Placed")->AddComponent<ServiceA>();
    EXPECT_EQ(ServiceA::Instance(), placed);
}

TEST_F(SingletonTest, NoInstanceAndNoTemplateIsAnError) {
    EXPECT_EQ(Untemplated::Instance(), nullptr);
    EXPECT_EQ(CountLog(Engine::LogType::Error, "No instance found for type <Untemplated>"), 1u);
}

TEST_F(SingletonTest, CoreBehaviourSingletonFromItsTemplateIsNamedAfterItsTypeAndKept) {
    Configurator* made = Configurator::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->GetName(), "Configurator");
    EXPECT_TRUE(made->GetGameObject()->GetScene()->IsPersistent());
    EXPECT_GE(made->activations, 1);
    EXPECT_EQ(Configurator::Instance(), made);
}

TEST_F(SingletonTest, SecondCoreBehaviourSingletonIsRefusedAndTheFirstStays) {
    Configurator* first = Engine::GameObject::Create("First")->AddComponent<Configurator>();
    // No Instance() call has been made yet, so adding the component is enough to move the object
    // to the persistent scene.
    EXPECT_TRUE(first->GetGameObject()->GetScene()->IsPersistent());  // kept across loads by its OnAwake
    Engine::GameObject::Create("Second")->AddComponent<Configurator>();
    // The refusal arrives as a logged exception. AddComponent itself returns normally, so the test
    // can go on to check that the first instance is still the answer.
    EXPECT_EQ(CountLog(Engine::LogType::Exception,
                       "Configurator is a singleton, but more than one instance exists in active scene"),
              1u);
    EXPECT_EQ(Configurator::Instance(), first);
}

TEST_F(SingletonTest, DataAssetSingletonNeedsExactlyOneAsset) {
    // Ties the name "PopupMap" to the class, so that the "type" text in the asset's JSON can be
    // resolved.
    Engine::TypeRegistry::Register<PopupMap>("PopupMap");
    EXPECT_EQ(PopupMap::Instance(), nullptr);
    EXPECT_EQ(CountLog(Engine::LogType::Error, "No instance found for type <PopupMap>"), 1u);

    SetResource("Maps/PopupMap", Engine::Json::parse(R"({"type": "PopupMap", "fields": {"version": 3}})"));
    // The earlier failure was not remembered: once an asset exists, the same call succeeds.
    PopupMap* map = PopupMap::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->version, 3);
}

TEST_F(SingletonTest, DataAssetSingletonWithTwoAssetsIsAnError) {
    Engine::TypeRegistry::Register<PopupMap>("PopupMap");
    // The two assets sit in different folders and still clash, since they are matched by type and
    // not by path.
    SetResource("Maps/PopupMap", Engine::Json::parse(R"({"type": "PopupMap", "fields": {"version": 1}})"));
    SetResource("Other/PopupMap", Engine::Json::parse(R"({"type": "PopupMap", "fields": {"version": 2}})"));
    EXPECT_EQ(PopupMap::Instance(), nullptr);
    EXPECT_EQ(CountLog(Engine::LogType::Error,
                       "Singleton multiple instances found of type: SingletonTests::PopupMap"),
              1u);
}

// Never ends by itself and writes through the caller's pointer, so it must be stopped before that
// counter goes away.
Engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await Engine::WaitForNextFrame{};
    }
}

TEST_F(SingletonTest, CoroutinesRunnerFromThePackagedTemplateOutlivesSceneUnloads) {
    int frames = 0;
    Engine::RoutineHandle handle = TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(CountFrames(&frames));
    ASSERT_TRUE(handle.IsRunning());
    Engine::SceneManager::UnloadSceneAsync(scene);
    Frames(5);
    EXPECT_TRUE(handle.IsRunning());
    // One count when the routine starts, before its first wait, plus one for each of the five
    // frames gives 6.
    EXPECT_EQ(frames, 6);
    // The routine holds the address of the local counter, so it has to stop before the test
    // returns.
    handle.Stop();
}

}  // namespace
