#pragma once
// A headless scene that builds VurAvur as the game does: the generated rigs
// and colour table from the build tree's packaged data, the character and
// look types registered, the configurator service, and a counting stand-in
// for the web-error popup.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterTypes.h"
#include "characters/look/CharacterColorConfig.h"
#include "characters/look/PatternTexturePolicy.h"
#include "characters/look/VidAdurAvatar.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "tests/core/SceneFixture.h"
#include "tests/data/FrameDriver.h"

namespace LookTests {

using TARN::CharacterData;
using TARN::DudAzezi::VidAdurAvatar;
using TARN::DudAzezi::VidAdurConfigurator;
using TARN::DudAzezi::VidAdurCountry;

// A record with every code set to the given colour and skin codes.
inline std::shared_ptr<CharacterData> Look(const std::string& id, int module = 1,
                                           const std::string& color = "Color_01",
                                           const std::string& skin = "Skin_01") {
    auto d = CharacterData::CreateDefault(id);
    char n[8];
    std::snprintf(n, sizeof n, "%02d", module);
    d->topperName = std::string("Topper_") + n;
    d->topName = std::string("Top_") + n;
    d->bottomName = std::string("Bottom_") + n;
    d->footwearName = std::string("Footwear_") + n;
    for (std::string* c : {&d->detail1, &d->detail2, &d->topperPrimary, &d->topperSecondary,
                           &d->footwearPrimary, &d->footwearSecondary, &d->bottomPrimary, &d->bottomSecondary,
                           &d->topPrimary, &d->topSecondary, &d->hair})
        *c = color;
    d->skin = skin;
    return d;
}

class LookScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Corvane::Character::RegisterCharacterTypes();
        Engine::RegisterRenderComponentTypes();
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        // A desktop build's settings: the rig bundles ship in the packaged data.
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
            "AppSettings.json");
        TARN::GlobalData::ResetClassState();
        TARN::GlobalDataHooks::Clear();
        TARN::GlobalDataHooks::Get().showWebError = [this](const auto& result, auto, auto) {
            webErrors.push_back(result.url);
        };
        TARN::Settings::CharacterColorConfig::Reset();
        configurator = Engine::GameObject::Create("VidAdurConfigurator")->AddComponent<VidAdurConfigurator>();
    }
    void TearDown() override {
        TARN::DudAzezi::PatternTexturePolicy::allowLoopbackHttp = false;
        physics.reset();
        app.reset();
        TARN::Bundles::BundlesManager::UnloadAll();
        TARN::GlobalDataHooks::Clear();
        TARN::GlobalData::ResetClassState();
        SceneFixture::TearDown();
    }

    // The local user with these characters, from `country`.
    void SignIn(const std::string& country, const std::vector<std::string>& ids) {
        auto profile = std::make_shared<TARN::UserProfileResult>();
        profile->country = country;
        for (const auto& id : ids) profile->characters.push_back(CharacterData::CreateDefault(id));
        TARN::GlobalData::LocalUserProfile = profile;
    }

    VidAdurAvatar* Build(
        std::shared_ptr<CharacterData> skin,
        VidAdurConfigurator::AvatarType type = VidAdurConfigurator::AvatarType::HighQuality) {
        auto* parent = Engine::GameObject::Create("Spawn");
        return configurator->InstantiateAvatar(parent->GetTransform(), type, std::move(skin));
    }

    // Frames until `done`, waiting on the HTTP client between frames.
    template <typename F>
    bool NetFramesUntil(F done) {
        return DataTests::FramesUntil(*app, done, std::chrono::seconds(10));
    }

    std::unique_ptr<Engine::PhysicsSystem> physics;
    VidAdurConfigurator* configurator = nullptr;
    std::vector<std::string> webErrors;  // one entry per web-error popup shown
};

}  // namespace LookTests
