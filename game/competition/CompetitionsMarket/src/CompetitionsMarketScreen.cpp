/*
 * Draws the competitions market and carries a purchase from the buy button to the reward popup.
 * The screen takes the live offers from the market service, keeps one slot widget per offer in a
 * weekly and a monthly list, and shows one list at a time. A pressed slot raises its event, the
 * screen asks on the item popup, and the service then sells the live offer, not the slot's copy.
 * The service reports purchases and resets through two callbacks, which refill the same slots.
 * These callbacks capture the screen, so they are cleared on clean-up and again on
 * deinitialisation.
 */
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"

#include "engine/assets/Catalog.h"
#include "engine/log/Log.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CompetitionsMarket/CompetitionsMarketService.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <string>

namespace Scripts::Runtime::Competitions
{
    using Korvel::Framework::Core::Localization::Terms::TextOrTerm;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // Accepts a missing part, so a slot template may leave out optional elements without a
        // check at the call.
        void SetActive(const Engine::Component* part, bool active)
        {
            if (part != nullptr)
                part->Owner()->SetActive(active);
        }

        void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (Engine::UI::Text* shown = text.Get())
                shown->SetText(value);
        }

        // Resolves a link to its sprite; an empty or unresolved link gives null, which the callers
        // pass on to the image.
        std::shared_ptr<Engine::Render::Sprite> SpriteOf(const Engine::AssetLink<Engine::SpriteAsset>& link)
        {
            const Engine::SpriteAsset* asset = link.Get();
            return asset != nullptr ? asset->Sprite() : nullptr;
        }

        // The same offer as the one shown: its period's offer at that slot with the same reward.
        bool SameOffer(const CompetitionMarketSlot& live, const CompetitionMarketSlot& shown)
        {
            // Count, stock and price take no part in the match: purchases and the recalculated
            // count change a live offer in place, and it must still be found afterwards. The
            // reward pointers are compared by identity, so two equal-looking rewards in different
            // objects do not match.
            return live.SlotIndex == shown.SlotIndex && live.IsWeekly == shown.IsWeekly &&
                   live.RewardType == shown.RewardType && live.RewardHero == shown.RewardHero &&
                   live.RewardUnit == shown.RewardUnit && live.RewardCurrency == shown.RewardCurrency &&
                   live.RewardAvatar == shown.RewardAvatar && live.RewardChest == shown.RewardChest;
        }
    } // namespace

    // Runs again on the same slot after a purchase or a reset, so the price, the overlays and the
    // button are set for both outcomes instead of relying on the template's initial state. The
    // offer is copied; later changes to the live offer show only after another call.
    void CompetitionsMarketPurchaseSlot::Setup(const CompetitionMarketSlot& offer, int32_t playerArenaRank,
                                               int32_t arenaRankRequirement, int32_t slotIndex)
    {
        *m_Offer = offer;
        *m_SlotIndex = slotIndex;
        // Stock left over the maximum, for example "2/5" when 2 of 5 remain.
        SetText(m_RemainingCount, std::to_string(offer.Remaining) + "/" + std::to_string(offer.Max));
        bool buy = offer.Remaining > 0;
        if (Engine::SceneObject* purchased = m_PurchasedOverlay.Get())
            purchased->SetActive(offer.Remaining < 1);
        // A sold-out offer shows the purchased text in place of the price and hides the currency
        // icon.
        if (buy)
        {
            if (Engine::UI::Image* currency = m_PriceCurrency.Get())
            {
                // Needed when a reused slot was sold out before, because that state switched the
                // icon off.
                currency->Owner()->SetActive(true);
                const GameCurrency* priceCurrency = offer.Price.Currency.Get();
                currency->SetSprite(priceCurrency != nullptr ? SpriteOf(priceCurrency->Icon) : nullptr);
            }
            SetText(m_PriceValue, std::to_string(offer.Price.Value));
        }
        else
        {
            SetActive(m_PriceCurrency.Get(), false);
            SetText(m_PriceValue, TextOrTerm(m_PurchasedText));
        }
        SetText(m_RewardCount, "x" + std::to_string(offer.Count));
        // Cleared for each reward type first; the hero and unit case below switches it on again
        // when the rank is too low. Currency, avatar and chest offers have no rank check here.
        if (Engine::SceneObject* locked = m_LockedOverlay.Get())
            locked->SetActive(false);

        switch (offer.RewardType)
        {
        case RewardType::Hero:
        case RewardType::Unit:
        {
            // Units and heroes share the card base, so one path draws both; the unit wins if it is
            // set, otherwise the hero is used, which may be null.
            const std::shared_ptr<Scripts::Cards::GameCard> card =
                offer.RewardUnit != nullptr ? std::static_pointer_cast<Scripts::Cards::GameCard>(offer.RewardUnit)
                                            : std::static_pointer_cast<Scripts::Cards::GameCard>(offer.RewardHero);
            // With rank 3 and requirement 5 the offer is locked. A requirement of -1 means none,
            // and since a rank of 0 is not below -1, such an offer stays open.
            const bool tooLow = playerArenaRank < arenaRankRequirement;
            buy = buy && !tooLow;
            // A sold-out offer shows the purchased overlay alone, even when the rank is also too
            // low.
            if (Engine::SceneObject* locked = m_LockedOverlay.Get())
                locked->SetActive(offer.Remaining > 0 && tooLow);
            SetText(m_LockedOverlayText,
                    TextOrTerm(m_ArenaRankRequiredText) + " " + std::to_string(arenaRankRequirement));
            if (card == nullptr)
            {
                LoggingConfiguration::GetLogger<CompetitionsMarketScreen>().Error("card is not hero or unit");
                LoggingConfiguration::GetLogger<CompetitionsMarketScreen>().Error(
                    "CompetitionMarketUI: Weird value stored in market offer: {}", "none");
                Owner()->SetActive(false);
                break;
            }
            if (Engine::UI::Image* icon = m_Icon.Get())
                icon->SetSprite(card->Icon());
            // A card without rarity must hide the parts, as a reused slot may still show those of
            // its previous card.
            if (const auto* rarity = card->Rarity())
                SetRarity(rarity->DisplayName(), rarity->Color);
            else
                HideRarity();
            SetItemName(card->DisplayName());
            SetButtonInteractable(buy);
            break;
        }
        case RewardType::Currency:
            if (Engine::UI::Image* icon = m_Icon.Get())
                icon->SetSprite(offer.RewardCurrency != nullptr ? SpriteOf(offer.RewardCurrency->Icon) : nullptr);
            // An empty name hides the name text; see SetItemName.
            SetItemName("");
            HideRarity();
            SetButtonInteractable(buy);
            break;
        case RewardType::Avatar:
            HideRarity();
            // The avatar's icon is an asset reference that has to be loaded, unlike the linked
            // sprites of the other types, so the image changes only once the load has finished.
            if (offer.RewardAvatar != nullptr)
                LoadIcon(offer.RewardAvatar->Icon);
            SetButtonInteractable(buy);
            break;
        case RewardType::Chest:
            if (Engine::UI::Image* icon = m_Icon.Get())
                icon->SetSprite(offer.RewardChest != nullptr ? SpriteOf(offer.RewardChest->Icon) : nullptr);
            SetItemName("");
            HideRarity();
            SetButtonInteractable(buy);
            break;
        }
        *m_IsBuyEnabled = buy;
    }

    // Switches the parts back on as well as filling them, because HideRarity may have turned them
    // off for an earlier offer.
    void CompetitionsMarketPurchaseSlot::SetRarity(const std::string& rarityName, Engine::Color color)
    {
        if (Engine::UI::Image* strip = m_RarityColor.Get())
        {
            strip->SetColor(color);
            strip->Owner()->SetActive(true);
        }
        if (Engine::UI::Text* name = m_RarityName.Get())
        {
            name->Owner()->SetActive(true);
            name->SetText(rarityName);
        }
    }

    // An empty value hides the text object, and a later non-empty one brings it back.
    void CompetitionsMarketPurchaseSlot::SetItemName(const std::string& value)
    {
        if (Engine::UI::Text* name = m_ItemName.Get())
        {
            name->Owner()->SetActive(!value.empty());
            name->SetText(value);
        }
    }

    void CompetitionsMarketPurchaseSlot::HideRarity()
    {
        SetActive(m_RarityName.Get(), false);
        SetActive(m_RarityColor.Get(), false);
    }

    // Gives up the handle of the previous icon, then starts the load without waiting for it. With
    // an invalid key the image keeps whatever sprite it had.
    void CompetitionsMarketPurchaseSlot::LoadIcon(const Engine::AssetRef& sprite)
    {
        ReleaseCachedIcon();
        if (!sprite.IsValidKey())
            return;
        ShowLoadedIcon(Engine::ObjectRef<CompetitionsMarketPurchaseSlot>(this),
                       Engine::Catalog::Current().LoadAsync<Engine::SpriteAsset>(sprite.Key()))
            .Forget();
    }

    // Static, with the slot held by reference object, because the slot can be destroyed while the
    // load runs; a member coroutine would then resume on a dead object. The load handle is owned
    // here until it is stored in the slot.
    Engine::Task<> CompetitionsMarketPurchaseSlot::ShowLoadedIcon(
        Engine::ObjectRef<CompetitionsMarketPurchaseSlot> self, Engine::AssetOp<Engine::SpriteAsset> load)
    {
        Engine::Task<> done = load.Completion();
        co_await done;
        CompetitionsMarketPurchaseSlot* slot = self.Get();
        // The slot is gone and its OnDestroy can no longer release this handle, so it is released
        // here.
        if (slot == nullptr)
        {
            Engine::Catalog::Current().Release(load);
            co_return;
        }
        // Another load may have finished and stored its handle during the wait; without this
        // release that handle would be overwritten and leak.
        slot->ReleaseCachedIcon();
        *slot->m_CachedIcon = load;
        // A load without a result clears the image. The handle stays cached all the same and is
        // released with the next icon or on destruction.
        const auto sprite = load.Result();
        if (Engine::UI::Image* icon = slot->m_Icon.Get())
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
    }

    // Resets the handle after releasing it, so repeated calls, such as one from LoadIcon followed
    // by one from OnDestroy, release it once.
    void CompetitionsMarketPurchaseSlot::ReleaseCachedIcon()
    {
        if (m_CachedIcon->IsValid())
            Engine::Catalog::Current().Release(*m_CachedIcon);
        *m_CachedIcon = {};
    }

    void CompetitionsMarketPurchaseSlot::OnDestroy()
    {
        ReleaseCachedIcon();
    }

    void CompetitionsMarketPurchaseSlot::SetButtonInteractable(bool interactable)
    {
        if (Engine::UI::Button* button = m_BuyButton.Get())
            button->SetInteractable(interactable);
    }

    // Checks the flag from Setup, stock left and rank high enough, and does not rely on the
    // button's interactable state. Listeners receive a reference to the slot's own copy, which the
    // next Setup overwrites, so a listener that waits must copy the offer.
    void CompetitionsMarketPurchaseSlot::OnBuyButtonClick()
    {
        if (*m_IsBuyEnabled)
            OnClick->Invoke(this, *m_Offer);
    }

    // Finds the services and wires the tab buttons; the offers themselves are read later, in
    // OnSetupBeforeShow.
    void CompetitionsMarketScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        // The locator knows the service by its interface, which has no access to the offers, hence
        // the cast to the class. If the cast fails the pointer is null, and the entry points that
        // need the service check for that.
        m_CompetitionsMarketService =
            dynamic_cast<CompetitionsMarketService*>(locator.Get<ICompetitionsMarketService>());
        m_UnitCardsDatabase = locator.Get<Cards::Units::IUnitCardsPlayerDatabase>();
        m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        if (Engine::UI::Button* weekly = m_WeeklyButton.Get())
            weekly->onClick.AddListener(Engine::Delegate<void()>(this, &CompetitionsMarketScreen::OnWeeklyClick));
        if (Engine::UI::Button* monthly = m_MonthlyButton.Get())
            monthly->onClick.AddListener(Engine::Delegate<void()>(this, &CompetitionsMarketScreen::OnMonthlyClick));
    }

    // Undoes Initialize and destroys the slots, which OnCleanUp leaves alive for the next show.
    void CompetitionsMarketScreen::DeInitialize()
    {
        if (m_CompetitionsMarketService != nullptr)
        {
            m_CompetitionsMarketService->OnWeeklyChange = nullptr;
            m_CompetitionsMarketService->OnMonthlyChange = nullptr;
        }
        for (auto* slots : {&*m_WeeklyCards, &*m_MonthlyCards})
        {
            // A reference may be empty or its slot already destroyed, so each one is resolved
            // before its object is destroyed.
            for (const Engine::ObjectRef<Slot>& slot : *slots)
                if (Slot* alive = slot.Get())
                    Engine::Destroy(alive->Owner());
            slots->clear();
        }
        // The delegate must name the same object and method as the one added in Initialize, or the
        // listener would stay on the button.
        if (Engine::UI::Button* weekly = m_WeeklyButton.Get())
            weekly->onClick.RemoveListener(Engine::Delegate<void()>(this, &CompetitionsMarketScreen::OnWeeklyClick));
        if (Engine::UI::Button* monthly = m_MonthlyButton.Get())
            monthly->onClick.RemoveListener(Engine::Delegate<void()>(this, &CompetitionsMarketScreen::OnMonthlyClick));
    }

    // The order matters: disconnecting first clears m_Connected, so SetupOffers does not connect
    // the slots it creates, and the loop below then connects old and new slots once. With the flag
    // still set, a new slot would be connected twice and one press would open two popups.
    Engine::Task<> CompetitionsMarketScreen::OnSetupBeforeShow()
    {
        DisconnectAll();
        if (m_CompetitionsMarketService == nullptr)
        {
            LoggingConfiguration::GetLogger<CompetitionsMarketScreen>().Error(
                "The competitions market screen has no market service.");
            return Engine::Task<>::CompletedTask();
        }
        SetupOffers(m_CompetitionsMarketService->GetWeeklyOffers(), *m_WeeklyCards, true);
        SetupOffers(m_CompetitionsMarketService->GetMonthlyOffers(), *m_MonthlyCards, false);
        // Called directly and not through OnWeeklyClick, which does nothing while the weekly tab
        // is already active; the buttons and the slots' visibility have to be set on each show.
        ActivateWeeklyTab();
        SetText(m_ArenaLevelText, std::to_string(ArenaRank()));
        for (auto* slots : {&*m_WeeklyCards, &*m_MonthlyCards})
            for (const Engine::ObjectRef<Slot>& slot : *slots)
                Connect(slot.Get());
        *m_Connected = true;
        // Each callback holds a single function, so this replaces an earlier one. The lambdas
        // capture this screen and must be cleared before it goes away.
        m_CompetitionsMarketService->OnWeeklyChange = [this] { OnWeeklyReset(); };
        m_CompetitionsMarketService->OnMonthlyChange = [this] { OnMonthlyReset(); };
        return Engine::Task<>::CompletedTask();
    }

    // Stops the screen from reacting while it is closed but keeps the slots, which the next show
    // reuses where the reward type still fits.
    void CompetitionsMarketScreen::OnCleanUp()
    {
        if (m_CompetitionsMarketService != nullptr)
        {
            m_CompetitionsMarketService->OnWeeklyChange = nullptr;
            m_CompetitionsMarketService->OnMonthlyChange = nullptr;
        }
        DisconnectAll();
        ScreenView::OnCleanUp();
    }

    void CompetitionsMarketScreen::OnUpdate(float time, bool isTopScreen)
    {
        ScreenView::OnUpdate(time, isTopScreen);
        if (m_CompetitionsMarketService == nullptr)
            return;
        // Read anew on each update, so a tab change shows at the next one. The value turns
        // negative once the reset is due.
        const Engine::TimeSpan left = *m_IsMonthlyActive ? m_CompetitionsMarketService->GetNextMonthlyReset()
                                                         : m_CompetitionsMarketService->GetNextWeeklyReset();
        // Days, hours, minutes and seconds in two digits: 3 days, 4 hours, 5 minutes and 6 seconds
        // give "03:04:05:06". The backslashes make the colons literal.
        SetText(m_RemainingTimeText, left.ToString("dd\\:hh\\:mm\\:ss"));
    }

    // Brings one period's slots in line with its offers, on showing as well as after a purchase or
    // reset. Slot i is matched with offer i; it is reused when its reward type fits and is
    // otherwise replaced from the template of the new type. The callers make sure that the service
    // is there.
    void CompetitionsMarketScreen::SetupOffers(std::vector<CompetitionMarketSlot>& offers,
                                               std::vector<Engine::ObjectRef<Slot>>& slots, bool shown)
    {
        for (size_t index = 0; index < offers.size(); ++index)
        {
            CompetitionMarketSlot& offer = offers[index];
            Slot* slot = index < slots.size() ? slots[index].Get() : nullptr;
            // A template is made for one reward type, so a slot that held a currency cannot
            // display, say, a hero drawn in its place.
            if (slot != nullptr && slot->SlotType() != offer.RewardType)
            {
                Engine::Destroy(slot->Owner());
                slot = nullptr;
            }
            if (slot == nullptr)
            {
                Slot* prefab = PrefabFor(offer.RewardType);
                if (prefab == nullptr || m_OffersContainer.Get() == nullptr)
                {
                    LoggingConfiguration::GetLogger<CompetitionsMarketScreen>().Error(
                        "The competitions market has no slot template for reward type {}.",
                        static_cast<int>(offer.RewardType));
                    continue;
                }
                slot = Engine::Instantiate(prefab, m_OffersContainer.Get());
                // A refill while shown makes the new slot answer at once.
                if (*m_Connected)
                    Connect(slot);
            }
            if (index < slots.size())
                slots[index] = Engine::ObjectRef<Slot>(slot);
            else
                slots.emplace_back(slot);
            // The slot keeps its place in the list even when it cannot be offered, so slot i
            // stays offer i.
            if (offer.Price.Currency.Get() == nullptr)
            {
                LoggingConfiguration::GetLogger<CompetitionsMarketScreen>().Error("offer does not have valid data!!!");
                slot->Owner()->SetActive(false);
                continue;
            }
            slot->Owner()->SetActive(shown);
            // The offer is a reference into the service's list, so the new count is written to the
            // live offer too, not just displayed. It must come before Setup, which copies the
            // offer and prints the count.
            if (offer.RecalculateOnShow)
                offer.Count = m_CompetitionsMarketService->GetNewUnitRewardCount(offer);
            slot->Setup(offer, ArenaRank(), m_CompetitionsMarketService->GetArenaLevelRequirement(offer),
                        static_cast<int32_t>(index));
        }
    }

    // A click on the tab already shown is ignored.
    void CompetitionsMarketScreen::OnMonthlyClick()
    {
        if (!*m_IsMonthlyActive)
            ShowTab(true);
    }

    void CompetitionsMarketScreen::OnWeeklyClick()
    {
        if (*m_IsMonthlyActive)
            ActivateWeeklyTab();
    }

    void CompetitionsMarketScreen::ActivateWeeklyTab()
    {
        ShowTab(false);
    }

    // Switches the flag, the tab buttons and the visibility of both lists together. The button of
    // the shown tab is made non-interactable: with monthly true, weekly can be pressed and monthly
    // cannot.
    void CompetitionsMarketScreen::ShowTab(bool monthly)
    {
        *m_IsMonthlyActive = monthly;
        if (Engine::UI::Button* weekly = m_WeeklyButton.Get())
            weekly->SetInteractable(monthly);
        if (Engine::UI::Button* month = m_MonthlyButton.Get())
            month->SetInteractable(!monthly);
        const auto show = [](const std::vector<Engine::ObjectRef<Slot>>& slots,
                             const std::vector<CompetitionMarketSlot>* offers, bool shown)
        {
            // Slots may be destroyed or empty and are skipped. Without a service, or for an index
            // past the offers, there is nothing to judge the slot by, so the tab alone decides.
            for (size_t index = 0; index < slots.size(); ++index)
                if (Slot* slot = slots[index].Get())
                {
                    // A slot whose offer cannot be sold stays hidden.
                    const bool valid = offers == nullptr || index >= offers->size() ||
                                       (*offers)[index].Price.Currency.Get() != nullptr;
                    slot->Owner()->SetActive(shown && valid);
                }
        };
        const auto* weeklyOffers =
            m_CompetitionsMarketService != nullptr ? &m_CompetitionsMarketService->GetWeeklyOffers() : nullptr;
        const auto* monthlyOffers =
            m_CompetitionsMarketService != nullptr ? &m_CompetitionsMarketService->GetMonthlyOffers() : nullptr;
        // The two calls get opposite flags, so slots of both periods are not visible together.
        show(*m_MonthlyCards, monthlyOffers, monthly);
        show(*m_WeeklyCards, weeklyOffers, !monthly);
    }

    // Runs after weekly purchases as well as resets, which is how a slot's stock is refreshed
    // after buying. If the monthly tab is open, the weekly slots are updated but stay hidden.
    void CompetitionsMarketScreen::OnWeeklyReset()
    {
        if (m_CompetitionsMarketService != nullptr)
            SetupOffers(m_CompetitionsMarketService->GetWeeklyOffers(), *m_WeeklyCards, !*m_IsMonthlyActive);
    }

    void CompetitionsMarketScreen::OnMonthlyReset()
    {
        if (m_CompetitionsMarketService != nullptr)
            SetupOffers(m_CompetitionsMarketService->GetMonthlyOffers(), *m_MonthlyCards, *m_IsMonthlyActive);
    }

    void CompetitionsMarketScreen::Connect(Slot* slot)
    {
        if (slot != nullptr)
            slot->OnClick->Add({this, &CompetitionsMarketScreen::OnSlotClick});
    }

    // Clears the flag too, so slots created from now on stay unconnected until the next show
    // connects them. The pair given to Remove must equal the one Connect added.
    void CompetitionsMarketScreen::DisconnectAll()
    {
        *m_Connected = false;
        for (auto* slots : {&*m_WeeklyCards, &*m_MonthlyCards})
            for (const Engine::ObjectRef<Slot>& slot : *slots)
                if (Slot* alive = slot.Get())
                    alive->OnClick->Remove({this, &CompetitionsMarketScreen::OnSlotClick});
    }

    // The popup runs on its own after the click returns; the offer is copied into the coroutine by
    // the call.
    void CompetitionsMarketScreen::OnSlotClick(Slot* slot, const CompetitionMarketSlot& offer)
    {
        ShowOfferPopup(slot, offer).Forget();
    }

    // Takes the offer by value, since the slot's copy can be overwritten by a refill while the
    // popup is open. The slot pointer must not be used after a wait, as a refill may have
    // destroyed the slot.
    Engine::Task<> CompetitionsMarketScreen::ShowOfferPopup(Slot* purchaseSlot, CompetitionMarketSlot offer)
    {
        (void)purchaseSlot;
        if (m_CompetitionsMarketService == nullptr)
            co_return;
        // Lets the coroutine find out after the popup whether the screen still exists.
        const Engine::ObjectRef<CompetitionsMarketScreen> self(this);
        ::Scripts::UI::Shop::ShopItemDetailScreenData data;
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> card;
        // The products live until the popup is gone.
        std::shared_ptr<CompetitionsMarketExchangeProduct> exchange;
        std::shared_ptr<CompetitionsMarketChestProduct> chest;
        // Captures by reference and reads the card when called, so the card has to be assigned
        // before the call. The shared pointer in the shop offer keeps the card alive for the
        // popup.
        const auto cardOffer = [&](int32_t count)
        {
            auto shopOffer = std::make_shared<Shop::ShopCardOffer>();
            shopOffer->Card = card;
            shopOffer->Purchased = false;
            shopOffer->Cost = offer.Price;
            shopOffer->Count = count;
            data.CardOffer = std::move(shopOffer);
        };
        switch (offer.RewardType)
        {
        case RewardType::Hero:
            if (offer.RewardHero == nullptr)
                co_return;
            card = Scripts::Cards::CardsPlayerHero::Create(offer.RewardHero, -1, -1);
            cardOffer(offer.Count);
            break;
        case RewardType::Unit:
            if (offer.RewardUnit == nullptr)
                co_return;
            if (m_UnitCardsDatabase != nullptr)
                card = m_UnitCardsDatabase->GetConcreteCard(offer.RewardUnit);
            // Computed again for the popup, because whether the player owns the card may have
            // changed since the slot was set up.
            cardOffer(offer.RecalculateOnShow ? m_CompetitionsMarketService->GetNewUnitRewardCount(offer)
                                              : offer.Count);
            break;
        case RewardType::Currency:
            if (offer.RewardCurrency == nullptr)
                co_return;
            exchange = Engine::DataAsset::Create<CompetitionsMarketExchangeProduct>();
            exchange->_GameRewards.Rewards = {
                CurrencyChange{Engine::AssetLink<GameCurrency>(offer.RewardCurrency), offer.Count}};
            exchange->_BuyingCurrency = offer.Price.Currency;
            exchange->_Price = offer.Price.Value;
            exchange->_ProductIcon = offer.RewardCurrency->Icon;
            exchange->ProductNameOverride = offer.RewardCurrency->GetCaption();
            // The popup data gets a raw pointer; the shared pointer in this coroutine owns the
            // product.
            data.CurrencyOffer = exchange.get();
            break;
        case RewardType::Avatar:
            if (offer.RewardAvatar == nullptr)
                co_return;
            data.AvatarOffer = ::Scripts::UI::Shop::AvatarOffer{offer.RewardAvatar.get(), offer.Price};
            break;
        case RewardType::Chest:
            if (offer.RewardChest == nullptr)
                co_return;
            chest = Engine::DataAsset::Create<CompetitionsMarketChestProduct>();
            chest->Chest =
                Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>(offer.RewardChest);
            chest->_BuyingCurrency = offer.Price.Currency;
            chest->_Price = offer.Price.Value;
            chest->ProductNameOverride = offer.RewardChest->DisplayName();
            data.ChestOffer = chest.get();
            break;
        }
        const bool buy =
            co_await ::Scripts::UI::Shop::SchopItemDetailPopup::AskToBuy(GetScreenHolder(), std::move(data));
        // The screen reference is tested before the service pointer: that pointer is a member, and
        // reading it on a destroyed screen would be invalid.
        if (!buy || self.Get() == nullptr || m_CompetitionsMarketService == nullptr)
            co_return;
        // The period may have been drawn anew while the popup was open: only the same offer sells.
        std::vector<CompetitionMarketSlot>& live = offer.IsWeekly ? m_CompetitionsMarketService->GetWeeklyOffers()
                                                                  : m_CompetitionsMarketService->GetMonthlyOffers();
        // Points into the service's own list, so the purchase lowers the live stock; buying the
        // local copy would leave the real offer unchanged.
        CompetitionMarketSlot* bought = nullptr;
        for (CompetitionMarketSlot& candidate : live)
            if (SameOffer(candidate, offer))
                bought = &candidate;
        // For example, slot 2 offered a hero when the popup opened, and the reset then drew a
        // currency for slot 2: nothing matches, and nothing is bought.
        if (bought == nullptr)
        {
            LoggingConfiguration::GetLogger<CompetitionsMarketScreen>().Warning(
                "The competition market offer {} changed before it was bought.", offer.SlotIndex);
            co_return;
        }
        auto reward = m_CompetitionsMarketService->BuyCompetitionItem(*bought, card.get());
        // Null means that the purchase was refused or that the reward is a chest, which the
        // service shows on its own popup; a second popup here would be wrong in both cases.
        if (reward == nullptr)
            co_return;
        Screens::Popups::ChestRewardScreenData shown;
        shown.Rewards = {reward};
        // The service has granted the reward by now, so the popup receives it as already claimed.
        shown.Claimed = true;
        shown.DoubleRewardsAvailable = false;
        // Waiting for the popup to hide keeps the returned task open until the whole purchase is
        // over. Without a holder the reward is still granted, just not shown.
        if (Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder())
            co_await holder->Show(Screens::Popups::ChestRewardPopup::ID, std::move(shown), true)->WaitForHide();
    }

    // Null when the template is not assigned or the type is outside the listed ones; SetupOffers
    // logs that and creates no slot.
    CompetitionsMarketPurchaseSlot* CompetitionsMarketScreen::PrefabFor(RewardType type) const
    {
        switch (type)
        {
        case RewardType::Hero:
            return m_HeroSlotPrefab.Get();
        case RewardType::Unit:
            return m_UnitSlotPrefab.Get();
        case RewardType::Currency:
            return m_CurrencySlotPrefab.Get();
        case RewardType::Avatar:
            return m_AvatarSlotPrefab.Get();
        case RewardType::Chest:
            return m_ChestSlotPrefab.Get();
        }
        return nullptr;
    }

    // Without the progress service the rank counts as 0, so offers with a requirement of 1 or more
    // are locked and those with -1 stay open.
    int32_t CompetitionsMarketScreen::ArenaRank() const
    {
        return m_BattleProgressService != nullptr ? m_BattleProgressService->ArenaRank() : 0;
    }

    // Reaches the screen holder through the provider of the screen the widget sits on, so the
    // button needs no reference to a particular screen. Without a provider or holder the click is
    // logged and dropped.
    void CompetitionsShopButton::OnClicked()
    {
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        Korvel::Framework::Screens::IScreenHolder* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        if (holder == nullptr)
        {
            LoggingConfiguration::GetLogger<CompetitionsMarketScreen>().Error(
                "The competitions market button is on no screen.");
            return;
        }
        holder->Show(CompetitionsMarketScreen::ID, true);
    }

    // The widget is put on the button's own object because OnClicked looks up the provider from
    // the widget, which must therefore be part of the same screen as the button.
    CompetitionsShopButton* CompetitionsShopButton::Attach(Engine::UI::Button& button)
    {
        auto* widget = button.Owner()->AddComponent<CompetitionsShopButton>();
        button.onClick.Bind(widget, &CompetitionsShopButton::OnClicked);
        return widget;
    }
} // namespace Scripts::Runtime::Competitions
