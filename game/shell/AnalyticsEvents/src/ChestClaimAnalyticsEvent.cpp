/*
 * Sends one analytics event for each acquired reward message whose source is a chest. The
 * message's source id leads to the chest definition, the battle progress service gives the highest
 * arena, and the map service adds the scene name for chests found on a map. The rewards are joined
 * into one text that is then spread over two parameters.
 */
#include "game/AnalyticsEvents/ChestClaimAnalyticsEvent.h"

#include "engine/text/Utf16.h"
#include "framework/Core/IContext.h"
#include "framework/MetaRewards/Amounts/RewardAmount.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Settings/MapDefinition.h"

#include <stdexcept>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsEvent;
    using Events::ChannelId;

    namespace
    {
        std::string RewardText(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
        {
            // Amounts of this class describe themselves through ToString. Other implementations of
            // the interface are reduced to their bare number, so 25 is sent as "25" with no hint
            // of its kind.
            if (const auto* amount =
                    dynamic_cast<const Korvel::Framework::MetaRewards::Amounts::RewardAmount*>(&reward))
                return amount->ToString();
            return std::to_string(reward.Amount());
        }
    } // namespace

    void ChestClaimAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Chests = locator.Get<Rewards::IRewardChestDefinitions>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_Messages.Add(ChannelId::REWARDS_ACQUIRED, {this, &ChestClaimAnalyticsEvent::OnRewardsAcquired});
    }

    void ChestClaimAnalyticsEvent::OnRewardsAcquired(Scripts::Events::RewardsAcquiredArgs* args)
    {
        if (args == nullptr || args->Source != Scripts::Events::RewardSource::Chest)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                const Rewards::ZelvanRewardChestReference* chest =
                    m_Chests != nullptr ? m_Chests->GetZelvanChest(args->SourceId) : nullptr;
                // A missing definitions service ends here too, since it leaves the pointer null
                // just as an unknown id does.
                if (chest == nullptr)
                    throw std::invalid_argument("No chest has the id " + std::to_string(args->SourceId) + ".");
                // Progress is required for arena_id, whereas the map service may be absent and
                // then merely costs the event its map_name.
                if (m_BattleProgress == nullptr)
                    throw std::logic_error("There is no battle progress service.");
                analyticsEvent.AddParam("chest_type", chest->RewardTypeName());
                analyticsEvent.AddParam("place", args->SourceName);
                analyticsEvent.AddParam("arena_id", m_BattleProgress->MaxArenaReached());
                const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
                // For other places the parameter is left out altogether, not sent empty.
                if (map != nullptr && map->Definition() != nullptr && args->SourceName == "Map_Chest")
                    analyticsEvent.AddParam("map_name", map->Definition()->SceneName);
                std::string rewards;
                for (size_t i = 0; i < args->Rewards.size(); ++i)
                {
                    if (args->Rewards[i] == nullptr)
                        throw std::invalid_argument("A chest reward is missing.");
                    // The separator follows the index and not the text so far, so positions stay
                    // countable even if a reward's text is empty. Texts A, B and C give "A;B;C".
                    rewards += (i == 0 ? "" : ";") + RewardText(*args->Rewards[i]);
                }
                // A chest without rewards sends both texts empty.
                const int32_t length = Engine::Text::Utf16::Length(rewards);
                // Length and cut are counted in UTF-16 units, not in bytes of the string. A text
                // of 100 units goes whole into reward and leaves reward2 empty; one of 130 is
                // split into 100 and 30. The second part has no limit here, so 250 units give 100
                // and 150.
                analyticsEvent.AddParam("reward",
                                        length > 100 ? Engine::Text::Utf16::Substring(rewards, 0, 100) : rewards);
                analyticsEvent.AddParam("reward2", length > 100 ? Engine::Text::Utf16::Substring(rewards, 100) : "");
            });
    }
} // namespace Scripts::Runtime::AnalyticsEvents
