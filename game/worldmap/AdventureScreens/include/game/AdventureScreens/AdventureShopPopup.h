#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Screens/ScreenWidget.h"
#include "framework/Shop/Views/ProductViews.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/ShopUI/CardPurchaseSlot.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}
namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
    class ShopCardOffer;
} // namespace Scripts::Runtime::Shop

namespace Scripts::Runtime::AdventureScreens
{
    // The event shop the adventure shop shows beside its heroes and chests.
    class AdventureShopSetting : public Engine::DataAssetOf<AdventureShopSetting>
    {
    public:
        TimedEvents::TimedEventShopSetting Setting;
    };

    // One hero of the shop's row: the hero, its price and the slot that shows it.
    struct HeroCardSetup
    {
        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::Hero> Hero;
        Korvel::Framework::Currencies::CurrencyChange Cost;
        Engine::ObjectRef<::Scripts::UI::Shop::CardPurchaseSlot> Slot;
    };

    // The adventure map's shop: a row of heroes bought once each, the hero chest once the row is
    // owned, the perk chest during a run, and the adventure's event shop. Every purchase is
    // confirmed on the shop item popup first.
    class AdventureShopPopup : public Korvel::Framework::Screens::ScreenView<AdventureShopPopup>,
                               public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(AdventureShopPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        using InGameChestProduct = Korvel::Framework::Shop::InGameChestProduct;

        static constexpr const char* TemplateAddress = "ui/screens/AdventureShopPopup";
        static constexpr const char* HeroCheckSource = "Card_Buy";
        // The event shop the template links.
        static constexpr const char* ShopSettingAddress = "assets/shop/AdventureShop";

        Engine::ObjectRef<::Scripts::UI::ShopScreen::EventShopPanel> m_EventShopPanel;
        Engine::AssetLink<AdventureShopSetting> m_ShopSetting;
        Engine::ObjectRef<Korvel::Framework::Shop::Views::InGameChestProductPanel> m_HeroChestProductPanel;
        Engine::ObjectRef<Korvel::Framework::Shop::Views::InGameChestProductPanel> m_PerkChestProductPanel;
        Engine::ObjectRef<Engine::SceneObject> m_HeroCardsPanel;
        std::vector<HeroCardSetup> m_HeroCards;
        Engine::ObjectRef<Engine::SceneObject> m_CurrencyBar;
        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;

        // What the adventure shop tutorial points at.
        Engine::UI::Button* CloseButton() const { return m_CloseButton.Get(); }
        Engine::SceneObject* CurrencyBar() const { return m_CurrencyBar.Get(); }
        Engine::SceneObject* HeroCardsPanel() const { return m_HeroCardsPanel.Get(); }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void CloseClick() { CloseScreen(); }

        void Setup();
        void SetupHeroCards();
        void RegisterListeners();
        void UnregisterListeners();
        // The purchase flows; each finishes once the item popup is hidden and the buy is done.
        Engine::Task<> BuyHero(::Scripts::UI::Shop::CardPurchaseSlot* slot);
        Engine::Task<> ChestProductClick(InGameChestProduct* chestProduct);
        void BuyCardOffer(Shop::ShopCardOffer& offer, Shop::IShopCardOffersService* offerManager,
                          const std::string& source);
        void BuyChestClick(InGameChestProduct& chestProduct);
        // Whether the chest was paid and granted; a grant that fails gets its price back.
        bool TryToPurchase(Korvel::Framework::Shop::InGameProduct& product);

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnCleanUp() override;

    private:
        void OnHeroClick(const void* sender, ::Scripts::UI::Shop::CardPurchaseSlot* slot);
        void OnChestClick(const void* sender, InGameChestProduct* chestProduct);
        void OnChestBought(const void* sender, InGameChestProduct* chest);

        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Shop::IShopCardOffersService* m_CardOfferManager = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
    };

    // The map screen's shop button on the adventure map: opens the adventure shop.
    class AdventureShopButton final
        : public Engine::Behaviour<AdventureShopButton, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        void OnClicked();
    };
} // namespace Scripts::Runtime::AdventureScreens

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::AdventureScreens::AdventureShopSetting>()
{
    using T = Scripts::Runtime::AdventureScreens::AdventureShopSetting;
    return Record<T>("AdventureShopSetting").Field("Setting", &T::Setting);
}
