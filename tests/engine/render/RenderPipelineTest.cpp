// What a camera draws, read back from the window or a render texture and
// judged by simple measures: a pixel's colour, a region being covered.
#include <filesystem>

#include <SDL2/SDL.h>

#include "core/debug/DebugDrawQueue.h"
#include "engine/kernel/World.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace RenderTests {
namespace {

using Engine::Color;

// Counts with Near()'s default tolerance, so a pixel slightly off the colour is still included.
int CountPixels(const Engine::CapturedImage& image, Color color) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Near(image.At(x, y), color)) ++n;
    return n;
}

TEST_F(RenderTest, CubeIsCapturedToPngInItsColourAtTheCentre) {
    MakeCamera();
    MakeCube(Unlit(kRed));
    TestSupport::TempFolder folder;
    const std::string path = (folder / "shot.png").string();

    // The call only queues a request. The file is written while the next frame is rendered, so
    // OnRender has to follow before the file is looked for.
    ASSERT_TRUE(Engine::ScreenCapture::CaptureToPNG(path));
    render->OnRender();

    ASSERT_TRUE(std::filesystem::exists(path));
    const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(path);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(ColorNear(image.At(2, 2), kBackground));
    // A 2-unit cube 4 units in front of a 60 degree camera covers a good part
    // of the picture, but not all of it.
    const int red = CountPixels(image, kRed);
    // The limits are 960 and 9600 of 19200 pixels. If the 60 degrees are vertical, the view is
    // about 4.6 units high at the front face, which makes the face some 52 pixels square, or 2700
    // pixels.
    EXPECT_GT(red, kWidth * kHeight / 20);
    EXPECT_LT(red, kWidth * kHeight / 2);
    EXPECT_FALSE(Engine::ScreenCapture::HasPendingCaptures());
}

TEST_F(RenderTest, PositiveXIsRightAndPositiveYIsUpOnScreen) {
    MakeCamera();
    // One unit wide at x = 1.5, the cube spans 1 to 2 and stays clear of the centre line. The blue
    // one spans y = 0.7 to 1.7.
    MakeCube(Unlit(kRed), {1.5f, 0, 0}, 0, 1.0f);
    MakeCube(Unlit(kBlue), {0, 1.2f, 0}, 0, 1.0f);
    const Engine::CapturedImage image = DrawAndRead();
    int redRight = 0, redLeft = 0, blueTop = 0, blueBottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (Near(image.At(x, y), kRed)) ++(x > kWidth / 2 ? redRight : redLeft);
            // Image rows count from the top, so the upper half has the smaller y.
            if (Near(image.At(x, y), kBlue)) ++(y < kHeight / 2 ? blueTop : blueBottom);
        }
    EXPECT_GT(redRight, 0);
    EXPECT_EQ(redLeft, 0);
    EXPECT_GT(blueTop, 0);
    EXPECT_EQ(blueBottom, 0);
}

TEST_F(RenderTest, CullingMaskDecidesWhichLayersACameraDraws) {
    struct Case {
        std::uint32_t mask;
        bool seesCube;
    };
    // The cube is on layer 8. The masks are every layer, that layer alone, every layer but that
    // one, and none.
    const Case cases[] = {
        {0xFFFFFFFFu, true},
        {1u << 8, true},
        {~(1u << 8), false},
        {0u, false},
    };
    Engine::Camera* camera = MakeCamera();
    MakeCube(Unlit(kRed), {0, 0, 0}, 8);
    for (const Case& c : cases) {
        // The same camera is reused, so a changed mask must take effect on the very next frame.
        camera->cullingMask = c.mask;
        const Engine::CapturedImage image = DrawAndRead();
        EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 2), c.seesCube ? kRed : kBackground))
            << "mask " << std::hex << c.mask;
        // The centre pixel could miss a cube drawn elsewhere, so when it must be hidden the whole
        // picture is checked.
        if (!c.seesCube) {
            EXPECT_EQ(CountPixels(image, kBackground), kWidth * kHeight) << "mask " << std::hex << c.mask;
        }
    }
}

TEST_F(RenderTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    MakeCamera();
    Engine::MeshRenderer* cube = MakeCube(Unlit(kRed));
    cube->SetEnabled(false);
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kBackground));
    // The renderer is enabled again first, so that the inactive object is the one reason left for
    // the cube to be missing.
    cube->SetEnabled(true);
    cube->GetGameObject()->SetActive(false);
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kBackground));
    // Destroys an object that is already inactive; the next frame must not reach for its renderer.
    // The cube pointer is not used after this.
    Engine::DestroyImmediate(cube->GetGameObject());
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kBackground));
}

TEST_F(RenderTest, RenderTextureReceivesItsCameraAndShowsOnAMaterial) {
    auto target = std::make_shared<Engine::RenderTexture>(64, 64);
    // Both cameras stand at the same place, so separate layers keep them apart: 9 for the cube, 10
    // for the quad. Without this the window could show the cube directly and the test would prove
    // nothing about the texture.
    Engine::Camera* offscreen = MakeCamera(1u << 9, kBlue);
    offscreen->targetTexture = target;
    offscreen->depth = -1;  // before the window camera that shows its picture
    MakeCube(Unlit(kGreen), {0, 0, 0}, 9);

    // The window camera sees only a quad textured with the render texture.
    MakeCamera(1u << 10);
    auto* quad = Engine::GameObject::Create("Screen");
    quad->SetLayer(10);
    auto* r = quad->AddComponent<Engine::MeshRenderer>();
    r->SetSharedMesh(Engine::Mesh::CreateQuad(3.0f));
    // White leaves the texture's colours unchanged.
    auto material = Unlit(Color::white());
    material->SetTexture("_MainTex", target);
    r->SetSharedMaterial(material);

    const Engine::CapturedImage window = DrawAndRead();
    const std::vector<std::uint8_t> pixels = target->ReadPixels();
    // Fails before the image below is built from too few bytes and indexed.
    ASSERT_EQ(pixels.size(), 64u * 64u * 4u);
    const Engine::CapturedImage offscreenImage{64, 64, pixels};
    EXPECT_TRUE(ColorNear(offscreenImage.At(32, 32), kGreen));
    EXPECT_TRUE(ColorNear(offscreenImage.At(1, 1), kBlue));
    // The green cube is invisible to the window camera, so this colour can only have come through
    // the render texture. The quad does not reach the corner, which keeps the window's own
    // background.
    EXPECT_TRUE(ColorNear(window.At(kWidth / 2, kHeight / 2), kGreen));
    EXPECT_TRUE(ColorNear(window.At(2, 2), kBackground));
}

DebugShape Shape(DebugShapeKind kind, glm::vec3 from, glm::vec3 to, Color color) {
    DebugShape s;
    s.kind = kind;
    s.mode = DebugDrawMode::InGame;
    s.from = from;
    s.to = to;
    // Radius and size are the same for every shape; each kind reads just the fields it needs.
    s.radius = 1.0f;
    s.size = {2, 2, 2};
    s.color = color;
    return s;
}

// How the game layer feeds its debug queue to the renderer.
void FeedQueue(Engine::DebugLineBatch& batch) {
    // Hands each queued shape to the batch and then empties the queue. Spheres and boxes take from
    // as their position and ignore to, which is why the test passes {} for it.
    for (const DebugShape& s : DebugDrawQueue::Shapes()) {
        switch (s.kind) {
            case DebugShapeKind::Line:
                batch.AddLine(s.from, s.to, s.color);
                break;
            case DebugShapeKind::WireCylinder:
                batch.AddWireCylinder(s.from, s.to, s.radius, s.color);
                break;
            case DebugShapeKind::WireSphere:
                batch.AddWireSphere(s.from, s.radius, s.color);
                break;
            case DebugShapeKind::SolidBox:
                batch.AddSolidBox(s.from, s.size, s.color);
                break;
        }
    }
    // Without this the shapes would be drawn again in each following frame.
    DebugDrawQueue::Clear();
}

TEST_F(RenderTest, DebugShapesOfTheFrameAreDrawnOnceOverTheScene) {
    MakeCamera();
    render->SetDebugShapeSource(FeedQueue);
    // The queue is global and may still hold shapes from earlier code.
    DebugDrawQueue::Clear();
    DebugDrawQueue::Submit(Shape(DebugShapeKind::SolidBox, {0, 0, 0}, {}, kBlue));
    // At 5 units from the camera the line runs past both edges of the picture. It passes below the
    // box, whose lower edge is at y = -1, so the box does not interrupt it.
    DebugDrawQueue::Submit(Shape(DebugShapeKind::Line, {-10, -1.5f, 0}, {10, -1.5f, 0}, kGreen));
    DebugDrawQueue::Submit(Shape(DebugShapeKind::WireSphere, {2.5f, 1.0f, 0}, {}, kRed));

    const Engine::CapturedImage image = DrawAndRead();
    EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 2), kBlue));
    // The line crosses the whole picture below the centre.
    EXPECT_GE(CountPixels(image, kGreen), kWidth - 2);
    EXPECT_GT(CountPixels(image, kRed), 0);

    // Nothing submitted for the next frame: nothing drawn.
    const Engine::CapturedImage next = DrawAndRead();
    EXPECT_EQ(CountPixels(next, kBackground), kWidth * kHeight);
}

TEST_F(RenderTest, MaterialPropertyChangesShowOnTheNextFrame) {
    MakeCamera();
    // The ambient colour is static and would outlast the test, so it is set back at the end.
    Engine::Light::SetAmbientColor(Color::white());  // lit colour = surface colour
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor("_Skin", kBlue);
    Engine::MeshRenderer* cube = MakeCube(material);
    auto mesh = Engine::Mesh::CreateCube(2.0f);
    // Region numbers are stored per vertex. Giving all vertices the same one lets a single
    // material colour decide the whole cube. This mesh replaces the one MakeCube() assigned.
    mesh->SetColorRegions(std::vector<std::uint8_t>(mesh->GetVertexCount(), 11));  // the "_Skin" region
    cube->SetSharedMesh(mesh);

    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kBlue));
    // The material is changed in place and not assigned again, so the renderer has to read its
    // values anew each frame.
    material->SetColor("_Skin", kRed);
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kRed));
    material->SetColor("_EmissionColor", kGreen);
    // Emission is added to the surface colour: red (1, 0, 0) and green (0, 1, 0) give yellow.
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), Color{1, 1, 0, 1}));
    Engine::Light::SetAmbientColor({0.25f, 0.25f, 0.25f, 1});
}

TEST_F(RenderTest, APropertyOneMaterialSetsDoesNotLeakIntoTheNextDraw) {
    MakeCamera();
    // Same shader; the second material sets no colour and must draw the
    // shader's default white, not the first material's red.
    MakeCube(Unlit(kRed), {-1.5f, 0, 0}, 0, 1.0f);
    // The cubes span x = -2 to -1 and 1 to 2, so neither hides the other.
    MakeCube(std::make_shared<Engine::Material>("Unlit"), {1.5f, 0, 0}, 0, 1.0f);
    const Engine::CapturedImage image = DrawAndRead();
    EXPECT_GT(CountPixels(image, kRed), 0);
    EXPECT_GT(CountPixels(image, Color::white()), 0);
}

TEST_F(RenderTest, GetMaterialGivesOneRendererItsOwnCopy) {
    MakeCamera();
    auto shared = Unlit(kRed);
    Engine::MeshRenderer* left = MakeCube(shared, {-1.5f, 0, 0}, 0, 1.0f);
    MakeCube(shared, {1.5f, 0, 0}, 0, 1.0f);
    // GetMaterial replaces the shared material of this renderer with a copy, so the change reaches
    // the left cube alone.
    left->GetMaterial()->SetMainColor(kGreen);
    const Engine::CapturedImage image = DrawAndRead();
    // The shared material itself must stay red, and the right cube still draws with it.
    EXPECT_TRUE(ColorNear(shared->GetMainColor(), kRed));
    EXPECT_GT(CountPixels(image, kGreen), 0);
    EXPECT_GT(CountPixels(image, kRed), 0);
}

TEST_F(RenderTest, PatternTextureCoversTheTopRegionOnlyWhenSet) {
    MakeCamera();
    Engine::Light::SetAmbientColor(Color::white());
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor("_TopPrimary", kRed);
    Engine::MeshRenderer* cube = MakeCube(material);
    auto mesh = Engine::Mesh::CreateCube(2.0f);
    mesh->SetColorRegions(std::vector<std::uint8_t>(mesh->GetVertexCount(), 8));  // "_TopPrimary"
    cube->SetSharedMesh(mesh);

    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kRed));
    // The texture is one solid colour, so the result does not depend on which texel the centre
    // pixel samples.
    material->SetTexture("_GAN", std::make_shared<Engine::Texture2D>(4, 4, kBlue));
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kBlue));
    material->SetTexture("_GAN", nullptr);
    // Clearing the texture must bring the region colour back and not leave the old texture bound.
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kRed));
    Engine::Light::SetAmbientColor({0.25f, 0.25f, 0.25f, 1});
}

std::shared_ptr<Engine::SkinnedMesh> OneBoneCube() {
    auto cube = Engine::Mesh::CreateCube(1.0f);
    auto mesh = std::make_shared<Engine::SkinnedMesh>();
    mesh->SetVertices(cube->GetVertices());
    mesh->SetNormals(cube->GetNormals());
    mesh->SetIndices(cube->GetIndices());
    // Every vertex follows bone 0 with full weight. The three unused slots also name bone 0, but
    // their weight is 0.
    mesh->SetBoneIndices(std::vector<glm::uvec4>(cube->GetVertexCount(), glm::uvec4(0)));
    mesh->SetBoneWeights(std::vector<glm::vec4>(cube->GetVertexCount(), glm::vec4(1, 0, 0, 0)));
    // With an identity bind pose the bone's matrix moves the vertices directly: a bone at the
    // origin leaves the cube where it is.
    mesh->SetBindPoses({glm::mat4(1.0f)});
    return mesh;
}

TEST_F(RenderTest, SkinnedMeshFollowsItsMatricesThenItsBones) {
    MakeCamera();
    auto* go = Engine::GameObject::Create("Skinned");
    auto* r = go->AddComponent<Engine::SkinnedMeshRenderer>();
    r->SetSharedMesh(OneBoneCube());
    r->SetSharedMaterial(Unlit(kRed));

    // No bones and no matrices: rigid at the object, in the centre.
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kRed));

    auto* bone = Engine::GameObject::Create("Bone");
    bone->GetTransform()->SetPosition({0, 1.2f, 0});
    // The renderer's object stays at the origin, so any movement comes from the bone. The cube now
    // spans y = 0.7 to 1.7, which frees the centre pixel and covers the one a quarter of the way
    // down.
    r->SetBones({bone->GetTransform()});
    Engine::CapturedImage image = DrawAndRead();
    EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 2), kBackground));
    EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 4), kRed));

    const glm::mat4 right = glm::translate(glm::mat4(1.0f), glm::vec3(1.5f, 0, 0));
    // The bones are still set, so explicit matrices must take precedence over them. The cube
    // returns to y = 0 and moves to x = 1 to 2.
    r->SetSkinningMatrices(std::span<const glm::mat4>(&right, 1));
    image = DrawAndRead();
    EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 4), kBackground));
    EXPECT_GT(CountPixels(image, kRed), 0);
    int leftHalf = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x) leftHalf += Near(image.At(x, y), kRed);
    // No red left of the centre shows that the matrix moved the cube to the right and left no copy
    // behind.
    EXPECT_EQ(leftHalf, 0);
}

TEST_F(RenderTest, ParticlesAreDrawnInTheirColour) {
    MakeCamera();
    auto* go = Engine::GameObject::Create("Confetti");
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    // Automatic emission is off, so Emit(1) accounts for the single particle in the statistics. A
    // speed of 0 keeps it at the centre, where the pixel is read.
    particles->Stop(true);
    particles->startSpeed = 0.0f;
    particles->startSize = 1.0f;
    particles->startColor = kGreen;
    particles->Emit(1);
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kGreen));
    EXPECT_EQ(render->GetLastStats().particles, 1);
}

TEST_F(RenderTest, NoCameraClearsTheWindowToBlack) {
    MakeCube(Unlit(kRed));
    const Engine::CapturedImage image = DrawAndRead();
    // The cube exists, but nothing looks at it. The window must still be cleared, or it would show
    // whatever the buffer held before.
    EXPECT_EQ(CountPixels(image, Color::black()), kWidth * kHeight);
}

TEST_F(RenderTest, BrokenShaderIsReportedAndDrawsNothing) {
    Engine::ShaderDefinition broken;
    // The vertex stage is valid GLSL, so the failure comes from the fragment stage.
    broken.vertexSource = "void main() { gl_Position = vec4(0.0); }";
    broken.fragmentSource = "this is not glsl";
    Engine::Shader::Register("BrokenForTest", broken);
    MakeCamera();
    MakeCube(std::make_shared<Engine::Material>("BrokenForTest"));
    // The camera's background still appears: a material that fails to compile costs its own draw
    // and not the frame.
    EXPECT_TRUE(ColorNear(DrawAndRead().At(kWidth / 2, kHeight / 2), kBackground));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "BrokenForTest"), 1u);
    DrawAndRead();  // not recompiled (nor reported) every frame
    EXPECT_EQ(log.Count(Engine::LogType::Error, "BrokenForTest"), 1u);
}

TEST_F(RenderTest, EveryBuiltInShaderCompilesAndDrawsInBothVariants) {
    MakeCamera();
    auto* go = Engine::GameObject::Create("Skinned");
    auto* skinned = go->AddComponent<Engine::SkinnedMeshRenderer>();
    skinned->SetSharedMesh(OneBoneCube());
    // The object serves as its own bone. It stands at the origin, so the skinned cube stays in the
    // centre like the rigid one.
    skinned->SetBones({go->GetTransform()});
    Engine::MeshRenderer* rigid = MakeCube(nullptr, {0, 0, 0}, 0, 1.0f);
    for (const char* name : {"Standard", "Skinned", "Unlit", "Particles", "DebugLines", "ForceField"}) {
        for (bool useSkinned : {false, true}) {
            // Exactly one of the two renderers is enabled in each pass, so the centre pixel
            // belongs to the variant under test.
            skinned->SetEnabled(useSkinned);
            rigid->SetEnabled(!useSkinned);
            (useSkinned ? static_cast<Engine::Renderer*>(skinned) : rigid)
                ->SetSharedMaterial(std::make_shared<Engine::Material>(name));
            const Engine::CapturedImage image = DrawAndRead();
            // The shaders produce different colours, so the test asks only for something other
            // than the background. The narrow tolerance of 0.02 lets a faint result count as
            // drawn.
            EXPECT_FALSE(Near(image.At(kWidth / 2, kHeight / 2), kBackground, 0.02f))
                << name << " skinned " << useSkinned;
        }
    }
    // Checked after all 12 combinations, so a compile error in one of them fails the test even if
    // its pixel looked right.
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(RenderTest, TextMeshShowsItsTextAndFollowsChanges) {
    MakeCamera();
    auto* go = Engine::GameObject::Create("Scoreboard");
    auto* text = go->AddComponent<Engine::TextMesh>();
    text->SetColor(kGreen);
    text->SetLineHeight(1.5f);
    text->SetText("0-0");
    const int shortText = CountPixels(DrawAndRead(), kGreen);
    EXPECT_GT(shortText, 0);
    // The last character takes two bytes in UTF-8, so the text has 5 letters and signs followed by
    // two '?'.
    text->SetText("GOAL!\xc3\xa9");  // non-ASCII bytes draw as '?', never out of the font's table
    const int longText = CountPixels(DrawAndRead(), kGreen);
    EXPECT_GT(longText, shortText);
    text->SetText("");
    // An empty text must remove the old glyphs and not leave the previous mesh on screen.
    EXPECT_EQ(CountPixels(DrawAndRead(), kGreen), 0);
}

TEST_F(RenderTest, RunningApplicationDrawsInItsRenderStepAndSavesTheScreenshot) {
    MakeCamera();
    MakeCube(Unlit(kRed));
    TestSupport::TempFolder folder;
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(Engine::ScreenCapture::CaptureToPNG(path));
    // Goes through the application's own frame loop, where the other drawing tests call the
    // renderer directly.
    app->Frame();
    const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(path);
    // Stops here if no file was written, before a pixel of an empty image is read.
    ASSERT_FALSE(image.Empty());
    EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(RenderTest, WindowEventsReachTheHandlerAndClosingQuits) {
    int seen = 0;
    // The window sends events of its own, so the handler counts user events alone.
    render->SetEventHandler([&seen](const SDL_Event& e) { seen += e.type == SDL_USEREVENT; });
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    EXPECT_TRUE(app->Frame());
    EXPECT_EQ(seen, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A quit event ends the loop through Frame's return value, and further calls must keep
    // returning false.
    EXPECT_FALSE(app->Frame());
    EXPECT_FALSE(app->Frame());  // stays ended
    // Closing the window is a normal end, so the exit code stays 0.
    EXPECT_EQ(Engine::Application::GetExitCode(), 0);
}

}  // namespace
}  // namespace RenderTests
