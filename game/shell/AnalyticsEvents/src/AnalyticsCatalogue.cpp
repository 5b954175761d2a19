/*
 * Supplies the values that describe the player's current state for analytics, and builds the full
 * list of game events. AnalyticsDefaultParams collects its services once in Initialize and asks
 * them afresh on every call, so the values follow the game; a service that is null yields a
 * neutral default instead of an error. AnalyticsCatalogue creates the events, passes them the
 * provider and repository as plain pointers and hands ownership to the caller. The order of
 * creation matters for the purchase and special offer events, which are linked.
 */
#include "game/AnalyticsEvents/AnalyticsCatalogue.h"

#include "game/Adventure/AdventureAnalyticsEvents.h"
#include "game/AnalyticsEvents/AdAndPromotionAnalyticsEvents.h"
#include "game/AnalyticsEvents/BattleAnalyticsEvents.h"
#include "game/AnalyticsEvents/CardAnalyticsEvents.h"
#include "game/AnalyticsEvents/ChestClaimAnalyticsEvent.h"
#include "game/AnalyticsEvents/EconomyAnalyticsEvents.h"
#include "game/AnalyticsEvents/ProgressionAnalyticsEvents.h"
#include "game/AnalyticsEvents/PurchaseAnalyticsEvent.h"
#include "game/AnalyticsEvents/RunAnalyticsHandlers.h"
#include "game/AnalyticsEvents/SessionAnalyticsEvents.h"
#include "game/AnalyticsEvents/ShopAnalyticsEvents.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/Leaderboard/PlayerLeaderboardScore.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Player/GameSession.h"
#include "game/Player/IGameSessionService.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/PurchaseTier/PurchaseTierService.h"
#include "game/RemoteConfig/RemoteConfiguration.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Settings/MapDefinition.h"

#include <array>

namespace Scripts::Runtime::AnalyticsEvents
{
    namespace
    {
        // Turns the league into its name by using the enum value as an index: 4 gives "Gold". A
        // value outside the table becomes its number as text, so 9 gives "9".
        std::string LeagueName(Leaderboard::LeaderboardLeague league)
        {
            // The position in this array is the league's numeric value, so the order must follow
            // the enum, and a new league needs its name at the matching place.
            static const std::array<const char*, 8> names{"NotSpecified", "Starting", "Bronze",  "Silver",
                                                          "Gold",         "Platinum", "Diamond", "Final"};
            // The cast to an unsigned type turns a negative value into a very large index, so the
            // single upper bound check covers both ends.
            const auto index = static_cast<size_t>(league);
            return index < names.size() ? names[index] : std::to_string(static_cast<int32_t>(league));
        }
    } // namespace

    // Must run before the getters can report real values. The pointers are not owned, and every
    // getter checks the ones it uses, so a missing service affects only its own values.
    void AnalyticsDefaultParams::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_LeaderBoard = locator.Get<PlayerSetup::IPlayerLeaderBoardService>();
        m_GameSession = locator.Get<Player::IGameSessionService>();
        m_Player = locator.Get<Player::IPlayerDetails>();
        m_PurchaseTier = locator.Get<Services::PurchaseTier::IPurchaseTierService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_FirebaseDb = locator.Get<Firebase::IFirebaseDBService>();
        m_RemoteConfig = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
    }

    // No board gives no value at all. A board without a player entry still reports its league,
    // with rank -1 to mark the missing position.
    std::optional<Analytics::IAnalyticsDefaultParamsSource::Leaderboard> AnalyticsDefaultParams::CurrentLeaderboard()
    {
        // The type is spelled out from the global namespace because plain Leaderboard inside this
        // class means the nested result struct, which is built in the return below.
        const ::Scripts::Runtime::Leaderboard::PlayerLeaderboard* board =
            m_LeaderBoard != nullptr ? m_LeaderBoard->LeaderBoard() : nullptr;
        if (board == nullptr)
            return std::nullopt;
        return Leaderboard{board->Player != nullptr ? board->Player->Rank() : -1, LeagueName(board->League)};
    }

    // Reads the number from the current session on each call, and gives 0 without a session
    // service.
    int32_t AnalyticsDefaultParams::SessionCounter()
    {
        return m_GameSession != nullptr ? m_GameSession->Session().SessionNumber : 0;
    }

    // The trophy rating is the player's score; 0 is reported when there are no player details.
    int32_t AnalyticsDefaultParams::TrophyRating()
    {
        return m_Player != nullptr ? m_Player->Score() : 0;
    }

    // The arena is identified by the player's current arena rank, not by a separate id.
    int32_t AnalyticsDefaultParams::ArenaId()
    {
        return m_Player != nullptr ? m_Player->CurrentArenaRank() : 0;
    }

    // The tier and its points come from the same service, so both fall back to 0 together.
    int32_t AnalyticsDefaultParams::PurchasePriceTier()
    {
        return m_PurchaseTier != nullptr ? m_PurchaseTier->GetPurchaseTier() : 0;
    }

    int32_t AnalyticsDefaultParams::PurchasePriceTierPoints()
    {
        return m_PurchaseTier != nullptr ? m_PurchaseTier->GetPoints() : 0;
    }

    // Gives the scene name of the current map. No value is returned when there is no map service,
    // no current map or a map without a definition.
    std::optional<std::string> AnalyticsDefaultParams::CurrentMapName()
    {
        const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
        if (map == nullptr || map->Definition() == nullptr)
            return std::nullopt;
        return map->Definition()->SceneName;
    }

    // Returns an empty string, not a missing value, when there is no database service.
    std::string AnalyticsDefaultParams::DataId()
    {
        return m_FirebaseDb != nullptr ? m_FirebaseDb->DataId() : std::string();
    }

    // The configuration can be null even when its service exists, so both steps are checked before
    // the group is read; either gap gives group 0.
    int32_t AnalyticsDefaultParams::TestingGroup()
    {
        const RemoteConfig::RemoteConfiguration* config =
            m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        return config != nullptr ? config->TestingGroup : 0;
    }

    // Builds every event once and returns them in a fixed order. The events receive raw pointers
    // to the provider and repository, so both must outlive the returned vector.
    std::vector<std::unique_ptr<Analytics::GameAnalyticsEvent>> AnalyticsCatalogue::CreateEvents(
        Analytics::IAnalyticsEventProvider& provider, Analytics::IAnalyticsRepository& repository)
    {
        std::vector<std::unique_ptr<Analytics::GameAnalyticsEvent>> events;
        // Made first: the purchase event asks it where a purchase came from, and hears each
        // purchase before it closes the impression.
        auto specialOffers = std::make_unique<SpecialOfferAnalyticsEvent>(
            &provider, &repository, SpecialOfferAnalyticsEvent::ParamDefinitions{});
        // Takes a raw pointer to the special offer event, which this function still owns at this
        // point. The pointer stays good after the later move, because moving a unique_ptr does not
        // move the object it holds.
        events.push_back(std::make_unique<InAppPurchaseAnalyticsEvent>(
            &provider, specialOffers.get(), "real_payment", InAppPurchaseAnalyticsEvent::ParamDefinitions{}));
        events.push_back(std::make_unique<ArenaUnlockAnalyticEvent>(&provider, &repository, "arena_unlock"));
        events.push_back(std::make_unique<BuyShopCardOfferAnalyticsEvent>(&provider, "buy_game_item"));
        events.push_back(std::make_unique<BuyInGameChestAnalyticsEvent>(&provider, "buy_chest"));
        events.push_back(std::make_unique<SpeedUpUnlockChestAnalyticsEvent>(&provider, "buy_speed_up"));
        events.push_back(std::make_unique<ChestClaimAnalyticsEvent>(&provider, "chest_claim"));
        events.push_back(std::make_unique<MapPlayAnalyticsEvent>(&provider, "map_left"));
        events.push_back(std::make_unique<MapUnlockAnalyticsEvent>(&provider, &repository, "map_unlock"));
        events.push_back(std::make_unique<QuestCompletedAnalyticsEvent>(&provider, "quest_completed"));
        events.push_back(std::make_unique<TutorialStepCompletedAnalyticsEvent>(&provider, "tutorial_step"));
        events.push_back(std::make_unique<MapVipGateUnlockAnalyticsEvent>(&provider, "vip_unlock"));
        events.push_back(std::make_unique<MapPremiumGateUnlockAnalyticsEvent>(&provider, "premium_unlock"));
        // Start and end are separate objects for arena and map battles. All four listen to combat
        // messages and filter by battle source, so each reports only its own kind.
        events.push_back(std::make_unique<ArenaBattleStartAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<ArenaBattleEndAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<MapBattleStartAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<MapBattleEndAnalyticsEvent>(&provider));
        // These two handlers take the repository before the provider, the reverse of the other
        // constructors that take both.
        events.push_back(std::make_unique<DungeonAnalyticsEventsHandler>(&repository, &provider));
        events.push_back(std::make_unique<TimedEventsAnalyticsHandler>(&repository, &provider));
        events.push_back(std::make_unique<HealArmyForCurrencyEvent>(&provider, "heal_army_spent"));
        events.push_back(std::make_unique<MerchantPurchaseEvent>(&provider, "merchant_purchase"));
        events.push_back(std::make_unique<InteractionEvent>(&provider, "tap_object"));
        events.push_back(std::make_unique<CurrencyBalanceBasicAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<CurrencyBalanceOtherAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<UnitUnlockAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<UnitPromoteAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<UnitGainedAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<UnitLevelUpAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<HeroLevelUpAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<HeroAbilityLevelUpAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<HeroRankUpAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<ResourceGainedAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<ResourceSpentAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<CurrencyBoughtEvent>(&provider, "buy_currency"));
        events.push_back(std::make_unique<VideoWatchedEvent>(&provider, "video_watched"));
        events.push_back(std::make_unique<ProgressResetEvent>(&provider, "progress_reset"));
        events.push_back(std::make_unique<CompetitionsShopPurchaseEvent>(&provider, "competition_shop_purchase"));
        // The adventure events have no short constructor in use here, so an empty definition list
        // of their own type is passed explicitly.
        events.push_back(std::make_unique<Adventure::AdventureGeneratedEvent>(
            &provider, "adventure_generated", Adventure::AdventureGeneratedEvent::ParamDefinitions{}));
        events.push_back(std::make_unique<Adventure::PerksRerolledEvent>(
            &provider, "perk_reroll", Adventure::PerksRerolledEvent::ParamDefinitions{}));
        events.push_back(std::make_unique<Adventure::AdventureShopItemPurchasedEvent>(
            &provider, "adventure_shop_purchase", Adventure::AdventureShopItemPurchasedEvent::ParamDefinitions{}));
        events.push_back(std::make_unique<Adventure::AdventureHeroUnlockEvent>(
            &provider, "hero_unlock", Adventure::AdventureHeroUnlockEvent::ParamDefinitions{}));
        // One empty list shared by the events below whose constructors need a definitions
        // argument; they start with no extra parameters from here.
        const GameAnalyticsEventBase::ParamDefinitions none;
        // Gets the repository because it stores its counts between runs. Its name is camel case,
        // while the other names passed in this function use underscores.
        events.push_back(std::make_unique<AdImpressionAnalyticsEvent>(&provider, &repository, "adImpression", none));
        events.push_back(std::make_unique<SignInServiceAnalyticsEvent>(&provider, none));
        events.push_back(std::make_unique<KorvIdChangeAnalyticsEvent>(&provider, none));
        events.push_back(std::make_unique<ShopOpenAnalyticsEvent>(&provider, "shop_open"));
        // Ownership moves into the vector only now, well after the purchase event was added, which
        // keeps the purchase event ahead of it. The local pointer is null from here on.
        events.push_back(std::move(specialOffers));
        events.push_back(std::make_unique<AudioSettingsChangedEvent>(&provider, "audio_changed", none));
        events.push_back(std::make_unique<ChangeLanguageAnalyticsEvent>(&provider));
        events.push_back(std::make_unique<SessionInfoAnalyticsEvent>(&provider, none));
        // Three separate objects, each with its own copy of the promotion item, so a click or a
        // claim does not overwrite what the impression event holds.
        events.push_back(std::make_unique<CrossPromoImpressionAnalyticsEvent>(&provider, none));
        events.push_back(std::make_unique<CrossPromoResultAnalyticsEvent>(&provider, none));
        events.push_back(std::make_unique<CrossPromoRewardAnalyticsEvent>(&provider, none));
        return events;
    }
} // namespace Scripts::Runtime::AnalyticsEvents
