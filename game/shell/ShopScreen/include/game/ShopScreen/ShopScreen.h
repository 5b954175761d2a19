#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/Shop/Views/ProductViews.h"
#include "game/BattleHub/Navigation/INavigationScreenView.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Conditions/ConditionInstances.h"
#include "game/Rewards/TimedRewards/VideoRewardDefinition.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"
#include "game/ShopUI/CardPurchaseSlot.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/ShopUI/ShopVideoRewardPrefab.h"
#include "game/ShopUI/SpecialOffersPresenter.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
    class IZelvanSpecialOffersAggregator;
} // namespace Scripts::Runtime::Shop
namespace Scripts::Runtime::Timers
{
    class ITimer;
}
namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
}
namespace Korvel::Framework::Shop
{
    class IPurchaser;
}

namespace Scripts::UI::Shop
{
    // Where the shop scrolls for a currency: a fixed position (1 top, 0 bottom), or the top of
    // the currency's section while that section is shown.
    struct CurrencyScrollPosition
    {
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        float ScrollValue = 0;
        Engine::ObjectRef<Engine::UI::LayoutRect> Section;
    };

    // The tile that opens an offerwall; covered while that offerwall is not ready.
    class OfferwallRewardPrefab : public Engine::Behaviour<OfferwallRewardPrefab>
    {
    public:
        Runtime::OfferwallType OfferwallType = Runtime::OfferwallType::IronSource;
        Engine::ObjectRef<Engine::SceneObject> LockedObject;
        Engine::Transient<std::function<void()>> OnRewardAction;

        void Refresh(bool enabled);
        // Bound to the tile's button.
        void Click();
    };
} // namespace Scripts::UI::Shop

namespace Scripts::Runtime::Shop
{
    // A currency exchange panel of the shop, with an optional video tile in it.
    struct InGameProductsPanel
    {
        Engine::ObjectRef<Korvel::Framework::Shop::Views::InGameExchangeProductPanel> Panel;
        bool HasRewardedVideo = false;
        Engine::AssetLink<Rewards::TimedRewards::VideoRewardDefinition> RewardDefinition;
    };

    // A chest panel of the shop, with an optional video tile in it.
    struct InGameChestsPanel
    {
        Engine::ObjectRef<Korvel::Framework::Shop::Views::InGameChestProductPanel> Panel;
        bool HasRewardedVideo = false;
        Engine::AssetLink<Rewards::TimedRewards::VideoRewardDefinition> RewardDefinition;
    };

    // A store products panel of the shop, with an optional video tile in it.
    struct InAppShopPanel
    {
        Engine::ObjectRef<Korvel::Framework::Shop::Views::InAppShopProductPanel> Panel;
        bool HasRewardedVideo = false;
        Engine::AssetLink<Rewards::TimedRewards::VideoRewardDefinition> RewardDefinition;

        // Reports each listed product shown at the placement.
        void ShowProduct(const std::string& source) const;
    };

    // The shop tab: card offers, currency exchanges, chests and store products, video and
    // offerwall tiles, special offers, the adventure panel and the event shop in one scrolled
    // screen. Whatever the player cannot afford scrolls it to the currency's section.
    class ShopScreen : public Korvel::Framework::Screens::ScreenView<ShopScreen>,
                       public Boothstrap::IInitializableContext,
                       public UI::Navigation::INavigationScreenView
    {
    public:
        ENGINE_DECLARE_BASES(ShopScreen, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        using GameCurrency = Korvel::Framework::Currencies::GameCurrency;
        using InGameChestProduct = Korvel::Framework::Shop::InGameChestProduct;
        using InGameExchangeProduct = Korvel::Framework::Shop::InGameExchangeProduct;
        using ShopProduct = Korvel::Framework::Shop::ShopProduct;

        static constexpr const char* TemplateAddress = "ui/screens/ShopScreen";
        static constexpr const char* Placement = "ShopScreen";
        static constexpr const char* VideoSource = "shop_";
        static constexpr const char* CardBuySource = "Card_Buy";
        static constexpr float ScrollSeconds = 0.5f;

        std::vector<Engine::AssetLink<TimedEvents::TimedEventSetting>> MarketEvents;
        Engine::ObjectRef<Scripts::UI::ShopScreen::EventShopPanel> EventShop;
        Engine::ObjectRef<Engine::UI::LayoutRect> EventShopToggle;
        Conditions::ConditionCollection EventShopDisplayCondition;
        Engine::ObjectRef<Engine::UI::Button> EventShopButton;
        Engine::ObjectRef<Engine::UI::Button> EventShopBackButton;
        Engine::ObjectRef<Engine::UI::ScrollView> Scroller;
        Engine::ObjectRef<Scripts::UI::Shop::CardPurchaseSlotPanel> CardOffersPanel;
        std::vector<InGameProductsPanel> InGameProductSetups;
        std::vector<InGameChestsPanel> ChestProductSetups;
        std::vector<InAppShopPanel> InAppSetups;
        Engine::ObjectRef<ZelvanSpecialOfferPanel> SpecialOffers;
        std::vector<Scripts::UI::Shop::CurrencyScrollPosition> CurrnecyPositions;
        Engine::ObjectRef<Engine::SceneObject> AdventurePanel;
        Engine::ObjectRef<Scripts::UI::Shop::ShopVideoRewardPrefab> VideoRewardPrefab;
        Engine::ObjectRef<Scripts::UI::Shop::OfferwallRewardPrefab> OfferwallTilePrefab;
        Engine::ObjectRef<UI::Navigation::NavigationPanel> NavigationPanel;
        Engine::ObjectRef<Engine::UI::Text> currentArenaText;
        Korvel::Framework::Localization::LocalizedTermId arenaTerm;

        // Class-wide, raised with the screen as sender.
        static inline Engine::Event<const void*, InGameChestProduct*> OnChesProductBought;
        static inline Engine::Event<const void*, ShopCardOffer*> OnCardProductBought;
        static inline Engine::Event<const void*, InGameExchangeProduct*> OnCurrencyProductBought;
        static inline Engine::Event<const void*, ShopProduct*> OnInAppProductBought;
        static inline Engine::Event<const void*, ShopProduct*> OnInAppProductFail;

        ShopScreen() = default;
        ShopScreen(const ShopScreen&) = default;
        ~ShopScreen() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        UI::Navigation::NavigationPanel* Navigation() const override { return NavigationPanel.Get(); }

        // Scrolls over half a second to the section that sells the currency; to the bottom when
        // the currency has no place.
        void ScrollToCurrency(const GameCurrency& currency);
        // The same, giving the screen back for what the caller does next.
        ShopScreen* ScrollTo(const GameCurrency& currency)
        {
            ScrollToCurrency(currency);
            return this;
        }
        // The currency last scrolled to and the position aimed at; none before the first scroll.
        std::optional<int32_t> ScrolledToCurrency() const { return *m_ScrolledTo; }
        float ScrollTarget() const { return *m_ScrollTarget; }

        // The vertical position that puts a section's top edge (in the content's space) at the
        // top of the viewport; none when the content does not scroll.
        static std::optional<float> SectionScrollValue(const Engine::Rect& content, const Engine::Rect& viewport,
                                                       float sectionTop);

        // Buys `count` units of an exchange at once: n prices spent, n times each reward
        // announced. Counts that would not fit in the wallet's numbers are cut.
        void BuyCurrencyClick(InGameExchangeProduct& product, int32_t count);
        // Buys the chest; closes the item popup and scrolls only when the player is short.
        void BuyChestClick(InGameChestProduct& product);
        // Whether the chest could be paid for and was granted; a failed grant gives the price back.
        bool TryToPurchase(InGameChestProduct& product, bool* shortfall = nullptr);
        // Buys a card offer of `service`, or scrolls to its currency when the player is short.
        void BuyCardOffer(ShopCardOffer& offer, IShopCardOffersService& service, const std::string& source);

        // The purchase flows of the sections; each finishes once the item popup is hidden.
        Engine::Task<> ExchangeClick(InGameExchangeProduct* product);
        Engine::Task<> ChestClick(InGameChestProduct* product);
        Engine::Task<> CardOfferClick(Scripts::UI::Shop::CardPurchaseSlot* slot);

        void ShowEventShop();
        void HideEventShop();

        // The largest count of `product` whose cost and rewards stay in 32 bits; 0 when none does.
        static int32_t CappedCount(const InGameExchangeProduct& product, int32_t count);

        const std::vector<Engine::ObjectRef<Scripts::UI::Shop::ShopVideoRewardPrefab>>& VideoRewards() const
        {
            return *_videoRewards;
        }
        const std::vector<Engine::ObjectRef<Scripts::UI::Shop::OfferwallRewardPrefab>>& OfferwallRewards() const
        {
            return *m_OfferwallRewards;
        }

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void Subscribe(bool add);
        void SetupEventShop();
        void RefreshProducts();
        void DropShownSubscriptions();
        void CardTimerUpdate(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void CardTimerExpired(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void EventStarted(TimedEvents::ITimedEvent* event);

        void OnCardOfferClick(Scripts::UI::Shop::CardPurchaseSlotPanel* panel,
                              Scripts::UI::Shop::CardPurchaseSlot* slot);
        void OnExchangeClick(const void* sender, InGameExchangeProduct* product);
        void OnExchangeBought(const void* sender, InGameExchangeProduct* product);
        void OnChestClick(const void* sender, InGameChestProduct* product);
        void OnChestBought(const void* sender, InGameChestProduct* product);
        void OnBuyFailed(const void* sender, const Korvel::Framework::Shop::GameProductEventArgs& args);
        void OnStoreClick(const void* sender, ShopProduct* product);
        void OnStoreBought(const void* sender, ShopProduct* product);
        void OnStoreFailed(const void* sender, const Korvel::Framework::Shop::GameProductEventArgs& args);

        Engine::Transient<std::vector<Engine::ObjectRef<Scripts::UI::Shop::ShopVideoRewardPrefab>>> _videoRewards;
        Engine::Transient<std::vector<Engine::ObjectRef<Scripts::UI::Shop::OfferwallRewardPrefab>>> m_OfferwallRewards;
        IShopCardOffersService* m_CardOfferManager = nullptr;
        Rewards::TimedRewards::IVideoRewardsService* m_VideoRewards = nullptr;
        IZelvanSpecialOffersAggregator* m_SpecialOffersManager = nullptr;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        IAdEventRequest* m_AdRequestorService = nullptr;
        Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Engine::Transient<std::unique_ptr<Scripts::Screens::SpecialOffersPresenter>> m_SpecialOffersPresenter;
        Engine::Transient<std::unique_ptr<Scripts::Screens::ShopScreenVisibleResolver>> m_ShopVisibleResolver;
        Engine::Transient<std::optional<Conditions::ConditionInstances>> m_ShouldDisplayEventShop;
        Engine::Transient<Timers::ITimer*> m_SubscribedTimer;
        Engine::Transient<bool> m_ListensToEvents;
        Engine::Transient<std::optional<int32_t>> m_ScrolledTo;
        Engine::Transient<float> m_ScrollTarget;
        bool m_Initialized = false;
    };
} // namespace Scripts::Runtime::Shop
