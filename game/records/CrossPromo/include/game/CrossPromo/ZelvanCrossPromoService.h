#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IStarteable.h"
#include "framework/CrossPromo/CrossPromoServiceBase.h"
#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CrossPromo/ZelvanCrossPromoPersistence.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Shop
{
    class IZelvanShopDataService;
}

namespace Scripts::Runtime::CrossPromo
{
    // The game's promotions: the remote configuration's entries joined with the saved state at
    // start, in priority order. A promotion is active until its install reward is claimed, or
    // until it expires (its duration after the first counted impression), and only for players
    // whose payer state matches it. Each record saves when it changes something and raises its
    // event.
    class ZelvanCrossPromoService final
        : public Korvel::Framework::CrossPromo::CrossPromoServiceBase<Analytics::ZelvanCrossPromoItem>,
          public Analytics::IZelvanCrossPromoService,
          public Boothstrap::IInitializableContext,
          public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanCrossPromoService, Analytics::IZelvanCrossPromoService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        // How long the first query that finds a promotion active waits for its picture.
        static constexpr double PictureTimeoutSeconds = 8.0;

        explicit ZelvanCrossPromoService(
            std::unique_ptr<Korvel::Framework::CrossPromo::ICrossPromoInstallDetector> detector);
        ~ZelvanCrossPromoService() override;

        // std::invalid_argument without a persistence manager. Without the clock, the remote
        // configuration or the shop's data at the start, a warning and no promotions.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void OnStart() override;
        void DeInitialize() override;

        bool TryGetActivePromoItem(Analytics::ZelvanCrossPromoItem& item) override;
        bool IsApplicationInstalled(const std::string& appId) override;
        void RecordImpression(const std::string& promoItemId, Analytics::CrossPromoPlacement placement) override;
        void RecordImpressionClick(const std::string& promoItemId) override;
        void RecordImpressionClose(const std::string& promoItemId) override;
        void RecordInstallationClaimed(const std::string& promoItemId) override;

    protected:
        bool IsItemActive(const Analytics::ZelvanCrossPromoItem& item) const override;
        void OnActiveItemSelected(Analytics::ZelvanCrossPromoItem& activePromoItem) override;

    private:
        void Save();
        // The item as the events and the callers see it, its picture's state filled in.
        static Analytics::ZelvanCrossPromoItem Snapshot(const Analytics::ZelvanCrossPromoItem& item);

        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfigService = nullptr;
        Shop::IZelvanShopDataService* m_ZelvanShopDataService = nullptr;
        std::unique_ptr<ZelvanCrossPromoPersistence> m_ZelvanPromoPersistence;
        Engine::CancellationTokenSource m_Cts;
    };
} // namespace Scripts::Runtime::CrossPromo
