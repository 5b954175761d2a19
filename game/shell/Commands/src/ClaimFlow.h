#pragma once

#include "engine/async/Task.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // The holder a claim is shown on; a set-up error without one.
    inline Korvel::Framework::Screens::IScreenHolder& ClaimScreenHolder(const Screens::IScreenHolderLocator* locator,
                                                                        const std::string& command)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = locator != nullptr ? locator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error(command + " has no screen holder to show its claim on");
        return *holder;
    }

    // The popup shows the chest's picture and offers doubling as the chest type allows.
    inline void ShowChestOf(Screens::Popups::ChestRewardScreenData& data, const Rewards::ZelvanRewardChest& chest,
                            const Configuration::IZelvanConfiguration* configuration)
    {
        if (chest.Chest == nullptr)
            return;
        data.RewardGraphic = chest.Chest->Type.Get();
        const Rewards::IRewardChestDefinitions* definitions =
            configuration != nullptr ? configuration->ChestDefinitions() : nullptr;
        data.DoubleRewardsAvailable = definitions != nullptr && definitions->DoubleRewardsAvailable(data.RewardGraphic);
    }

    // The claim screen until the player claims, then the reward popup, which grants the unclaimed
    // rewards as it shows; the claim is recorded once the popup has shown, the claim screen closes,
    // and the flow ends when the player has closed the popup.
    inline Engine::Task<> ShowClaimAndRewards(Korvel::Framework::Screens::IScreenHolder& holder,
                                              Screens::UnitPromotionScreenData claim,
                                              std::function<Screens::Popups::ChestRewardScreenData()> rewards,
                                              std::function<void()> recordClaim)
    {
        using Claim = Screens::DungeonFinishClaimScreen;
        Claim* screen = co_await holder.Show(Claim::ID, claim, true)->WaitForShow();
        if (screen == nullptr)
            throw std::logic_error("The claim screen did not show");
        co_await screen->WaitForClaim();
        auto popup = holder.Show(Screens::Popups::ChestRewardPopup::ID, rewards(), true);
        co_await popup->WaitForShow();
        recordClaim();
        holder.Close(Claim::ID);
        co_await popup->WaitForHide();
    }
} // namespace Scripts::Runtime::Boothstrap::Commands
