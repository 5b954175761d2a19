/*
 * Grants a set of rewards and then shows them in the chest popup. ShowScreen claims everything
 * first, opens the popup with the data from BuildScreenData, waits until it is hidden and finally
 * calls OnRewardsClaimed, where a derived command can do its own bookkeeping. The reward arguments
 * may be given at construction or set by a derived class before ShowScreen runs.
 */
#include "game/Commands/ScreenCommands/ShowRewardsGainCommand.h"

#include "engine/platform/CrashReporter.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/RewardGrant.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap::Commands
{
    using Scripts::Events::RewardSource;

    // An empty optional is accepted here and only reported when the command runs. The three flags
    // at the end make it not repeatable, not blocking and important.
    ShowRewardsGainCommand::ShowRewardsGainCommand(int32_t priority, const Categories& categories,
                                                   ConditionPtr condition,
                                                   std::optional<Scripts::Events::RewardsAcquiredArgs> rewards)
        : ShowScreenCommand(Screens::Popups::ChestRewardPopup::ID, {}, ScreenWait::Hide, priority, categories,
                            std::move(condition), false, false, true),
          m_RewardsArgs(std::move(rewards))
    {
    }

    void ShowRewardsGainCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        ShowScreenCommand::OnSetContexts(locator);
        m_ZelvanConfiguration = locator.Get<Configuration::IZelvanConfiguration>();
        m_RewardServiceFactory = locator.Get<Rewards::IRewardAmountServiceFactory>();
    }

    Engine::Task<> ShowRewardsGainCommand::ShowScreen()
    {
        if (!m_RewardsArgs.has_value())
        {
            // A set-up fault, not the player's: reported and the run ends as finished.
            auto log = LoggingConfiguration::GetLogger<ShowRewardsGainCommand>();
            log.Error("RewardsAcquiredArgs is null");
            Engine::Platform::CrashReporter::RecordException("ArgumentNullException: RewardsAcquiredArgs is null");
            co_return;
        }
        // Granting comes before the popup, so what the player receives does not depend on the
        // popup opening or being closed properly. BuildScreenData relies on this order when it
        // marks the data as claimed.
        Rewards::RewardGrant::ClaimAll(m_RewardServiceFactory, m_RewardsArgs->Rewards);
        auto operation = ScreenHolder().Show(Screens::Popups::ChestRewardPopup::ID, BuildScreenData(), true);
        co_await operation->WaitForHide();
        // Reached only after the popup is hidden. The early return above for missing arguments
        // skips it.
        OnRewardsClaimed();
    }

    // Needs m_RewardsArgs to hold a value; ShowScreen has checked that before calling.
    Screens::Popups::ChestRewardScreenData ShowRewardsGainCommand::BuildScreenData() const
    {
        Screens::Popups::ChestRewardScreenData data;
        data.Rewards = m_RewardsArgs->Rewards;
        // Granted above: the popup only shows them.
        data.Claimed = true;
        data.LocalisedMessage = m_RewardsArgs->SourceLocalizedMessage;
        // The source decides about doubling: for a chest the definitions are asked, for a quest it
        // is on, and any other source keeps the default of the screen data.
        if (m_RewardsArgs->Source == RewardSource::Chest)
        {
            const Rewards::IRewardChestDefinitions* definitions =
                m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->ChestDefinitions() : nullptr;
            const Rewards::ZelvanRewardChestReference* reference =
                definitions != nullptr ? definitions->GetZelvanChest(m_RewardsArgs->SourceId) : nullptr;
            const auto chest = reference != nullptr ? reference->Asset() : nullptr;
            // A chest that cannot be found is no error here: the rewards are already granted, so
            // the popup still shows them, just without the chest graphic.
            if (chest != nullptr && chest->Chest != nullptr)
            {
                data.RewardGraphic = chest->Chest->Type.Get();
                // definitions cannot be null at this point, because the chest was found through
                // it.
                data.DoubleRewardsAvailable = definitions->DoubleRewardsAvailable(data.RewardGraphic);
            }
        }
        else if (m_RewardsArgs->Source == RewardSource::Quest)
            data.DoubleRewardsAvailable = true;
        return data;
    }
} // namespace Scripts::Runtime::Boothstrap::Commands
