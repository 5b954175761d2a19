#include "AppTestSupport.h"

#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "game/ChestSlots/ChestSlotPrefab.h"
#include "game/ChestSlots/ChestUnlockPopup.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Commands/TutorialCommands/CompetitionsTutorialCommand.h"
#include "game/Commands/TutorialCommands/UnlockChestTutorialCommand.h"

#include <string>

using namespace AppTests;

namespace
{
    template <typename T> bool Registered(Korvel::Framework::Commands::CommandProcessor& commands)
    {
        for (const auto& command : commands.AllCommands())
            if (dynamic_cast<const T*>(command.get()) != nullptr)
                return true;
        return false;
    }

    // The overlay of the running tutorial, once it frames something.
    Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* FramingOverlay()
    {
        auto* world = Engine::World::Current();
        auto* overlay = world != nullptr
                            ? world->FindObjectOfType<Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay>()
                            : nullptr;
        return overlay != nullptr && overlay->Owner()->ActiveInHierarchy() && overlay->TargetRect().width > 0 ? overlay
                                                                                                              : nullptr;
    }
} // namespace

// The start keeps the hub's chest slot and competitions tutorials while they are to come: their
// services are there when the tutorial list is set up (a completed tutorial's command goes).
TEST(Game, TheStartRegistersTheChestSlotAndCompetitionsTutorials)
{
    InProcessOutside outside;
    SeedTutorialsDone({"ChestSlot", "Competitions"});
    SeedReturningPlayer();
    InProcessGame game;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* commands = InProcessGame::Commands();
    ASSERT_NE(commands, nullptr);
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    EXPECT_TRUE(Registered<UnlockChestTutorialCommand>(*commands));
    EXPECT_TRUE(Registered<CompetitionsTutorialCommand>(*commands));
}

// A returning player with a chest waiting in the first slot meets the chest slot tutorial on the
// hub: a tap on the framed slot starts the unlock, the next offers to open it now. The picture is
// tutorial-chest-slot.png, the slot framed.
TEST(Game, AChestInTheFirstSlotLeadsThroughItsUnlockOnTheHub)
{
    using Scripts::Runtime::ChestSlots::ChestUnlockPopup;
    using Scripts::Runtime::ChestSlots::IZelvanChestSlotsService;
    using Scripts::Runtime::ChestSlots::SlotState;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone({"ChestSlot"});
    SeedReturningPlayer();
    Engine::Storage::Prefs::SetString("Chest_Slots_System",
                                      R"({"SlotData":[{"SlotIndex":0,"ChestId":1,"State":1,"SkipsUsed":0}]})");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    // The tutorial holds the offers back while it runs.
    ASSERT_TRUE(game.ReachTheSettledHub(holder, true));
    auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
    auto* slots = services.Get<IZelvanChestSlotsService>();
    auto* tutorials = services.Get<Scripts::Runtime::Tutorials::ITutorialManager>();
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(tutorials, nullptr);
    ASSERT_EQ(slots->GetSlotState(0), SlotState::Filled);

    Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* overlay = nullptr;
    // An offer that came first is put away as a player would; the tutorial follows on the hub.
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
            if (auto* offer = dynamic_cast<SpecialOfferPopup*>(holder->GetOnStack<SpecialOfferPopup>(true));
                offer != nullptr && !holder->IsProcessing())
                offer->CloseClick();
            return (overlay = FramingOverlay()) != nullptr;
        },
        std::chrono::seconds(20)))
        << "the tutorial frames the first slot";
    EXPECT_TRUE(tutorials->IsTutorialRunning());
    runtime.RunFrames(5);
    Picture(game, "tutorial-chest-slot.png");

    auto* hub = holder->GetOnStack<BattleScreen>(false);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    Click(runtime, input, hub->ChestSlots->GetSlot(0)->Owner());
    ASSERT_TRUE(
        runtime.RunUntil([&] { return slots->GetSlotState(0) == SlotState::Processing; }, std::chrono::seconds(10)))
        << "the first tap starts the unlock";
    ASSERT_TRUE(runtime.RunUntil([&] { return FramingOverlay() != nullptr; }, std::chrono::seconds(10)))
        << "the slot is framed again";
    Click(runtime, input, hub->ChestSlots->GetSlot(0)->Owner());
    ChestUnlockPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] { return (popup = SettledTop<ChestUnlockPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)))
        << "the second tap offers to open it now";
    EXPECT_EQ(popup->SlotIndex(), 0);
    ASSERT_TRUE(runtime.RunUntil([&] { return !tutorials->IsTutorialRunning(); }, std::chrono::seconds(10)));
    const auto* record = tutorials->GetTutorialData("ChestSlot");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Completed);
}
