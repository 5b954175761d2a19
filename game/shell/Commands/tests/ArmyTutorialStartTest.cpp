// Which returning players keep the army tutorial once the start has repaired their saved
// tutorials: the command service over the faked services of its lists.

#include "game/Commands/CommandService.h"

#include "FakeCommandServiceHost.h"
#include "ListServices.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Commands/TutorialCommands/PutUnitInHeroArmyTutorialCommand.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ArmyTutorialStartTesting
{
    using Scripts::Runtime::Commands::TutorialCommands::PutUnitInHeroArmyTutorialCommand;

    // The repair records the army tutorial as done for a player who has reached an arena, so its
    // command goes at the first hub entry unplayed; only a player fresh from the entry tutorial
    // meets it.
    TEST(ArmyTutorialStartTest, OnlyAPlayerWhoHasReachedNoArenaKeepsTheArmyTutorialAfterTheStartsRepair)
    {
        for (const auto& [arena, kept] : std::vector<std::pair<int32_t, bool>>{{0, true}, {1, false}, {3, false}})
        {
            SCOPED_TRACE(arena);
            Korvel::Framework::Core::Messages::Reset();
            Engine::Testing::HeadlessRuntime runtime;
            CommandsTesting::FakeCommandServiceHost host;
            CommandsTesting::ListServices services;
            services.RegisterIn(host.DependencyManager());
            services.Tutorials.SetCompleted("RepairCastle", true);
            services.Progress.State.ArenaProgres.MaxArenaReached = arena;
            Scripts::Runtime::Commands::CommandService service;
            service.Initialize(host);
            service.BeforeGameStarted();

            PutUnitInHeroArmyTutorialCommand* army = nullptr;
            for (const auto& command : service.Processor()->AllCommands())
                if (auto* typed = dynamic_cast<PutUnitInHeroArmyTutorialCommand*>(command.get()))
                    army = typed;
            ASSERT_NE(army, nullptr) << "registered at the start";
            const auto* record = services.Tutorials.GetTutorialData(PutUnitInHeroArmyTutorialCommand::ID);
            EXPECT_EQ(record != nullptr && record->Completed, !kept);
            EXPECT_EQ(army->ShouldBeDisposed(), !kept);
            service.DeInitialize();
            Korvel::Framework::Core::Messages::Reset();
        }
    }
} // namespace ArmyTutorialStartTesting
