/*
 * Opens a reward chest: the interaction swaps the graphic, gets rewards for a rank, waits the
 * opening time, adds competition points and publishes the outcome on two channels. Initialize has
 * to run first, because the rank, the rewards and the chest source come from the services it
 * stores. LoadProgress restores the opened look alone, for an object whose saved progress is no
 * longer active.
 */
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"

#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/IOverridableGraphic.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickupResult.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/MapDefinition.h"
#include "game/Utils/TaskHelper.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction::Behaviours
{
    using Korvel::Framework::Core::Messages;
    using Scripts::Events::ChestSource;

    namespace
    {
        // Follows the chest to its type and on to the opened graphic, and gives null as soon as
        // one link is missing. ShowOpened hands that null to SetGraphic as it is.
        std::shared_ptr<Engine::Render::Sprite> OpenedGraphicOf(const Rewards::ZelvanRewardChest* chest)
        {
            if (chest == nullptr || chest->Chest == nullptr)
                return nullptr;
            const auto* type = chest->Chest->Type.Get();
            if (type == nullptr || type->OpenedGraphic.Get() == nullptr)
                return nullptr;
            return type->OpenedGraphic->Sprite();
        }
    } // namespace

    void OpenChestBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_MapService = locator.Get<IInteractionMap>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_AdventureService = locator.Get<Adventure::IAdventureService>();
        m_CompetitionsService = locator.Get<Competitions::ICompetitionsService>();
    }

    void OpenChestBehaviour::LoadFrom(const ChestSettings& settings)
    {
        PickupChest = settings.Chest;
    }

    void OpenChestBehaviour::Setup(IInteractable* interactable)
    {
        // The cast gives null for a null object and for one whose graphic cannot be overridden;
        // both are left as they are.
        auto* graphic = dynamic_cast<IOverridableGraphic*>(interactable);
        if (m_OverrideGraphic && graphic != nullptr && PickupChest != nullptr && PickupChest->Chest != nullptr)
            graphic->SetGraphic(PickupChest->Chest->Graphic());
    }

    void OpenChestBehaviour::LoadProgress(IInteractableProgressData& progress, IInteractable& target)
    {
        // Only the look is restored here: no rewards are requested and no event goes out, so
        // loading a map does not pay for a chest again.
        if (!progress.Active() && m_OverrideGraphic)
            ShowOpened(&target);
    }

    void OpenChestBehaviour::ShowOpened(IInteractable* interactable) const
    {
        if (auto* graphic = dynamic_cast<IOverridableGraphic*>(interactable))
            graphic->SetGraphic(OpenedGraphicOf(PickupChest.get()));
    }

    // Chooses the rank passed to GetRewards. The arena and adventure sources throw when their
    // service is missing, while the map source falls back to rank 0 without a map service or a
    // current map. A source value with no case of its own is treated as the map rank.
    int32_t OpenChestBehaviour::RewardRank() const
    {
        switch (m_RewardRankSource)
        {
        case RankRewardSource::ArenaRank:
            if (m_BattleProgress == nullptr)
                throw std::logic_error(
                    "IBattleProgressService is not registered: the chest cannot read the arena rank.");
            return m_BattleProgress->MaxArenaReached();
        case RankRewardSource::AdventureRank:
            if (m_AdventureService == nullptr)
                throw std::logic_error(
                    "IAdventureService is not registered: the chest cannot read the adventure rank.");
            return m_AdventureService->GetAdventureRank();
        case RankRewardSource::MapRank:
        default:
        {
            const Map::MapDefinition* map = m_MapService != nullptr ? m_MapService->CurrentMapDefinition() : nullptr;
            return map != nullptr ? map->MapRank : 0;
        }
        }
    }

    ChestSource OpenChestBehaviour::GetChestSource() const
    {
        const Map::MapDefinition* map = m_MapService != nullptr ? m_MapService->CurrentMapDefinition() : nullptr;
        // With no current map the type becomes None, which ChestSourceOf answers with an
        // exception, so a chest source exists only while a map is set.
        return ChestSourceOf(map != nullptr ? map->MapType : Map::MapType::None);
    }

    ChestSource OpenChestBehaviour::ChestSourceOf(Map::MapType mapType)
    {
        switch (mapType)
        {
        case Map::MapType::None:
            throw std::logic_error("mapType should not be None.");
        case Map::MapType::Campaign:
        case Map::MapType::Dungeon:
            return ChestSource::Campaign;
        case Map::MapType::Event:
            return ChestSource::Events;
        case Map::MapType::Adventure:
            return ChestSource::Adventure;
        }
        // Reached only by a value that matches no case above, such as a number cast to the enum;
        // the message carries that number.
        throw std::invalid_argument("The value of argument 'mapType' (" +
                                    std::to_string(static_cast<int32_t>(mapType)) +
                                    ") is invalid for Enum type 'MapType'.");
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> OpenChestBehaviour::OnInteraction(IInteractable* interactable)
    {
        // The guard comes before the graphic changes, so a guarded chest keeps its look and gives
        // nothing.
        if (IsGuarded())
            co_return InteractionResult::Empty(false);
        if (m_OverrideGraphic)
            ShowOpened(interactable);
        // The rank is read and the rewards are fetched before the wait, so a rank that rises
        // during the opening does not change this chest's rewards.
        const int32_t rank = RewardRank();
        Scripts::Events::RewardsAcquiredArgs::RewardList rewards;
        if (m_RewardService != nullptr && PickupChest != nullptr)
            rewards = m_RewardService->GetRewards(*PickupChest, rank);
        else
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<OpenChestBehaviour>().Info(
                "No chest rolls yet: chest {} at rank {} gives nothing", PickupChest != nullptr ? PickupChest->Id() : 0,
                rank);
        Engine::Task<> opening = Utils::TaskHelper::DelayUnScaled(OpenSeconds);
        co_await opening;
        // Unlike the rank, the source is read after the wait, from the map that is current at that
        // moment.
        const ChestSource source = GetChestSource();
        const Rewards::ZelvanRewardChest::RewardChest* chest =
            PickupChest != nullptr ? PickupChest->Chest.get() : nullptr;
        // Points join the same list as the chest's own rewards and so travel in the same event. A
        // null answer adds nothing.
        if (m_CompetitionsService != nullptr)
            if (auto points = m_CompetitionsService->GetRewardForChestOpened(chest, source))
                rewards.push_back(std::move(points));
        Scripts::Events::RewardsAcquiredArgs args = Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards), Scripts::Events::RewardSource::Chest, PickupChest != nullptr ? PickupChest->Id() : 0,
            SourceName, "");
        // The event carries the address of a local, which is gone once this coroutine ends; a
        // listener that needs the rewards later must copy them.
        Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &args);
        // This goes out even when no chest is set, in which case the chest pointer is null.
        Messages::Publish(Events::ChannelId::CHEST_OPENED, const_cast<Rewards::ZelvanRewardChest::RewardChest*>(chest),
                          source);
        co_return std::make_shared<PickupResult>();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
