/*
 * Runs one screen change scenario for both fade types, the image fade and the slide. The fixture
 * registers two screens with their templates, builds a canvas with a manager set to the fade type
 * under test, and lets a frame pass. The test then shows the lobby and the arena in turn, checking
 * when the change is reported, where the screens stand and which one stays active.
 */
#include "framework/ScreenManager/FadeableScreenView.h"
#include "framework/ScreenManager/ScreenManager.h"
#include "framework/ScreenManager/ScreenManagerHelper.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Korvel::Framework::ScreenManager;
    using Engine::SceneObject;

    class LobbyScreen : public Engine::Behaviour<LobbyScreen, FadeableScreenView>
    {
    };
    class ArenaScreen : public Engine::Behaviour<ArenaScreen, FadeableScreenView>
    {
    };

    // Builds a template for a view class under the path its attribute names: "ui/Lobby" is filed
    // as "resources/ui/Lobby". The two paths must agree or the screen has no prefab. The path is
    // captured by value because the builder outlives this call's argument.
    template <typename TView> void FileTemplate(const std::string& path)
    {
        Engine::TemplateRegistry::Register("resources/" + path,
                                           [path]
                                           {
                                               auto* root = SceneObject::CreateTemplate(path);
                                               auto* view = root->AddComponent<TView>();
                                               // The test reads this image without a null check, so
                                               // both screens' templates must carry it.
                                               view->m_FadeInBlack =
                                                   SceneObject::Create("Fade", root)->AddComponent<Engine::UI::Image>();
                                               return root;
                                           });
    }

    class OlderFadeableViewTest : public ::testing::TestWithParam<FadeType>
    {
    protected:
        // Declared first and so destroyed last, after the fixture's destructor body has reset the
        // registries.
        Engine::Testing::HeadlessRuntime runtime;
        ScreenManager* manager = nullptr;

        OlderFadeableViewTest()
        {
            // Both registries are static and shared by the tests in this program, so entries left
            // by another fixture are dropped before the new ones go in.
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
            ScreenManagerHelper::Register<LobbyScreen>("LobbyScreen", ViewAttribute("ui/Lobby"));
            ScreenManagerHelper::Register<ArenaScreen>("ArenaScreen", ViewAttribute("ui/Arena"));
            FileTemplate<LobbyScreen>("ui/Lobby");
            FileTemplate<ArenaScreen>("ui/Arena");
            auto* canvasObject = SceneObject::Create("Canvas");
            canvasObject->AddComponent<Engine::UI::LayoutRect>();
            auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
            manager = canvasObject->AddComponent<ScreenManager>();
            // The fade type is set before a frame has run and before a screen is shown, so both
            // shows in the test use it.
            manager->Setup(Engine::Color(0, 0, 0, 1), GetParam(), false, canvas);
            runtime.RunFrames(1);
        }
        ~OlderFadeableViewTest() override
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
        }
    };

    TEST_P(OlderFadeableViewTest, ScreensChangeThroughTheFadeAndTheSlideGoesForwardFromTheRight)
    {
        int changes = 0;
        manager->OnScreenChange.Add([&changes](ScreenManager*, ScreenChangeArgs) { ++changes; });
        auto* lobby = manager->ShowScreen<LobbyScreen>();
        // The slide reports when it starts; the image fade only after its wait and fade.
        EXPECT_EQ(changes, GetParam() == FadeType::MoveScreen ? 1 : 0);
        runtime.RunFrames(60);
        EXPECT_EQ(changes, 1);
        // Once the fade is over, the shown screen is unmarked and its black image no longer covers
        // it.
        EXPECT_FALSE(lobby->m_Faded);
        EXPECT_FALSE(lobby->m_FadeInBlack.Get()->Enabled());

        auto* arena = manager->ShowScreen<ArenaScreen>();
        if (GetParam() == FadeType::MoveScreen)
        {
            // The canvas covers the screen; its width is the slide.
            const float width =
                dynamic_cast<Engine::UI::LayoutRect*>(manager->Owner()->GetTransform())->GetRect().width;
            // With a width of 0 the position checks below would pass even if nothing moved.
            ASSERT_GT(width, 0);
            // No frame has run since the call, so this is the starting place. With a width of 800
            // the arena starts at 800 and ends at 0, while the lobby ends at -800.
            EXPECT_FLOAT_EQ(arena->Owner()->GetTransform()->LocalPosition().x, width);
            runtime.RunFrames(60);
            EXPECT_FLOAT_EQ(lobby->Owner()->GetTransform()->LocalPosition().x, -width);
            EXPECT_FLOAT_EQ(arena->Owner()->GetTransform()->LocalPosition().x, 0);
        }
        else
            runtime.RunFrames(60);
        // Both fade types report one change per show, however different the moment.
        EXPECT_EQ(changes, 2);
        EXPECT_TRUE(lobby->m_Faded);
        EXPECT_FALSE(lobby->Owner()->ActiveSelf());
        EXPECT_TRUE(arena->Owner()->ActiveSelf());
        EXPECT_EQ(manager->CurrentScreen(), arena);
    }

    INSTANTIATE_TEST_SUITE_P(ByFadeType, OlderFadeableViewTest,
                             ::testing::Values(FadeType::ImageFade, FadeType::MoveScreen));
} // namespace
