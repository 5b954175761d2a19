/*
 * Runs the claim and reward screens for one dungeon, identified by the id given at construction.
 * OnExecuteAsync checks the service, then passes two callbacks to ShowClaimAndRewards: one builds
 * the reward data, the other tells the dungeon service that the reward was claimed.
 */
#include "game/Commands/Commands/ShowDungeonBossFinish.h"

#include "ClaimFlow.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    ShowDungeonBossFinish::ShowDungeonBossFinish(int32_t priority, const Categories& categories,
                                                 std::shared_ptr<Korvel::Framework::Conditions::Condition> condition,
                                                 int32_t dungeonId)
        : Command(priority, ::Scripts::Runtime::Commands::TutorialCommands::CategoryKeys(categories)),
          m_DungeonId(dungeonId)
    {
        // Set here because the base constructor takes only the priority and the categories.
        m_Condition = std::move(condition);
    }

    void ShowDungeonBossFinish::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_ZelvanConfiguration = locator.Get<Configuration::IZelvanConfiguration>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_DungeonService = locator.Get<Dungeons::IDungeonService>();
    }

    Engine::Task<> ShowDungeonBossFinish::OnExecuteAsync()
    {
        // The check comes before the callbacks are made, as both use the service without checking
        // it again.
        if (m_DungeonService == nullptr)
            throw std::logic_error(CmdName() + " has no dungeon service to claim from");
        auto& holder = ClaimScreenHolder(m_ScreenHolderLocator, CmdName());
        // Passed as a function, so the rewards are read from the service when the flow asks for
        // them. Capturing this requires the command to live until the flow has ended.
        auto rewards = [this]
        {
            Screens::Popups::ChestRewardScreenData data;
            data.Rewards = m_DungeonService->GetRewards(m_DungeonId);
            std::shared_ptr<Rewards::ZelvanRewardChest> chest;
            // The chest is optional: without one, the data holds just the rewards. Both the answer
            // and the pointer are tested because the chest is dereferenced next.
            if (m_DungeonService->TryGetRewardChest(m_DungeonId, chest) && chest != nullptr)
                ShowChestOf(data, *chest, m_ZelvanConfiguration);
            return data;
        };
        co_await ShowClaimAndRewards(holder, {m_DungeonId, false}, rewards,
                                     [this] { m_DungeonService->RewardWasClaimed(m_DungeonId); });
    }
} // namespace Scripts::Runtime::Boothstrap::Commands
