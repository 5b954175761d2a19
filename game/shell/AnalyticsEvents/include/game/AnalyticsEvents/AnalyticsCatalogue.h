/*
 * Supplies the game's side of the analytics interfaces: one class answers the player parameters
 * that events share, the other builds the event kinds. The parameter source keeps borrowed service
 * pointers and reads through them when asked, so its answers follow the game's current state. The
 * factory hands over ownership of a list whose order matters.
 */
#pragma once

#include "game/Analytics/AnalyticsService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime
{
    namespace Firebase
    {
        class IFirebaseDBService;
    }
    namespace Map
    {
        class IMapService;
    }
    namespace Player
    {
        class IGameSessionService;
        class IPlayerDetails;
    } // namespace Player
    namespace PlayerSetup
    {
        class IPlayerLeaderBoardService;
    }
    namespace RemoteConfig
    {
        class IZelvanRemoteConfigService;
    }
    namespace Services::PurchaseTier
    {
        class IPurchaseTierService;
    }
} // namespace Scripts::Runtime

namespace Scripts::Runtime::AnalyticsEvents
{
    // The shared player parameters, read from the game's services when an event asks; a missing
    // service gives the parameter's fallback or 0.
    class AnalyticsDefaultParams final : public Analytics::IAnalyticsDefaultParamsSource,
                                         public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(AnalyticsDefaultParams, Analytics::IAnalyticsDefaultParamsSource,
                             Boothstrap::IInitializableContext);

        // Receives the game context, the one way in for the service pointers below; until then
        // they are null and the getters have only their fallbacks.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Leaves the pointers set, so the services must outlive the last event that asks for a
        // parameter.
        void DeInitialize() override {}

        std::optional<Leaderboard> CurrentLeaderboard() override;
        int32_t SessionCounter() override;
        int32_t TrophyRating() override;
        int32_t ArenaId() override;
        int32_t PurchasePriceTier() override;
        int32_t PurchasePriceTierPoints() override;
        // An empty optional means that no map name is known, which a caller can tell apart from an
        // empty name.
        std::optional<std::string> CurrentMapName() override;
        std::string DataId() override;
        int32_t TestingGroup() override;

    private:
        // Borrowed, as are the pointers below: nothing here deletes them.
        PlayerSetup::IPlayerLeaderBoardService* m_LeaderBoard = nullptr;
        Player::IGameSessionService* m_GameSession = nullptr;
        Player::IPlayerDetails* m_Player = nullptr;
        Services::PurchaseTier::IPurchaseTierService* m_PurchaseTier = nullptr;
        Map::IMapService* m_MapService = nullptr;
        Firebase::IFirebaseDBService* m_FirebaseDb = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
    };

    // The event kinds the analytics service runs, in the order of initialization, start and
    // deinitialization.
    class AnalyticsCatalogue final : public Analytics::IAnalyticsCatalogueFactory
    {
    public:
        ENGINE_DECLARE_BASES(AnalyticsCatalogue, Analytics::IAnalyticsCatalogueFactory);

        // The caller owns the returned events. The kinds are constructed with the provider as a
        // raw pointer, so destroy them before it.
        std::vector<std::unique_ptr<Analytics::GameAnalyticsEvent>> CreateEvents(
            Analytics::IAnalyticsEventProvider& provider, Analytics::IAnalyticsRepository& repository) override;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
