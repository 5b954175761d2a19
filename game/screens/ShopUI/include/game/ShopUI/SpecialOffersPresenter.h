#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    class IPurchaser;
}
namespace Scripts::Runtime::Shop
{
    class IZelvanSpecialOffersAggregator;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Screens
{
    // The active offers of one offer list: it lists them, reports them shown and closed at its
    // placement, and buys the one the player taps.
    class SpecialOffersPresenter final : public Runtime::Boothstrap::IInitializableContext
    {
    public:
        using OfferPtr = std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>;
        using Predicate = std::function<bool(const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer&)>;

        static constexpr const char* UnknownPlacement = "Unknown";

        explicit SpecialOffersPresenter(Runtime::Shop::ZelvanSpecialOfferPanel* offersPanel);
        ~SpecialOffersPresenter() override;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Nothing while a purchase runs. An empty source keeps the last placement.
        void Show(const std::string& showSource, const Predicate& predicate = nullptr);
        // Reports the listed offers closed; nothing while a purchase runs.
        void Hide();
        void SpecialOfferClick(const void* sender, const OfferPtr& offer);

        bool PurchaseInProgress() const { return m_PurchaseInProgress; }

    private:
        struct Purchase
        {
            Korvel::Framework::Shop::IGameProduct* Product = nullptr;
            Engine::Delegate<void(const Korvel::Framework::Shop::GameProductEventArgs&)> Bought;
            Engine::Delegate<void(const Korvel::Framework::Shop::GameProductEventArgs&)> Failed;
        };

        std::string Placement() const;
        void Finish(Korvel::Framework::Shop::IGameProduct* product, const OfferPtr& offer, bool successful);
        void DropHandlers(Korvel::Framework::Shop::IGameProduct* product);

        Runtime::Shop::IZelvanSpecialOffersAggregator* m_OffersManager = nullptr;
        Engine::ObjectRef<Runtime::Shop::ZelvanSpecialOfferPanel> m_OffersPanel;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        std::string m_ShowSource;
        bool m_PurchaseInProgress = false;
        std::vector<Purchase> m_Purchases;
    };

    // Whether, at the last hide, the player left the shop or only opened one of the shop's own
    // popups above it: offers are reported once per visit, not around each popup.
    class ShopScreenVisibleResolver final
    {
    public:
        explicit ShopScreenVisibleResolver(Runtime::Screens::IScreenHolderLocator* screenHolderLocator);

        void OnScreenShow() {}
        void OnScreenHide();

        bool WasShopExited = true;

    private:
        Runtime::Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Screens
