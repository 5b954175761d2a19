#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/ShopUI/CrossPromoOfferPrefab.h"

#include <optional>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Scripts::Runtime::Analytics
{
    class IZelvanCrossPromoService;
}

namespace Scripts::UI::Shop
{
    // The shop's tile of the running cross-promotion: shown while the promoted app is not on the
    // device, its countdown refreshed, one impression recorded per showing of the shop, and its
    // clicks reported to the cross-promotion service. Without that service the tile stays hidden.
    class CrossPromoOfferPanel
        : public Engine::Behaviour<CrossPromoOfferPanel, Korvel::Framework::Screens::ScreenWidget>,
          public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CrossPromoOfferPanel, Korvel::Framework::Screens::ScreenWidget,
                             Runtime::Boothstrap::IInitializableContext);

        // Designer fields: the tile inside the widget, and the seconds between checks while a
        // promotion shows.
        Engine::ObjectRef<CrossPromoOfferPrefab> CrossPromoOffer;
        float m_UpdateInterval = 1;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Bound to the tile: the service's listeners act on the click.
        void OnPromoClick(const std::string& promoId);

    protected:
        void OnShow(bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void RefreshPromoItem();
        void ApplyActivePromo(const Runtime::Analytics::ZelvanCrossPromoItem& item);
        void HideTile();

        Engine::Transient<Runtime::Analytics::IZelvanCrossPromoService*> m_CrossPromoService{nullptr};
        Engine::Transient<Korvel::Framework::Core::ITimeService*> m_TimeService{nullptr};
        Engine::Transient<std::optional<Runtime::Analytics::ZelvanCrossPromoItem>> m_ActivePromo;
        // The frame clock at the last refresh that showed a promotion.
        Engine::Transient<float> m_TimeLastUpdate{0};
        // During the current showing of the shop.
        Engine::Transient<bool> m_ImpressionRecorded{false};
    };
} // namespace Scripts::UI::Shop
