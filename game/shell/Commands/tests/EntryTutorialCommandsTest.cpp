// The opening of the entry tutorial run by the command processor over the shipped tutorial
// settings, on a small map with the tutorial map's objects, played through with taps.

#include "game/Commands/TutorialCommands/MapIntroTutorialCommand.h"

#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/ShellTesting/MapTutorialFixture.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/EntryTutorial/MapIntroStartTutorialStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace EntryTutorialCommandsTesting
{
    using namespace TutorialsTesting;
    using namespace Scripts::Runtime::Commands::TutorialCommands;

    Json ShippedSettings()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        return Json::parse(file);
    }

    // Map 1 with the goblin (1) in sight of the camera; the commands reach the game as the command
    // service gives it to them.
    class EntryTutorialCommandsTest : public MapTutorialFixture
    {
    protected:
        EntryTutorialCommandsTest() : MapTutorialFixture(1, Objects(), ShippedSettings())
        {
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            commandLocator.Register(Any(&locator));
            commandLocator.Register(Any(&service));
            commandLocator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&commandLocator);
            mover->Speed = 5;
        }

        static std::vector<Placed> Objects() { return {{1, {1, 1, 0}, true}}; }

        void Start(std::shared_ptr<TutorialCommand> command, CommandCategories category)
        {
            processor.RegisterCommands({std::move(command)}, true);
            processor.Process(CategoryKey(category));
        }

        // The text of the hint the running tutorial shows, empty while none shows.
        static std::string ShownHint(const TutorialCommand& command)
        {
            auto* run = command.RunningTutorial();
            auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
            auto* hint = overlay != nullptr ? dynamic_cast<AvatarTutorialHint*>(overlay->WithHint()) : nullptr;
            // Beside an avatar, or on its own.
            const bool shown =
                hint != nullptr && ((hint->AvatarsHolder.Get() != nullptr && hint->AvatarsHolder->ActiveSelf()) ||
                                    hint->Owner()->ActiveSelf());
            if (!shown)
                return {};
            return hint->m_AvatarHint->GetText();
        }

        std::string JournalText() const
        {
            std::string text = "; journal:";
            for (const std::string& entry : journal.Entries)
                text += " [" + entry + "]";
            return text;
        }

        ::testing::AssertionResult WaitForHint(const TutorialCommand& command, const std::string& text)
        {
            if (runtime.RunUntil([&] { return ShownHint(command) == text; }))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << "no hint \"" << text << "\"; shown: \"" << ShownHint(command) << "\"" << JournalText();
        }

        // Once the running tutorial's click guide shows, so its hole takes taps.
        ::testing::AssertionResult WaitForGuide(const TutorialCommand& command)
        {
            const bool shown = runtime.RunUntil(
                [&]
                {
                    auto* run = command.RunningTutorial();
                    auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
                    return overlay != nullptr && overlay->WithClickGuide()->Owner()->ActiveSelf();
                });
            return shown ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no click guide";
        }

        // A tap inside the running tutorial's focus hole.
        void TapTheHole(const TutorialCommand& command)
        {
            Tap(CentreOf(command.RunningTutorial()->TutorialOverlayInstance()->FocusView()->ClickAbleArea.Get()));
        }

        void TapObject(int32_t id) { Tap(ScreenPointOf(Object(id)->WorldPosition())); }

        // Taps somewhere on the screen until the hint shown goes, for a hint that any tap closes
        // once its step has set up.
        ::testing::AssertionResult TapPast(const TutorialCommand& command)
        {
            const std::string shown = ShownHint(command);
            auto* overlay = command.RunningTutorial()->TutorialOverlayInstance();
            for (int attempt = 0; attempt < 60; ++attempt)
            {
                Tap(CentreOf(overlay->Owner()));
                runtime.RunFrames(3);
                if (ShownHint(command) != shown)
                    return ::testing::AssertionSuccess();
            }
            return ::testing::AssertionFailure() << "the hint \"" << shown << "\" stays";
        }

        Korvel::Framework::Core::DependencyLocator<Engine::RootType> commandLocator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
    };

    TEST_F(EntryTutorialCommandsTest, TheOpeningPlaysFromTheBoatToTheGoblinsBattleAndEndsWithTheMapsInterfaceShown)
    {
        Engine::Render::Camera* main = AddMainCamera();
        Boat(Scripts::Runtime::Tutorials::Steps::EntryTutorial::MapIntroStartTutorialStep::ANIMATION_NAME);
        InteractionOf(1)->Hold = true;
        Engine::SceneObject* mapInterface = Engine::SceneObject::Create("MapInterface", mapScreen->Owner());
        mapInterface->SetActive(false);
        Engine::SceneObject* plusButton = Engine::SceneObject::Create("PlusButton", mapScreen->Owner());
        mapScreen->UIelemnts.emplace_back(mapInterface);
        mapScreen->PlusButtons.emplace_back(plusButton);
        stack.holder->SetBackAction(true);

        auto command = std::make_shared<MapIntroTutorialCommand>(
            1099, CategoryKeys({CommandCategories::ApplicationStarted}), nullptr);
        Start(command, CommandCategories::ApplicationStarted);
        runtime.RunFrames(2);
        ASSERT_TRUE(service.IsTutorialRunning());
        EXPECT_FALSE(camera->DragEnabled);
        EXPECT_FALSE(stack.holder->BackActionEnabled());

        // No cinematic is ready here: the boat brings the hero, then the welcome.
        ASSERT_TRUE(WaitForHint(*command, "Welcome, commander! This valley is yours to take back."));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "Tap the marked spot to walk there."));
        const Engine::Vector3 spot =
            service.GetTutorialDefinition("MapIntro")->GetStepDefinition("click_to_move")->FollowingObjectOffset;
        EXPECT_FLOAT_EQ(command->RunningTutorial()->TutorialOverlayInstance()->TargetRect().x, spot.x);
        EXPECT_FLOAT_EQ(command->RunningTutorial()->TutorialOverlayInstance()->TargetRect().y, spot.y);
        const Engine::Vector3 drawn = main->WorldToScreenPoint(spot);
        const Engine::Vector3 destination =
            worldMap->GetGridPosition(mapCamera->ScreenToWorldPoint({drawn.x, drawn.y, 0}));
        ASSERT_TRUE(WaitForGuide(*command));
        // The spot is near: slow enough to be seen on his way.
        mover->Speed = 0.1f;
        TapTheHole(*command);
        runtime.RunFrames(1);
        EXPECT_TRUE(mover->Moving());

        ASSERT_TRUE(WaitForHint(*command, "A goblin blocks the road ahead."));
        // On his way there; the goblin's lesson stops him where he is.
        const auto distance = [&](Engine::Vector3 at)
        { return std::hypot(at.x - destination.x, at.y - destination.y); };
        EXPECT_LT(distance(mover->WorldPosition()), distance({0, 0, 0}));
        EXPECT_TRUE(journal.Has("ping 1"));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "Tap the goblin to attack it."));
        ASSERT_TRUE(WaitForGuide(*command));
        EXPECT_FALSE(journal.Has("interact 1"));
        TapObject(1);
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_TRUE(journal.Has("interact 1"));
        EXPECT_FALSE(journal.Has("done 1")) << "the opening ends as the goblin's battle starts";
        EXPECT_TRUE(service.GetTutorialData("MapIntro")->Completed);
        EXPECT_TRUE(mapInterface->ActiveSelf());
        EXPECT_FALSE(plusButton->ActiveSelf());
        EXPECT_TRUE(camera->DragEnabled);
        EXPECT_FALSE(stack.holder->BackActionEnabled()) << "off until the entry tutorial ends";
        InteractionOf(1)->Release();
        runtime.RunFrames(2);
    }

} // namespace EntryTutorialCommandsTesting
