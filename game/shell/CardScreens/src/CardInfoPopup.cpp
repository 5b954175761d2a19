/*
 * Shows one card in a popup, lets the player step through a list of cards, and carries out healing
 * and upgrading. OnSetupBeforeShow passes the screen data to SetCard, which stores it in m_Data;
 * ShowCard then picks the unit or spell page from that data alone. Navigated asks the listener for
 * the card at a new index, replaces m_Data and draws again through the same path. The upgrade
 * handlers work in a fixed order: price, checks, upgrade, page refresh, payment, event. Initialize
 * must run first, since it fetches the services and subscribes the handlers.
 */
#include "game/CardScreens/CardInfoPopup.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardUpgradePurchase.h"
#include "game/CardScreens/HeroSpellCardPrefab.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/PlayerArmy/IPlayerArmyHealingSubservice.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/CardUnitStack.h"

#include <type_traits>
#include <variant>

namespace Scripts::Runtime::Screens
{
    // Clears the events whole, including handlers added by other objects, which is more than
    // DeInitialize does.
    void CardInfoPopup::ResetStaticEvents()
    {
        OnBackClick.Clear();
        OnHealClick.Clear();
        OnUpgradeUnitClick.Clear();
        OnUpgradeSpellClick.Clear();
    }

    void CardInfoPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_SpellCards = locator.Get<Spells::IZelvanSpellCardService>();
        m_UnitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_CurrencyInventory = locator.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (auto* detail = CardDetailPanel.Get())
        {
            detail->Initialize(context);
            if (auto* spell = detail->SpellDetails.Get())
                spell->OnUpgradeClick.Add({this, &CardInfoPopup::UpgradeSpell});
            if (auto* unit = detail->UnitDetails.Get())
            {
                unit->OnUpgradeClick.Add({this, &CardInfoPopup::UpgradeUnit});
                unit->OnHealClick.Add({this, &CardInfoPopup::HealUnit});
            }
        }
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Add({this, &CardInfoPopup::Navigated});
    }

    // Mirrors the subscriptions made in Initialize. A handler added there needs its removal here,
    // or the child panels keep calling into this popup.
    void CardInfoPopup::DeInitialize()
    {
        if (auto* detail = CardDetailPanel.Get())
        {
            if (auto* spell = detail->SpellDetails.Get())
                spell->OnUpgradeClick.Remove({this, &CardInfoPopup::UpgradeSpell});
            if (auto* unit = detail->UnitDetails.Get())
            {
                unit->OnUpgradeClick.Remove({this, &CardInfoPopup::UpgradeUnit});
                unit->OnHealClick.Remove({this, &CardInfoPopup::HealUnit});
            }
        }
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Remove({this, &CardInfoPopup::Navigated});
    }

    Engine::Task<> CardInfoPopup::OnSetupBeforeShow(CardScreens::CardInfoScreenData data)
    {
        SetCard(data);
        return Engine::Task<>::CompletedTask();
    }

    void CardInfoPopup::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        (void)isOnTop;
        // Leaving the popup on the stack is not a step back, so the event is raised just when it
        // comes off.
        if (!stayOnStack)
            OnBackClick.Invoke();
    }

    void CardInfoPopup::SetCard(const CardScreens::CardInfoScreenData& data)
    {
        // Stored before the navigation is set up, because DetailType reads m_Data and not the
        // argument.
        m_Data = data;
        if (auto* navigation = Navigation.Get())
        {
            if (m_Data.SetNavigation)
                navigation->SetNavigation(m_Data.CardIndex, m_Data.CardsCount, DetailType());
            else
                navigation->DisableNavigation();
        }
        ShowCard();
    }

    // A spell in either form wins; Unit is the fallback, so data without a card also counts as a
    // unit.
    CardScreens::CardDetailType CardInfoPopup::DetailType() const
    {
        return m_Data.ZelvanSpellCard != nullptr || m_Data.SpellCard != nullptr ? CardScreens::CardDetailType::Spell
                                                                                : CardScreens::CardDetailType::Unit;
    }

    void CardInfoPopup::Navigated(const CardScreens::NavigateParams& navigation)
    {
        CardScreens::CardNavigationItem item;
        if (m_Data.NavigationListener != nullptr)
            item = m_Data.NavigationListener->OnIndexChanged(navigation.DetailIndex);
        CardScreens::CardInfoScreenData next;
        // Copies just the navigation part. The card fields of next start empty, so the previous
        // card cannot linger beside the new one and mislead DetailType.
        static_cast<CardScreens::CardScreenNavigationData&>(next) = m_Data;
        std::visit(
            [&next](auto& shown)
            {
                using Shown = std::decay_t<decltype(shown)>;
                // Each branch fills one field of next. A null spell pointer or prefab leaves its
                // field empty, which the check below treats as no card found.
                if constexpr (std::is_same_v<Shown, ArmyStackCard>)
                    next.ArmyStackCard = std::move(shown);
                else if constexpr (std::is_same_v<Shown, std::shared_ptr<Spells::ZelvanSpellCard>>)
                    next.ZelvanSpellCard = std::move(shown);
                else if constexpr (std::is_same_v<Shown, CardScreens::HeroSpellCardPrefab*>)
                    next.ZelvanSpellCard = shown != nullptr ? shown->Card() : nullptr;
                else if constexpr (std::is_same_v<Shown, std::shared_ptr<Scripts::Cards::Spells::SpellCard>>)
                    next.SpellCard = std::move(shown);
            },
            item);
        if (!next.ArmyStackCard.has_value() && next.ZelvanSpellCard == nullptr && next.SpellCard == nullptr)
        {
            // The shown card stays, and so do the buttons that lead away from it.
            if (auto* panel = Navigation.Get())
                panel->SetNavigation(m_Data.CardIndex, m_Data.CardsCount, DetailType());
            return;
        }
        // The index moves only once a card has been found. On the early return above, m_Data still
        // holds the old index and the buttons are set back to it.
        next.CardIndex = navigation.DetailIndex;
        m_Data = std::move(next);
        ShowCard();
    }

    void CardInfoPopup::ShowCard()
    {
        if (DetailType() == CardScreens::CardDetailType::Spell)
        {
            ShowSpell();
            return;
        }
        // A stack from the player's army is what marks a unit as owned. Without one the notice is
        // shown and the page is drawn from the template and hero card, provided both are present.
        const bool owned = m_Data.ArmyStackCard.has_value();
        if (auto* notice = NotOwnedNotice.Get())
            notice->SetActive(!owned);
        if (owned)
        {
            ShowUnit(*m_Data.ArmyStackCard);
            return;
        }
        if (auto* detail = CardDetailPanel.Get();
            detail != nullptr && m_Data.UnitTemplate != nullptr && m_Data.HeroUnitCard != nullptr)
            detail->SetUnitCard(*m_Data.UnitTemplate, *m_Data.HeroUnitCard);
    }

    void CardInfoPopup::ShowUnit(const ArmyStackCard& card)
    {
        auto* detail = CardDetailPanel.Get();
        if (detail == nullptr)
            return;
        // Stays null when there is no army service or no stack, and the page is then filled
        // without a healing timer.
        std::shared_ptr<Player::UnitHealingTimer> timer;
        if (m_PlayerArmy != nullptr && card.Stack != nullptr)
            timer = m_PlayerArmy->Healing().GetHealingTimer(card.Stack);
        detail->SetUnitCard(card, std::move(timer));
    }

    void CardInfoPopup::ShowSpell()
    {
        // A unit shown earlier may have left the notice on, so it is switched off here.
        if (auto* notice = NotOwnedNotice.Get())
            notice->SetActive(false);
        auto* detail = CardDetailPanel.Get();
        if (detail == nullptr)
            return;
        // The player's own spell card comes first, as it holds current attributes; the plain spell
        // is used when that one is missing.
        if (m_Data.ZelvanSpellCard != nullptr)
            detail->SetSpellCard(m_Data.ZelvanSpellCard);
        else if (m_Data.SpellCard != nullptr)
            detail->SetSpellCard(*m_Data.SpellCard);
    }

    void CardInfoPopup::HealUnit(CardScreens::HeroArmyUnitInfoPanel* sender, const ArmyStackCard& card)
    {
        if (m_PlayerArmy != nullptr && card.Stack != nullptr)
        {
            // Healed or not, the page follows the stack's timer again from where the stack stands.
            m_PlayerArmy->Healing().TryToHealUnitStack(card.Stack);
            ShowUnit(card);
        }
        // Raised even if the healing was refused or there was no stack, so listeners learn of the
        // click and not of its outcome.
        OnHealClick.Invoke(sender, card);
    }

    void CardInfoPopup::UpgradeUnit(CardScreens::HeroArmyUnitInfoPanel* sender, const ArmyStackCard& card)
    {
        if (card.Card == nullptr || m_UnitCards == nullptr || m_CurrencyInventory == nullptr)
            return;
        const auto gold = CardScreens::CardUpgradePurchase::Gold();
        // Taken before the upgrade: the card's details change with its level.
        const auto price = CardScreens::CardUpgradePurchase::PriceOf(*card.Card, gold);
        // Two cases lead to the shop: a card that cannot be upgraded and a price the inventory
        // does not cover. Nothing has been changed at this point.
        if (!card.Card->IsUpgradable() ||
            !CardScreens::CardUpgradePurchase::CanPay(price, *m_CurrencyInventory,
                                                      CardScreens::HeroArmyUnitInfoPanel::UpgradeCheckSource))
        {
            // The click handler cannot wait for the shop, so the task is started and left to
            // finish by itself.
            GoToShop(CardScreens::CardUpgradePurchase::MissingCurrency(*card.Card, *m_CurrencyInventory, gold))
                .Forget();
            return;
        }
        // A unit at its promotion level moves on by promotion only; the request is ignored.
        if (const auto* upgrade = dynamic_cast<const Scripts::Cards::ZelvanCardUpgrade*>(card.Card->UpgradeDetails()))
        {
            // A card without a state counts as level 0. With a promotion level of 5, a unit at
            // level 3 passes because 4 is below 5, while one at level 4 is stopped unless its card
            // is a variant.
            const int32_t level = card.Card->CurrentState() != nullptr ? card.Card->CurrentState()->Level() : 0;
            const bool promoted = card.Card->Card() != nullptr && card.Card->Card()->IsVariant();
            if (level + 1 >= upgrade->PromotionRequiredFromLevel && !promoted)
                return;
        }
        m_UnitCards->UpgradeZelvanCard(*card.Card);
        ArmyStackCard upgraded = card;
        // Fetched again by id, so the page, the stored data and the event use the card as the
        // service holds it after the upgrade.
        upgraded.Card = m_UnitCards->GetZelvanCard(card.Card->Id());
        // The stored card is replaced only if it is the one being upgraded; a later ShowCard then
        // draws the new level.
        if (m_Data.ArmyStackCard.has_value() && m_Data.ArmyStackCard->Id == card.Id)
            m_Data.ArmyStackCard = upgraded;
        // A new level comes with a full stack, free of charge.
        if (m_PlayerArmy != nullptr && card.Stack != nullptr)
            m_PlayerArmy->Healing().HealUnitStack(card.Stack);
        if (sender != nullptr)
        {
            // A quick second upgrade may arrive while the first animation is running. It is
            // stopped so that two animations do not write to the same page.
            if (m_UnitUpgrade->IsActive())
                m_UnitUpgrade->Kill();
            // The animation reads the gains the page showed before the upgrade; its last step
            // draws the page at the new level.
            *m_UnitUpgrade = sender->UpgradeEffect(upgraded);
        }
        // The header is not left to the animation; it gets the new level at once.
        if (auto* detail = CardDetailPanel.Get())
            if (auto* header = detail->CardDetails.Get(); header != nullptr && upgraded.Card != nullptr)
                header->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(*upgraded.Card));
        // Charges the amount worked out at the top, the same one CanPay accepted. Asking for the
        // price again here would read the details of the next level.
        CardScreens::CardUpgradePurchase::Pay(price, *m_CurrencyInventory);
        OnUpgradeUnitClick.Invoke(upgraded);
    }

    void CardInfoPopup::UpgradeSpell(const std::shared_ptr<Spells::ZelvanSpellCard>& card)
    {
        if (card == nullptr || m_SpellCards == nullptr || m_CurrencyInventory == nullptr)
            return;
        const auto gold = CardScreens::CardUpgradePurchase::Gold();
        // Taken before the upgrade: the card's details change with its level.
        const auto price = CardScreens::CardUpgradePurchase::PriceOf(*card, gold);
        // Same gate as for units, but with the spell panel's check source. Spells have no
        // promotion step after it.
        if (!card->IsUpgradable() ||
            !CardScreens::CardUpgradePurchase::CanPay(price, *m_CurrencyInventory,
                                                      CardScreens::SpellCardInfoPanel::UpgradeCheckSource))
        {
            GoToShop(CardScreens::CardUpgradePurchase::MissingCurrency(*card, *m_CurrencyInventory, gold)).Forget();
            return;
        }
        // The header below is drawn from this returned reference, while the panel's animation gets
        // the spell looked up by its id.
        Spells::ZelvanSpellCard& upgraded = m_SpellCards->UpgradeZelvanCard(*card);
        auto* detail = CardDetailPanel.Get();
        if (auto* spell = detail != nullptr ? detail->SpellDetails.Get() : nullptr)
        {
            if (m_SpellUpgrade->IsActive())
                m_SpellUpgrade->Kill();
            // The animation reads the gains the panel showed before the upgrade; its last step
            // writes the texts of the new level.
            *m_SpellUpgrade = spell->UpgradeEffect(m_SpellCards->GetHeroSpell(upgraded.Id()));
        }
        if (auto* header = detail != nullptr ? detail->CardDetails.Get() : nullptr)
            header->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(upgraded));
        CardScreens::CardUpgradePurchase::Pay(price, *m_CurrencyInventory);
        // Listeners receive the pointer that came with the click, unlike the unit event, which
        // passes the refreshed copy.
        OnUpgradeSpellClick.Invoke(card);
    }

    // The currency is taken by value so that the coroutine owns it while it is suspended; a
    // reference to the caller's temporary would not last that long.
    Engine::Task<> CardInfoPopup::GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        // Without a holder there is nowhere to open the shop, and the popup stays open.
        if (holder == nullptr)
            co_return;
        // The popup closes after this call has completed, so it remains there while the shop is
        // being opened.
        co_await CardScreens::CardUpgradePurchase::ShowShopAt(*holder, std::move(currency));
        CloseScreen();
    }
} // namespace Scripts::Runtime::Screens
