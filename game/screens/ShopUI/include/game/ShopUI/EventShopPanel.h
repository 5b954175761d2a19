/*
 * Shows the shops of running timed events as groups of widgets inside one screen widget.
 * SetupEventShop takes the offer sources and the shop settings, and the groups in use are then
 * known by their index in the serialized array. Clicks on cards, chests and exchanges reach the
 * panel's listeners, while the purchase flows themselves are tasks that span the item popup. The
 * services are borrowed through plain pointers that are null until set, so Initialize comes before
 * any setup or purchase.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Screens/ScreenWidget.h"
#include "framework/Shop/Views/ProductViews.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"
#include "game/ShopUI/CardPurchaseSlot.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/ShopUI/ShopVideoRewardPrefab.h"
#include "game/ShopUI/SpecialOffersPresenter.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
}

namespace Scripts::UI::ShopScreen
{
    // The widgets of one event shop: the event currency, the card offers row, the chests and
    // the currency exchanges.
    class EventShopPanelsSetup
    {
    public:
        // Borrowed, not owned: null until a service is handed over, and it has to outlive the
        // group's use of it.
        Runtime::Shop::IShopCardOffersService* CardOfferService = nullptr;
        Engine::ObjectRef<Runtime::Screens::CurrencyDisplay> CurrencyDisplay;
        Engine::ObjectRef<Shop::CardPurchaseSlotPanel> CardOffersPanel;
        Engine::ObjectRef<Korvel::Framework::Shop::Views::InGameChestProductPanel> ChestProducts;
        Engine::ObjectRef<Korvel::Framework::Shop::Views::InGameExchangeProductPanel> InGameProducts;

        void Initialize(const Runtime::TimedEvents::TimedEventShopSetting& shopSettings,
                        Runtime::Shop::IShopCardOffersService* cardOffersService);
        void Deactivate();
        void RefreshCardOffersUI();
        // The leading caller argument gives this the sender-first shape of an event listener.
        void Refresh(const void* caller, int slots);
        // This class declares no destructor, so a group does not detach itself when it goes away.
        // Pair this with DisableListeners while the group is still at the same address.
        void EnableListeners();
        void DisableListeners();
        void OnUpdate();
        void OnCurrencyChanged(Korvel::Framework::Currencies::CurrencyChange* change, Engine::Vector3 fromPosition);

        // Returns a copy, so changing the result does not alter the settings this group works
        // with.
        Runtime::TimedEvents::TimedEventShopSetting EventShop() const { return m_EventShop; }

    private:
        Runtime::TimedEvents::TimedEventShopSetting m_EventShop;
    };

    // The shops of the running timed events side by side, one widget group each, with the
    // events' own special offers.
    class EventShopPanel : public Engine::Behaviour<EventShopPanel, Korvel::Framework::Screens::ScreenWidget>,
                           public Runtime::Boothstrap::IInitializableContext
    {
    public:
        // Names the context interface as well as the widget, because Behaviour's own template
        // arguments mention only the widget.
        ENGINE_DECLARE_BASES(EventShopPanel, Korvel::Framework::Screens::ScreenWidget,
                             Runtime::Boothstrap::IInitializableContext);

        static constexpr const char* Placement = "EventShop";
        static constexpr const char* VideoSource = "shop_";
        static constexpr const char* CardCheckSource = "Event_shop_card_buy";

        // The member has the same name as its type, so inside this class the type must be written
        // with its namespace.
        std::vector<ShopScreen::EventShopPanelsSetup> EventShopPanelsSetup;
        Engine::ObjectRef<Runtime::Shop::ZelvanSpecialOfferPanel> SpecialOffers;
        Engine::ObjectRef<Shop::ShopVideoRewardPrefab> VideoRewardPrefab;

        // Has to be spelled out: the copy constructor declared next suppresses the implicit
        // default constructor.
        EventShopPanel() = default;
        // Declaring this also means there is no implicit move constructor, so moving a panel
        // copies it.
        EventShopPanel(const EventShopPanel& other);
        ~EventShopPanel() override;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Both lists come by value, so later changes to the caller's vectors do not reach the
        // panel.
        void SetupEventShop(
            std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>> offerSources,
            std::vector<Runtime::TimedEvents::TimedEventShopSetting> eventShops);
        void Show();
        void Hide();
        void Shown();
        void Hidden();
        void Refresh();
        bool IsEventOffer(const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer) const;

        // For example, {0, 2} means that the first and third groups are in use and the second is
        // not. The reference is to the panel's own list, so do not keep it across another setup.
        const std::vector<size_t>& ActiveShops() const { return *m_ActiveShops; }
        const std::vector<Engine::ObjectRef<Shop::ShopVideoRewardPrefab>>& VideoRewards() const
        {
            return *m_VideoRewards;
        }

        // The purchase flows; each finishes once the item popup is hidden.
        Engine::Task<> CardOfferClick(Shop::CardPurchaseSlotPanel* panel, Shop::CardPurchaseSlot* slot);
        // The product stays a plain pointer throughout the wait for the popup, so it must still
        // exist when the popup is hidden.
        Engine::Task<> ExchangeClick(Korvel::Framework::Shop::InGameExchangeProduct* product);
        Engine::Task<> ChestClick(Korvel::Framework::Shop::InGameChestProduct* product);
        // Whether the player could pay; a paid product whose grant fails gets its price back.
        bool TryToPurchase(Korvel::Framework::Shop::InGameProduct& product);

    protected:
        void Update() override;

    private:
        // These void methods have the listener shape that events need, while the public tasks can
        // be awaited to the end of a purchase.
        void OnCardOfferClick(Shop::CardPurchaseSlotPanel* panel, Shop::CardPurchaseSlot* slot);
        void OnChestClick(const void* sender, Korvel::Framework::Shop::InGameChestProduct* product);
        void OnChestBought(const void* sender, Korvel::Framework::Shop::InGameChestProduct* product);
        void OnExchangeClick(const void* sender, Korvel::Framework::Shop::InGameExchangeProduct* product);
        // The popup data is taken by value because a coroutine can outlive the caller's arguments,
        // and a reference could dangle after the first suspension.
        Engine::Task<> BuyAfterPopup(Korvel::Framework::Shop::InGameProduct* product,
                                     Shop::ShopItemDetailScreenData data);
        void Subscribe(bool add);
        void DestroyVideoRewards();
        // The pointers lead into EventShopPanelsSetup and dangle once that vector reallocates, so
        // ask again rather than store them.
        std::vector<ShopScreen::EventShopPanelsSetup*> SetupsInUse();

        Runtime::Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Runtime::Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Runtime::Rewards::TimedRewards::IVideoRewardsService* m_VideoRewardsService = nullptr;
        Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        // Shared ownership keeps each source alive for as long as the panel lists it.
        Engine::Transient<std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>>>
            m_OfferSources;
        Engine::Transient<std::vector<Runtime::TimedEvents::TimedEventShopSetting>> m_EventShops;
        // Indexes into EventShopPanelsSetup, in array order.
        Engine::Transient<std::vector<size_t>> m_ActiveShops;
        Engine::Transient<std::vector<Engine::ObjectRef<Shop::ShopVideoRewardPrefab>>> m_VideoRewards;
        Engine::Transient<std::unique_ptr<Screens::SpecialOffersPresenter>> m_SpecialOffersPresenter;
        Engine::Transient<std::unique_ptr<Screens::ShopScreenVisibleResolver>> m_ShopVisibleResolver;
        bool m_Initialized = false;
    };
} // namespace Scripts::UI::ShopScreen
