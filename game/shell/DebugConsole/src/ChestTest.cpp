/*
 * Drives the chest slots and the reward service by hand for one configured chest. Start looks up
 * both services once, and the other methods do nothing when the one they need is null. The reward
 * methods share a lookup of the chest's entry for a fixed test rank; GetRewards then rolls that
 * entry and publishes the result as messages, as data for whoever listens.
 */
#include "game/DebugConsole/ChestTest.h"

#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/ChestSlots/ZelvanChestSlotPanel.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/IZelvanRewardService.h"

namespace Korvel::Framework::MetaRewards
{
    namespace
    {
        template <typename T> T* Service()
        {
            // Without a running context the result is null, so callers test the pointer before
            // use.
            auto* context = Scripts::Runtime::Boothstrap::RunningGameContext::Get();
            return context != nullptr ? context->ServiceLocator().template Get<T>() : nullptr;
        }

        // The chest's entry for the test rank; null (with a warning) when there is nothing to roll.
        Scripts::Runtime::Rewards::RankRewardsDefinition* TestRankRewards(
            Scripts::Runtime::Rewards::ZelvanRewardChest* chest)
        {
            auto* definition = chest != nullptr ? Scripts::Runtime::Rewards::GetRankRewards(
                                                      chest->GetRankRewardsDefinitions(), ChestTest::TestRank, 0)
                                                : nullptr;
            if (definition == nullptr)
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ChestTest>().Warning(
                    "The chest test has no chest with rank rewards.");
            return definition;
        }
    } // namespace

    void ChestTest::Start()
    {
        // The pointers are not looked up again, so a context that starts after this leaves them
        // null.
        _rewardService = Service<Scripts::Runtime::Rewards::IZelvanRewardService>();
        _slotService = Service<Scripts::Runtime::ChestSlots::IZelvanChestSlotsService>();
    }

    void ChestTest::AddChest()
    {
        if (_slotService != nullptr && Chest.Get() != nullptr)
            _slotService->FillSlot(Chest->Id());
    }

    void ChestTest::RewardChestAccuired(const Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest& obj)
    {
        if (auto* panel = ChestSlots.Get())
            panel->AddChest(obj);
    }

    void ChestTest::GetRewardCount()
    {
        if (_rewardService == nullptr)
            return;
        // The count is thrown away; the call is made just to run the service's counting code.
        if (auto* definition = TestRankRewards(Chest.Get()))
            (void)_rewardService->GetRewardTypeCount(*definition);
    }

    void ChestTest::GetRewards()
    {
        auto* chest = Chest.Get();
        auto* definition = _rewardService != nullptr ? TestRankRewards(chest) : nullptr;
        // A definition is found only for a chest that is not null, so this one test also covers
        // the uses of chest below.
        if (definition == nullptr)
            return;
        auto acquired = Scripts::Events::RewardsAcquiredArgs::Create(
            _rewardService->GetRewards(*definition, {}), Scripts::Events::RewardSource::Chest, chest->Id(), "Test", "");
        // The arguments live on this stack frame, so a receiver may not keep the pointer after the
        // call. The rewards are announced before the chest is reported as opened.
        Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, &acquired);
        Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CHEST_OPENED, chest->Chest.get(),
                                Scripts::Events::ChestSource::None);
    }
} // namespace Korvel::Framework::MetaRewards
