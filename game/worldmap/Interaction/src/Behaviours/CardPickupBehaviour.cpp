/*
 * Gives the player the cards of a pile on the map. LoadFrom turns a map record into a card reward;
 * OnInteraction then announces the pick-up, waits, and announces the acquired cards. The two
 * messages are separate, so listeners hear of the picked object before the rewards.
 */
#include "game/Interaction/Behaviours/CardPickupBehaviour.h"

#include "engine/async/CancellationToken.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Interaction/CardPickableItemType.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickableItem.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Interaction/PickupResult.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Utils/TaskHelper.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void CardPickupBehaviour::LoadFrom(const PickupSettings& settings)
    {
        // The kind is stored even when it is not a card kind; in that case the rewards stay as
        // they were.
        m_PickableItemType = settings.Type;
        const auto* cards = dynamic_cast<const CardPickableItemType*>(settings.Type.get());
        if (cards == nullptr)
            return;
        // ResourceId 12 with Value 3 gives three of card 12; ResourceId 0 with Value 3 looks up
        // card 3.
        const int32_t cardId = settings.ResourceId > 0 ? settings.ResourceId : settings.Value;
        m_Rewards.CardRewards = {{cards->GetCard(cardId), settings.Value}};
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> CardPickupBehaviour::OnInteraction(IInteractable* interactable)
    {
        // The check also pings the remaining guards, so a refused player sees what blocks the
        // pile.
        if (IsGuarded())
            co_return InteractionResult::Empty(false);

        // Sums the copies over all rewards: counts of 2 and 3 make one picked item with count 5.
        int32_t count = 0;
        for (const Rewards::ConcreteCardReward& reward : m_Rewards.CardRewards)
            count += reward.Count;
        // Must outlive the Publish call below, because the args hold only its address.
        const PickableItem item(m_PickableItemType, count);
        Scripts::Events::ObjectPickupArgs picked;
        picked.WorldPosition = interactable != nullptr ? interactable->WorldPosition() : Engine::Vector3();
        picked.PickedItems.push_back(&item);
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::PICKUP_OBJECT, &picked);
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CardPickupBehaviour>().Info(
            "{} picked up", m_PickableItemType != nullptr ? m_PickableItemType->Name() : std::string());

        Engine::Task<> pause = Utils::TaskHelper::DelayUnScaled(AnnounceSeconds, Engine::CancellationToken{});
        co_await pause;
        const auto cards = m_Rewards.CreateConcreteCardRewards();
        auto acquired = Scripts::Events::RewardsAcquiredArgs::Create(
            Scripts::Events::RewardsAcquiredArgs::RewardList(cards.begin(), cards.end()),
            Scripts::Events::RewardSource::Battle, -1, SourceName, "");
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
        // This result type is what lets after-steps with the WasPicked condition run.
        co_return std::make_shared<PickupResult>();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
