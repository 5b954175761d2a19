// The shipped battle scene and the combat screen's template, as the game registers them.
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/SceneRoot.h"
#include "game/UI/CameraEffectService.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UI/ICameraEffectService.h"
#include "game/UI/IScreenEffects.h"
#include "game/UI/ScreenEffect.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // Content registration is global, so a test starts by emptying and refilling it and ends by
    // emptying it again, whatever ran before.
    class BattleSceneTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Scripts::Runtime::Boothstrap::ResetGameContent();
            Scripts::Runtime::Boothstrap::RegisterGameContent();
        }
        void TearDown() override
        {
            // ScreenEffect holds static state that would otherwise carry over into the next test.
            Scripts::UI::ScreenEffect::ResetStatics();
            Scripts::Runtime::Boothstrap::ResetGameContent();
        }
    };

    TEST_F(BattleSceneTest, TheBattleScenesRootFilesTheFadesAndTheShakesWhichGetTheMainCamera)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // The main camera is made before the scene loads, so it is there to be handed out when the
        // root processes its objects.
        auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
        camera->SetIsMain(true);
        Engine::SceneDocument::RegisterScenes(runtime->Scenes(), std::string(ZELVAN_SOURCE_DIR) + "/content");
        // Added to the running scenes, as the start flow loads it: the camera stays.
        runtime->Scenes().LoadNow("scenes/Battle", Engine::LoadSceneMode::Additive);
        runtime.RunFrames(1);

        auto* root = Engine::World::Current()->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneRoot>();
        ASSERT_NE(root, nullptr);
        // Called by hand; Services() is read afterwards to see what the root filed.
        root->ProcessObjects();
        auto* fades = Engine::World::Current()->FindObjectOfType<Scripts::UI::ScreenEffect>();
        auto* shakes = Engine::World::Current()->FindObjectOfType<Scripts::UI::CameraEffectService>();
        ASSERT_NE(fades, nullptr);
        ASSERT_NE(shakes, nullptr);
        bool fadesFiled = false;
        bool shakesFiled = false;
        for (const auto& service : root->Services())
        {
            // Service entries hold IService pointers. With several bases, that part of a component
            // can lie at another address than the component itself, so the pointer is first
            // converted through the interface it is filed under. Comparing the bare component
            // address could miss a correct entry.
            fadesFiled = fadesFiled || service.Instance == static_cast<Korvel::Framework::Core::IService*>(
                                                               static_cast<Scripts::UI::IScreenEffects*>(fades));
            shakesFiled =
                shakesFiled || service.Instance == static_cast<Korvel::Framework::Core::IService*>(
                                                       static_cast<Scripts::UI::ICameraEffectService*>(shakes));
        }
        EXPECT_TRUE(fadesFiled);
        EXPECT_TRUE(shakesFiled);
        EXPECT_EQ(shakes->MainCamera.Get(), camera) << "the camera injector hands the camera";
    }

    TEST_F(BattleSceneTest, TheCombatScreensTemplateIsRegistered)
    {
        // An address without a registered template gives null, so this catches a combat screen
        // left out of the game's registration.
        EXPECT_NE(Engine::TemplateRegistry::Find(Scripts::UI::CombatScreen::CombatScreen::TemplateAddress), nullptr);
    }
} // namespace
