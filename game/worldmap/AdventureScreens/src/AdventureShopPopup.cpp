/*
 * Runs the adventure shop: single heroes, hero chests, perk chests and an event shop on one popup.
 * Initialize fetches the services, Setup fills the panels and attaches the click handlers before
 * showing, and clean-up detaches them. A click starts a coroutine that asks for confirmation in
 * the detail popup, then pays through the currency inventory and refreshes what is shown. Hero
 * ownership drives the layout, so it is read again after each hero purchase attempt. The button
 * class at the end opens the popup.
 */
#include "game/AdventureScreens/AdventureShopPopup.h"

#include "framework/Core/Messages.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/Adventure/AdventureHeroPurchasedEventArgs.h"
#include "game/Adventure/IAdventureService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/InGamePurchase.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

#include <stdexcept>

namespace Scripts::Runtime::AdventureScreens
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Shop::InGameChestProduct;
    using ::Scripts::UI::Shop::CardPurchaseSlot;
    using ::Scripts::UI::Shop::SchopItemDetailPopup;

    void AdventureShopPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        // The methods below test these services for null: without the currency inventory nothing
        // is sold, and without the adventure service the perk chests stay hidden.
        m_PlayerHeroes = locator.Get<Player::IPlayerHeroes>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        m_CardOfferManager = locator.Get<Shop::IShopCardOffersService>();
        m_AdventureService = locator.Get<Adventure::IAdventureService>();
    }

    Engine::Task<> AdventureShopPopup::OnSetupBeforeShow()
    {
        // Setup runs to its end before the finished task is returned, so there is nothing left for
        // the caller to wait for.
        Setup();
        return Engine::Task<>::CompletedTask();
    }

    void AdventureShopPopup::OnShow(bool isOnTop)
    {
        ScreenView::OnShow(isOnTop);
        if (::Scripts::UI::ShopScreen::EventShopPanel* panel = m_EventShopPanel.Get())
            panel->Show();
    }

    void AdventureShopPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        // The reverse order of OnShow: the event shop is hidden first, then the base screen.
        if (::Scripts::UI::ShopScreen::EventShopPanel* panel = m_EventShopPanel.Get())
            panel->Hide();
        ScreenView::OnHide(stayOnStack, isOnTop);
    }

    void AdventureShopPopup::OnCleanUp()
    {
        // The handlers carry a plain pointer to this popup, so they are detached before the base
        // class cleans up.
        UnregisterListeners();
        ScreenView::OnCleanUp();
    }

    void AdventureShopPopup::Setup()
    {
        if (::Scripts::UI::ShopScreen::EventShopPanel* panel = m_EventShopPanel.Get())
        {
            // Without a setting the list stays empty, and the event shop is still set up, with no
            // shops.
            std::vector<TimedEvents::TimedEventShopSetting> shops;
            if (const AdventureShopSetting* setting = m_ShopSetting.Get())
                shops.push_back(setting->Setting);
            panel->SetupEventShop({}, std::move(shops));
        }
        SetupHeroCards();
        if (auto* heroChests = m_HeroChestProductPanel.Get())
            heroChests->Init();
        if (auto* perkChests = m_PerkChestProductPanel.Get())
        {
            perkChests->Init();
            // Perk chests are offered only during a run. This is decided once per Setup, so a run
            // that starts or ends later shows up at the next one.
            perkChests->Owner()->SetActive(m_AdventureService != nullptr &&
                                           m_AdventureService->IsAdventureInProgress());
        }
        RegisterListeners();
    }

    void AdventureShopPopup::RegisterListeners()
    {
        // A second showing before the clean-up must not hear each click twice.
        UnregisterListeners();
        for (auto* panel : {m_HeroChestProductPanel.Get(), m_PerkChestProductPanel.Get()})
            if (panel != nullptr)
            {
                panel->OnProductClick.Add({this, &AdventureShopPopup::OnChestClick});
                panel->OnProductBought.Add({this, &AdventureShopPopup::OnChestBought});
            }
        for (HeroCardSetup& hero : m_HeroCards)
            if (CardPurchaseSlot* slot = hero.Slot.Get())
                slot->OnClick->Add({this, &AdventureShopPopup::OnHeroClick});
    }

    // Must mirror RegisterListeners: a handler is removed by the same pair of object and method it
    // was added with. It also runs before the very first registration, so removing a handler that
    // was never added has to be harmless.
    void AdventureShopPopup::UnregisterListeners()
    {
        for (auto* panel : {m_HeroChestProductPanel.Get(), m_PerkChestProductPanel.Get()})
            if (panel != nullptr)
            {
                panel->OnProductClick.Remove({this, &AdventureShopPopup::OnChestClick});
                panel->OnProductBought.Remove({this, &AdventureShopPopup::OnChestBought});
            }
        for (HeroCardSetup& hero : m_HeroCards)
            if (CardPurchaseSlot* slot = hero.Slot.Get())
                slot->OnClick->Remove({this, &AdventureShopPopup::OnHeroClick});
    }

    void AdventureShopPopup::SetupHeroCards()
    {
        // Stays true only if each hero is owned. With two heroes and one owned it ends false: the
        // row goes first and the hero chests are hidden. An empty list leaves it true, the same as
        // a complete row.
        bool allOwned = true;
        for (HeroCardSetup& setup : m_HeroCards)
        {
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::Hero> hero = setup.Hero.Shared();
            CardPurchaseSlot* slot = setup.Slot.Get();
            // Both halves of an offer are required, so an incomplete one stops the setup with an
            // exception instead of showing an empty slot.
            if (hero == nullptr || slot == nullptr)
                throw std::logic_error("An adventure shop hero offer needs its hero and its slot.");
            bool owned = false;
            // Heroes are compared by id, so the player's hero need not be the same object as the
            // one in the offer. Without the player's heroes each offer counts as not owned.
            if (m_PlayerHeroes != nullptr)
                for (const auto& playerHero : m_PlayerHeroes->PlayerHeroes())
                    owned = owned || (playerHero != nullptr && playerHero->Hero() != nullptr &&
                                      playerHero->Hero()->Id() == hero->Id());
            allOwned = allOwned && owned;
            // Each pass gives the slot a new offer object. Code that waits while an offer is on
            // screen must therefore hold its own shared pointer, as BuyHero does.
            auto offer = std::make_shared<Shop::ShopCardOffer>();
            offer->Card = Scripts::Cards::CardsPlayerHero::Create(hero, -1, -1);
            offer->Count = 1;
            offer->Cost = setup.Cost;
            offer->Purchased = owned;
            slot->SetCard(std::move(offer));
        }
        if (Engine::SceneObject* row = m_HeroCardsPanel.Get())
        {
            // A complete row goes behind what is still to buy.
            if (allOwned)
                row->SetAsLastSibling();
            else
                row->SetAsFirstSibling();
        }
        // The hero chests take over once no single hero is left to buy.
        if (auto* heroChests = m_HeroChestProductPanel.Get())
            heroChests->Owner()->SetActive(allOwned);
    }

    void AdventureShopPopup::OnHeroClick(const void*, CardPurchaseSlot* slot)
    {
        // The event handler cannot wait, so the coroutine is started and left to finish by itself.
        BuyHero(slot).Forget();
    }

    Engine::Task<> AdventureShopPopup::BuyHero(CardPurchaseSlot* slot)
    {
        // An owned hero is not sold again.
        if (slot == nullptr || slot->Offer == nullptr || slot->Offer->Purchased)
            co_return;
        // The popup can be destroyed while the player decides. This reference then yields null,
        // which is checked after the wait before any member is used.
        const Engine::ObjectRef<AdventureShopPopup> self(this);
        // Keeps the confirmed offer alive even if the slot receives a new one during the wait.
        const std::shared_ptr<Shop::ShopCardOffer> offer = slot->Offer;
        ::Scripts::UI::Shop::ShopItemDetailScreenData data;
        data.CardOffer = offer;
        const bool buy = co_await SchopItemDetailPopup::AskToBuy(GetScreenHolder(), std::move(data));
        if (buy && self.Get() != nullptr)
            BuyCardOffer(*offer, m_CardOfferManager, HeroCheckSource);
    }

    void AdventureShopPopup::BuyCardOffer(Shop::ShopCardOffer& offer, Shop::IShopCardOffersService* offerManager,
                                          const std::string& source)
    {
        // An offer without a currency, or one the inventory cannot cover, skips the whole purchase
        // and falls through to the refresh at the end.
        if (m_CurrencyInventory != nullptr && offer.Cost.Currency.Get() != nullptr &&
            m_CurrencyInventory->HasEnough(offer.Cost, source))
        {
            if (const auto* hero = dynamic_cast<const Scripts::Cards::CardsPlayerHero*>(offer.Card.get()))
            {
                Adventure::AdventureHeroPurchasedEventArgs args;
                args.HeroName = hero->Hero() != nullptr ? hero->Hero()->Name() : std::string();
                args.Price = offer.Cost;
                // Announced before the price is spent. The arguments live on this stack frame, so
                // a listener must not keep the pointer after Publish returns.
                Messages::Publish(Events::ChannelId::Adventure::ADVENTURE_HERO_PURCHASED, &args);
            }
            m_CurrencyInventory->WithReason(std::string(Currencies::CurrencyReasons::AdventureShopOffer), std::nullopt)
                ->Spend(offer.Cost);
            // The card offers service grants unit and spell cards only, so the paid hero is
            // added here.
            if (const auto* hero = dynamic_cast<const Scripts::Cards::CardsPlayerHero*>(offer.Card.get());
                hero != nullptr && hero->Hero() != nullptr && m_PlayerHeroes != nullptr)
                m_PlayerHeroes->AddHero(hero->Hero()->Id(), offer.Count);
            // Told last, after the payment and the grant of the hero.
            if (offerManager != nullptr)
                offerManager->OnOfferPurchased(offer);
        }
        // Reads ownership again, so it has to follow AddHero: the bought hero's new offer is
        // marked purchased, and BuyHero turns down further clicks on it.
        SetupHeroCards();
    }

    void AdventureShopPopup::OnChestClick(const void*, InGameChestProduct* chestProduct)
    {
        ChestProductClick(chestProduct).Forget();
    }

    Engine::Task<> AdventureShopPopup::ChestProductClick(InGameChestProduct* chestProduct)
    {
        if (chestProduct == nullptr)
            co_return;
        const Engine::ObjectRef<AdventureShopPopup> self(this);
        ::Scripts::UI::Shop::ShopItemDetailScreenData data;
        // The chest is a plain pointer held across the wait, so the product must outlive the
        // dialog. BuildTemplate loads its chests pinned in the catalogue for this.
        data.ChestOffer = chestProduct;
        const bool buy = co_await SchopItemDetailPopup::AskToBuy(GetScreenHolder(), std::move(data));
        // Leaves before touching any member, because the popup may be gone by now.
        if (!buy || self.Get() == nullptr)
            co_return;
        BuyChestClick(*chestProduct);
        for (auto* panel : {m_HeroChestProductPanel.Get(), m_PerkChestProductPanel.Get()})
            if (panel != nullptr)
                panel->Refresh();
    }

    void AdventureShopPopup::BuyChestClick(InGameChestProduct& chestProduct)
    {
        TryToPurchase(chestProduct);
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        // The detail popup may have closed itself already, so Close is called only if it is still
        // on the stack.
        if (holder != nullptr && holder->GetOnStack<SchopItemDetailPopup>(false) != nullptr)
            holder->Close(SchopItemDetailPopup::ID);
    }

    bool AdventureShopPopup::TryToPurchase(Korvel::Framework::Shop::InGameProduct& product)
    {
        // A missing inventory counts as a failed purchase, and the short circuit keeps it from
        // being dereferenced.
        return m_CurrencyInventory != nullptr &&
               ::Scripts::UI::Shop::PayAndProcess(*m_CurrencyInventory, product,
                                                  std::string(Currencies::CurrencyReasons::AdventureShopProduct));
    }

    void AdventureShopPopup::OnChestBought(const void*, InGameChestProduct* chest)
    {
        // Passes the panel's own event on to a global channel, so listeners elsewhere need not
        // know this popup.
        Messages::Publish(Events::ChannelId::CHEST_BOUGHT, chest);
    }

    void AdventureShopButton::OnClicked()
    {
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        Korvel::Framework::Screens::IScreenHolder* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        // A button placed outside any screen has nowhere to open the shop, which is treated as a
        // programming error rather than ignored.
        if (holder == nullptr)
            throw std::logic_error("AdventureShopButton is on no screen");
        holder->Show(AdventureShopPopup::ID, true);
    }
} // namespace Scripts::Runtime::AdventureScreens
