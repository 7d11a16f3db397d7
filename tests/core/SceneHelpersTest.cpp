/*
 * Checks the scene-object helpers: child search, component lookup, dependency checks, placement,
 * turning, template detection and delayed destruction. A fixture starts a headless application for
 * each test, and a shared five-object tree with one inactive branch shows which helpers look past
 * inactive objects. Tests call a helper and then read the result back through the engine's own
 * objects. Engine state such as the log level and the resource providers is reached through static
 * calls, so whoever changes it also puts it back. Frames run only where a test steps them itself.
 */
#include "core/extensions/EngineExtensions.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "core/extensions/ExtensionMethods.h"
#include "core/misc/AutoDestroyAfterSeconds.h"
#include "core/util/EngineHelper.h"
#include "core/util/TARNUtil.h"
#include "core/util/TransformUtil.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"

using Engine::GameObject;
using Engine::Transform;

namespace {

// Two empty component types, kept distinct so that a lookup by type and an error text naming the
// type can be told apart.
struct Marker : Engine::Behaviour {};
struct Other : Engine::Behaviour {};

// A running application with one empty loaded scene.
class SceneObjects : public ::testing::Test {
protected:
    // Static because it feeds the initialiser of app, before the constructor body runs.
    static Engine::ApplicationSettings Settings() {
        Engine::ApplicationSettings s;
        s.batchmode = true;
        s.firstScene = -1;
        return s;
    }
    // Startup has to come before CreateScene, which needs the running application. The console
    // level is raised so that error lines provoked on purpose stay off the console; log
    // subscribers still receive them.
    SceneObjects() : app(Settings()) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app.Startup();
        Engine::SceneManager::CreateScene("Test");
    }
    ~SceneObjects() override { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }

    // root
    // ├── Alpha (inactive)
    // │   └── Hidden
    // └── Beta
    //     └── BetaChild
    void BuildTree() {
        // Alpha is switched off last, so Hidden is active in itself but sits below an inactive
        // parent. Alpha is created before Beta, and both are direct children of Root.
        root = GameObject::Create("Root");
        alpha = GameObject::Create("Alpha", root->GetTransform());
        hidden = GameObject::Create("Hidden", alpha->GetTransform());
        beta = GameObject::Create("Beta", root->GetTransform());
        betaChild = GameObject::Create("BetaChild", beta->GetTransform());
        alpha->SetActive(false);
    }

    Engine::Application app;
    GameObject *root = nullptr, *alpha = nullptr, *hidden = nullptr, *beta = nullptr, *betaChild = nullptr;
};

}  // namespace

TEST_F(SceneObjects, ChildSearchesByExactAndPartialName) {
    BuildTree();
    EXPECT_EQ(EngineExtensions::GetChild(root, "Root", false), root);
    EXPECT_EQ(EngineExtensions::GetChild(root, "BetaChild", false), betaChild);
    // The last argument decides whether inactive branches are searched: Hidden lies below inactive
    // Alpha, so false misses it and true finds it.
    EXPECT_EQ(EngineExtensions::GetChild(root, "Hidden", false), nullptr);
    EXPECT_EQ(EngineExtensions::GetChild(root, "Hidden", true), hidden);
    EXPECT_EQ(EngineExtensions::GetChild(root, "beta", true), nullptr);  // case-sensitive

    Transform* r = root->GetTransform();
    EXPECT_EQ(EngineExtensions::FindChildTransform(r, "oo"), r);  // the parent itself first
    EXPECT_EQ(EngineExtensions::FindChildTransform(r, "Child"), betaChild->GetTransform());
    // The partial-name search takes no such flag and reaches below inactive Alpha by itself.
    EXPECT_EQ(EngineExtensions::FindChildTransform(r, "idd"), hidden->GetTransform());
    EXPECT_EQ(EngineExtensions::FindChildTransform(r, "  "), nullptr);
    std::vector<std::string> errors;
    // The callback holds a reference to the local list, so it is unsubscribed before the list goes
    // out of scope.
    auto id = Engine::Log::Subscribe([&](Engine::LogType t, const std::string& m) {
        if (t == Engine::LogType::Error) errors.push_back(m);
    });
    EXPECT_EQ(EngineExtensions::FindChildTransform(nullptr, "x"), nullptr);
    Engine::Log::Unsubscribe(id);
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to search for child on null parent"});

    // Root is moved off the origin to tell the two placements apart: a child left at its world
    // position reads (0, 0, 0), while one snapped to its parent would read (5, 0, 0).
    root->GetTransform()->SetPosition({5, 0, 0});
    GameObject* made = EngineExtensions::GetOrAddChild(root, "Made", false);
    EXPECT_EQ(made->GetTransform()->GetParent(), r);
    EXPECT_EQ(made->GetTransform()->GetPosition(), glm::vec3(0, 0, 0));  // world placement kept
    // The second call finds the existing child by name and returns it, so no duplicate appears.
    EXPECT_EQ(EngineExtensions::GetOrAddChild(root, "Made", false), made);
}

TEST_F(SceneObjects, ComponentsLayersAndChildEnumeration) {
    BuildTree();
    Marker* onChild = betaChild->AddComponent<Marker>();
    // With true the search includes descendants, so BetaChild's Marker satisfies it and nothing is
    // added. With false only Root itself counts; it has no Marker yet, so a new one is added
    // there.
    EXPECT_EQ(EngineExtensions::GetOrAddComponent<Marker>(root, true), onChild);
    Marker* added = EngineExtensions::GetOrAddComponent<Marker>(root, false);
    EXPECT_NE(added, onChild);
    EXPECT_EQ(added->GetGameObject(), root);
    EXPECT_EQ(EngineExtensions::GetOrAddComponent<Marker>(root), added);
    EXPECT_EQ(TARN::Util::ExtensionMethods::TryGetOrAddComponent<Marker>(added), added);

    EngineExtensions::SetLayerRecursively(root, 8);
    // Alpha and Hidden are in the list because the layer must also reach inactive objects.
    for (GameObject* go : {root, alpha, hidden, beta, betaChild}) EXPECT_EQ(go->GetLayer(), 8) << go->GetName();

    const Transform* r = root->GetTransform();
    // Only direct children count: Alpha is inactive and BetaChild is a grandchild, which leaves
    // Beta. GetChildren ignores activity and gives both Alpha and Beta.
    EXPECT_EQ(TARN::Util::ExtensionMethods::ActiveChildCount(r), 1);
    EXPECT_EQ(TARN::Util::ExtensionMethods::GetActiveChildren(r), std::vector<Transform*>{beta->GetTransform()});
    EXPECT_EQ(TARN::Util::ExtensionMethods::GetChildren(r).size(), 2u);
    EXPECT_FALSE(EngineExtensions::IsTemplate(added));
}

TEST_F(SceneObjects, MissingDependenciesAreSetUpErrors) {
    BuildTree();
    Marker* owner = root->AddComponent<Marker>();
    Other* other = beta->AddComponent<Other>();
    EXPECT_NO_THROW(EngineExtensions::AssertDependencyDefined(owner, other));
    // The Ref is taken while the component is alive and reads as empty once it is destroyed, so
    // the check sees a missing dependency and not a stale pointer.
    Engine::Ref<Other> ref(other);
    Engine::DestroyImmediate(other);
    try {
        EngineExtensions::AssertDependencyDefined(owner, ref);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The type name in the message comes from the static type of the reference, since no
        // object is left to ask; the name at the end is that of the owner's object.
        EXPECT_EQ(std::string(e.what()), "Required Component Other not defined on component: Root");
    }
    try {
        // A single null among valid entries is enough to throw. The list has one common element
        // type, so the message can only say Object.
        EngineExtensions::AssertDependenciesDefined(owner, {root, nullptr});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Required Component Object not defined on component: Root");
    }
}

TEST_F(SceneObjects, PlacementHelpers) {
    BuildTree();
    Transform* b = beta->GetTransform();
    // A scale other than one shows whether the reset touches it: false keeps 2, true brings it
    // back to 1.
    b->SetLocalScale({2, 2, 2});
    EngineExtensions::SetTransform(beta, {1, 2, 3}, glm::vec3(0, 90, 0));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->GetPosition(), glm::vec3(1, 2, 3), 1e-5f)));
    EngineExtensions::ResetLocalTransform(beta, false);
    EXPECT_EQ(b->GetLocalPosition(), glm::vec3(0));
    EXPECT_EQ(b->GetLocalScale(), glm::vec3(2));
    EngineExtensions::ResetLocalTransform(beta, true);
    EXPECT_EQ(b->GetLocalScale(), glm::vec3(1));

    GameObject* target = GameObject::Create("Target");
    // Beta is at the origin after the resets, so the target lies at (0, 10, 5) from it. The level
    // flag drops the height, leaving (0, 0, 5), which normalises to (0, 0, 1).
    target->GetTransform()->SetPosition({0, 10, 5});
    EngineExtensions::FaceTransform(b, target->GetTransform(), true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->Forward(), glm::vec3(0, 0, 1), 1e-5f)));  // level look

    target->GetTransform()->SetPosition({7, 0, 0});
    EngineExtensions::SetParent(betaChild, target);
    EXPECT_EQ(betaChild->GetTransform()->GetParent(), target->GetTransform());

    // Only the cap is checked: whatever the frame's delta adds to 0.95, the result must not pass
    // 1.
    float timer = 0.95f;
    EngineExtensions::IncrementClampedDeltaTime(timer, true);
    EXPECT_LE(timer, 1.0f);
    // Five items in chunks of two leave a shorter last chunk, which is kept and not padded.
    EXPECT_EQ(EngineExtensions::ChunkBy(std::vector<int>{1, 2, 3, 4, 5}, 2),
              (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
}

TEST_F(SceneObjects, StoredTemplatesAreTemplates) {
    auto provider = std::make_shared<Engine::MemoryResourceProvider>();
    provider->Set("Tests/Plain", R"({"name": "Plain"})");
    Engine::Resources::AddProvider(provider);
    GameObject* stored = Engine::Resources::LoadTemplate("Tests/Plain");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(EngineExtensions::IsTemplate(stored->GetTransform()));
    Engine::Resources::RemoveProvider(provider);
}

TEST_F(SceneObjects, TurningAndPlacingRelativeToOthers) {
    using QEL::Core::Util::TransformUtil;
    GameObject* source = GameObject::Create("Source");
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({10, 5, 0});
    // The flag again levels the look: the direction (10, 5, 0) becomes (10, 0, 0), so forward is
    // exactly along x.
    TransformUtil::RotateTo(source->GetTransform(), target->GetTransform(), true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(source->GetTransform()->Forward(), glm::vec3(1, 0, 0), 1e-5f)));
    // Two units along the new forward plus one unit up from the origin give (2, 1, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(TransformUtil::GetPositionInFront(source->GetTransform(), 2, 1),
                                           glm::vec3(2, 1, 0), 1e-5f)));
    // A target at the same spot has no direction: nothing turns.
    target->GetTransform()->SetPosition({0, 0, 0});
    TransformUtil::RotateTo(source->GetTransform(), target->GetTransform(), false);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(source->GetTransform()->Forward(), glm::vec3(1, 0, 0), 1e-5f)));

    // The glm constructor takes w first, so this is the identity rotation; adding it on either
    // side must leave the quarter turn unchanged.
    const glm::quat none(1, 0, 0, 0);
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_EQ(TransformUtil::AddRotation(none, quarter), quarter);
    EXPECT_EQ(TransformUtil::AddRotation(quarter, none), quarter);
    // A null transform yields the origin instead of failing.
    EXPECT_EQ(TransformUtil::GetCenter(nullptr), glm::vec3(0));
    EXPECT_EQ(TransformUtil::GetCenter(target->GetTransform()), glm::vec3(0));
}

TEST_F(SceneObjects, DelayedCallsDestroyedChildrenAndTimedDestroys) {
    BuildTree();
    auto* host = root->AddComponent<Marker>();
    int called = 0;
    // The coroutine runs on Root's component, so it outlives DestroyChildren, which removes only
    // what is below Root.
    host->StartCoroutine(TARNUtil::DelayedCall(0.05, [&] { ++called; }));
    // Fuse has no parent, so DestroyChildren cannot be what removes it; only its own timer can.
    auto* fuse = GameObject::Create("Fuse")->AddComponent<TARN::Scripts::Misc::AutoDestroyAfterSeconds>();
    fuse->lifeTime = 0.05f;
    Engine::Ref<GameObject> fuseObject(fuse->GetGameObject());
    EngineHelper::DestroyChildren(root);
    // The loop ends once the call has run and the Ref to Fuse is empty. At 20 ms of virtual time
    // per frame, 0.05 s passes after about three frames; the limit of 100 keeps a failure from
    // looping forever.
    for (int frame = 0; frame < 100 && (called == 0 || fuseObject); ++frame) app.Frame();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(fuseObject);
    EXPECT_EQ(root->GetTransform()->GetChildCount(), 0u);
}
