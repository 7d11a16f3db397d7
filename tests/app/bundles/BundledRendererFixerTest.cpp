// The shader check of bundled objects reaches inactive children, runs on the
// first frame and on every fix request, and stops with its component.
#include <memory>

#include "app/bundles/BundledRendererFixer.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/app/services/AppServiceFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using TARN::Bundles::BundledRendererFixer;

TEST_F(AppServiceFixture, ABundledMaterialWhoseShaderTheBuildLacksIsReportedAlsoWhenInactive) {
    TestSupport::LogCapture log;
    auto* root = Engine::GameObject::Create("ArenaSkin");
    auto* child = Engine::GameObject::Create("Dome", root->GetTransform());
    child->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Engine::Material>("BundleOnlyShader"));
    child->SetActive(false);
    auto* fixer = root->AddComponent<BundledRendererFixer>();
    const auto reports = [&log] {
        return log.Count(Engine::LogType::Warning, "\"BundleOnlyShader\", which this build lacks");
    };

    app->Frame();  // first frame
    EXPECT_EQ(reports(), 1u);
    BundledRendererFixer::RequestFix();
    EXPECT_EQ(reports(), 2u);
    EXPECT_EQ(fixer->RunFix(), 1u);

    Engine::DestroyImmediate(root);
    BundledRendererFixer::RequestFix();  // a destroyed fixer hears nothing
    EXPECT_EQ(reports(), 3u);
}

}  // namespace
