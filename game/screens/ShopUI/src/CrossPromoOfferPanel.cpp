/*
 * Keeps the shop's cross-promotion tile in step with the promo that the service currently reports.
 * OnShow and the timed OnUpdate both go through RefreshPromoItem, which asks the service and then
 * either sets up the tile or hides it. Clicks come back from the tile through a callback and are
 * recorded with the service. Showing, refreshing and hiding share a flag that limits impressions
 * to one per showing.
 */
#include "game/ShopUI/CrossPromoOfferPanel.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/ITimeService.h"
#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::UI::Shop
{
    using Runtime::Analytics::CrossPromoPlacement;
    using Runtime::Analytics::ZelvanCrossPromoItem;

    void CrossPromoOfferPanel::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_CrossPromoService = locator.Get<Runtime::Analytics::IZelvanCrossPromoService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
    }

    void CrossPromoOfferPanel::OnShow(bool isOnTop)
    {
        ScreenWidget::OnShow(isOnTop);
        RefreshPromoItem();
    }

    void CrossPromoOfferPanel::OnUpdate(float time, bool isTopScreen)
    {
        ScreenWidget::OnUpdate(time, isTopScreen);
        Korvel::Framework::Core::ITimeService* clock = *m_TimeService;
        // The clock is compared with the time the promo was last applied, so the service is not
        // queried on every update while a promo is up.
        if (clock == nullptr || clock->Time() - *m_TimeLastUpdate < m_UpdateInterval)
            return;
        RefreshPromoItem();
        CrossPromoOfferPrefab* tile = CrossPromoOffer.Get();
        // m_ActivePromo also holds a promo whose app is already installed, with the tile hidden,
        // so the tile's own state is tested too.
        if (tile != nullptr && tile->Owner()->ActiveInHierarchy() && m_ActivePromo->has_value())
            tile->UpdateTime(clock->UtcNow());
    }

    void CrossPromoOfferPanel::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenWidget::OnHide(stayOnStack, isOnTop);
        // The next showing of the shop counts as a new impression.
        m_ImpressionRecorded = false;
    }

    void CrossPromoOfferPanel::OnPromoClick(const std::string& promoId)
    {
        if (Runtime::Analytics::IZelvanCrossPromoService* service = *m_CrossPromoService)
            service->RecordImpressionClick(promoId);
    }

    void CrossPromoOfferPanel::RefreshPromoItem()
    {
        Runtime::Analytics::IZelvanCrossPromoService* service = *m_CrossPromoService;
        Korvel::Framework::Core::ITimeService* clock = *m_TimeService;
        ZelvanCrossPromoItem item;
        const bool running = service != nullptr && service->TryGetActivePromoItem(item);
        m_ActivePromo = running ? std::optional<ZelvanCrossPromoItem>(item) : std::nullopt;
        // A promo for an app the player already has is not shown.
        if (running && clock != nullptr && !service->IsApplicationInstalled(item.TargetAppId))
        {
            ApplyActivePromo(item);
            m_TimeLastUpdate = clock->Time();
        }
        else
        {
            HideTile();
        }
    }

    // Both services must be non-null here; RefreshPromoItem checks them before it calls.
    void CrossPromoOfferPanel::ApplyActivePromo(const ZelvanCrossPromoItem& item)
    {
        if (CrossPromoOfferPrefab* tile = CrossPromoOffer.Get())
        {
            // The tile may hear a click after the panel is gone.
            Engine::ObjectRef<CrossPromoOfferPanel> self(this);
            tile->Setup(item,
                        [self](const std::string& id)
                        {
                            if (CrossPromoOfferPanel* panel = self.Get())
                                panel->OnPromoClick(id);
                        });
            tile->Owner()->SetActive(true);
            tile->UpdateTime((*m_TimeService)->UtcNow());
        }
        // Refreshes repeat while the shop stays open, so without this flag each would count as an
        // impression.
        if (!*m_ImpressionRecorded)
        {
            (*m_CrossPromoService)->RecordImpression(item.Id, CrossPromoPlacement::ShopScreen);
            m_ImpressionRecorded = true;
        }
    }

    void CrossPromoOfferPanel::HideTile()
    {
        if (CrossPromoOfferPrefab* tile = CrossPromoOffer.Get())
            tile->Owner()->SetActive(false);
    }
} // namespace Scripts::UI::Shop
