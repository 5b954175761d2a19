#include "AppTestSupport.h"

#include "game/CardScreens/CardManagmentScreen.h"
#include "game/Commands/TutorialCommands/PutUnitInHeroArmyTutorialCommand.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/ShellTesting/TutorialFrame.h"

#include <vector>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Commands::TutorialCommands::PutUnitInHeroArmyTutorialCommand;

    std::shared_ptr<PutUnitInHeroArmyTutorialCommand> RunningArmyTutorial()
    {
        auto* processor = InProcessGame::Commands();
        return processor != nullptr
                   ? std::dynamic_pointer_cast<PutUnitInHeroArmyTutorialCommand>(processor->RunningCommand())
                   : nullptr;
    }

    // The step the run stands at: the one after the last completed, past the screen wait (step 1),
    // which records no completion of its own.
    size_t CurrentStep(const PutUnitInHeroArmyTutorialCommand& command)
    {
        const auto& steps = command.TutorialSteps();
        size_t next = 0;
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i]->Completed())
                next = i + 1;
        return next == 1 ? 2 : next;
    }
} // namespace

// A player fresh from the entry tutorial with a unit the hero does not lead meets the army
// tutorial on the hub: a tap on each frame opens the card screen, raises the unit's card and puts
// the unit into the hero's army. The picture is tutorial-cards.png, the use button framed.
TEST(Game, TheArmyTutorialLeadsFromTheHubToPutAUnitIntoTheHerosArmy)
{
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone({"PutUnitInHeroArmy"});
    // No arena battle fought yet: for a player who has fought one, the start records the army
    // tutorial as done.
    SeedReturningPlayer(0);
    SeedThreeUnitsOneLed();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    // The tutorial holds the offers back while it runs.
    ASSERT_TRUE(game.ReachTheSettledHub(holder, true));
    auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
    auto* tutorials = services.Get<Scripts::Runtime::Tutorials::ITutorialManager>();
    auto* heroes = services.Get<Scripts::Runtime::Player::IPlayerHeroes>();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_NE(heroes, nullptr);
    ASSERT_EQ(heroes->GetHeroCardArmy().size(), 1u);

    // Each frame is tapped once it has stood a few frames, as a player reads before tapping.
    Engine::Input::InputInjector input;
    std::vector<size_t> tapped;
    size_t seen = SIZE_MAX;
    int standing = 0;
    bool started = false;
    for (int frame = 0; frame < 3600; ++frame)
    {
        runtime.RunFrames(1);
        using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
        if (auto* offer = dynamic_cast<SpecialOfferPopup*>(holder->GetOnStack<SpecialOfferPopup>(true));
            offer != nullptr && !holder->IsProcessing())
            offer->CloseClick();
        const auto command = RunningArmyTutorial();
        if (command == nullptr)
        {
            if (started)
                break;
            continue;
        }
        started = true;
        const size_t current = CurrentStep(*command);
        standing = current == seen ? standing + 1 : 0;
        seen = current;
        const auto centre = Scripts::Testing::FrameCentre(command->RunningTutorial());
        if (!centre.has_value() || standing < 5 || (!tapped.empty() && tapped.back() == current))
            continue;
        if (current == 5)
            Picture(game, "tutorial-cards.png");
        tapped.push_back(current);
        input.PressAt(*centre);
        runtime.RunFrames(1);
        input.ReleaseMouse();
    }
    ASSERT_TRUE(started) << "the tutorial starts on the hub";
    EXPECT_EQ(RunningArmyTutorial(), nullptr) << "held at a step";
    // The card tab, the unit's card, its use button; the open army tab and the scroll need no tap.
    EXPECT_EQ(tapped, (std::vector<size_t>{0, 4, 5}));
    const auto* record = tutorials->GetTutorialData(PutUnitInHeroArmyTutorialCommand::ID);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Completed);
    EXPECT_EQ(heroes->GetHeroCardArmy().size(), 2u) << "a second unit led";
    EXPECT_NE(SettledTop<CardManagmentScreen>(holder), nullptr);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
