/*
 * Shows one unit or spell card in detail, pages through the list it was opened from and carries
 * out spell upgrades. m_Data holds what is shown: SetCard and Navigated replace it, then ShowCard
 * reads it and switches each panel on or off. A spell upgrade starts from the spell panel's event,
 * goes through the card service and the currency inventory, and ends in a static event for
 * listeners outside the popup. The panels are optional, so each is checked before use.
 */
#include "game/CardScreens/CardInfoPopup.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardUpgradePurchase.h"
#include "game/CardScreens/HeroSpellCardPrefab.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/Units/CardUnitStack.h"

#include <type_traits>
#include <variant>

namespace Scripts::Runtime::Screens
{
    void CardInfoPopup::ResetStaticEvents()
    {
        OnBackClick.Clear();
        OnUpgradeUnitClick.Clear();
        OnUpgradeSpellClick.Clear();
    }

    void CardInfoPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Either service may turn out null here; UpgradeSpell checks both before it does anything.
        auto& locator = context.ServiceLocator();
        m_SpellCards = locator.Get<Spells::IZelvanSpellCardService>();
        m_CurrencyInventory = locator.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (auto* spell = SpellDetails.Get())
        {
            spell->Initialize(context);
            spell->OnUpgradeClick.Add({this, &CardInfoPopup::UpgradeSpell});
        }
        if (auto* upgrade = UpgradeDetails.Get())
            upgrade->Initialize(context);
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Add({this, &CardInfoPopup::Navigated});
    }

    // Removes the same object and method pairs that Initialize added. Without this the panels
    // would keep handlers that point to this popup, and a second Initialize would add them again.
    void CardInfoPopup::DeInitialize()
    {
        if (auto* spell = SpellDetails.Get())
            spell->OnUpgradeClick.Remove({this, &CardInfoPopup::UpgradeSpell});
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Remove({this, &CardInfoPopup::Navigated});
    }

    // The setup is synchronous: the card is already in place when the completed task is returned.
    Engine::Task<> CardInfoPopup::OnSetupBeforeShow(CardScreens::CardInfoScreenData data)
    {
        SetCard(data);
        return Engine::Task<>::CompletedTask();
    }

    void CardInfoPopup::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        (void)isOnTop;
        // Being covered by another screen raises nothing, since the popup will come back.
        if (!stayOnStack)
            OnBackClick.Invoke();
    }

    void CardInfoPopup::SetCard(const CardScreens::CardInfoScreenData& data)
    {
        // m_Data is replaced first because DetailType and ShowCard both read it; otherwise the
        // navigation panel would be given the type of the previous card.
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

    CardScreens::CardDetailType CardInfoPopup::DetailType() const
    {
        // Either spell pointer makes this a spell, even if an army stack card is set as well; with
        // neither, the data counts as a unit.
        return m_Data.ZelvanSpellCard != nullptr || m_Data.SpellCard != nullptr ? CardScreens::CardDetailType::Spell
                                                                                : CardScreens::CardDetailType::Unit;
    }

    // Asks the listener for the card at the requested position and builds the next data
    // separately, so m_Data stays untouched until a card has been found.
    void CardInfoPopup::Navigated(const CardScreens::NavigateParams& navigation)
    {
        CardScreens::CardNavigationItem item;
        if (m_Data.NavigationListener != nullptr)
            item = m_Data.NavigationListener->OnIndexChanged(navigation.DetailIndex);
        CardScreens::CardInfoScreenData next;
        // Copies only the navigation part, which keeps the listener and the card count for further
        // paging. The card fields start empty, so the old card cannot pass for an answer in the
        // check below.
        static_cast<CardScreens::CardScreenNavigationData&>(next) = m_Data;
        std::visit(
            [&next](auto& shown)
            {
                using Shown = std::decay_t<decltype(shown)>;
                // Each kind of answer fills its own field. A kind not listed here leaves the data
                // empty and is treated as no card, so a new kind needs a branch of its own. The
                // prefab is a plain pointer, so the card it holds is taken instead of the prefab
                // itself.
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
        // With card 3 of 8 on show, a request for position 4 that brings no card sets the panel
        // back to 3 of 8. If a card does come, CardIndex becomes 4 and the card is redrawn.
        if (!next.ArmyStackCard.has_value() && next.ZelvanSpellCard == nullptr && next.SpellCard == nullptr)
        {
            // The shown card stays, and so do the buttons that lead away from it.
            if (auto* panel = Navigation.Get())
                panel->SetNavigation(m_Data.CardIndex, m_Data.CardsCount, DetailType());
            return;
        }
        next.CardIndex = navigation.DetailIndex;
        m_Data = std::move(next);
        ShowCard();
    }

    void CardInfoPopup::ShowCard()
    {
        // Set before the branch, so that paging from a spell to a unit also hides the spell panel.
        if (auto* spell = SpellDetails.Get())
            spell->Owner()->SetActive(DetailType() == CardScreens::CardDetailType::Spell);
        if (DetailType() == CardScreens::CardDetailType::Spell)
        {
            ShowSpell();
            return;
        }
        // Both pointers lead into m_Data and hold only until it is replaced. They are kept apart
        // because a stack entry may lack its card: the upgrade panel depends on the card, while
        // the notice depends on the entry.
        const ArmyStackCard* owned = m_Data.ArmyStackCard.has_value() ? &*m_Data.ArmyStackCard : nullptr;
        const auto* card = owned != nullptr ? owned->Card.get() : nullptr;
        if (auto* detail = CardDetails.Get())
        {
            // The casts choose the SetCard overload: an owned card is shown as a concrete card, a
            // unit not owned yet by its general definition.
            if (card != nullptr)
                detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(*card));
            else if (m_Data.HeroUnitCard != nullptr && m_Data.HeroUnitCard->Card() != nullptr)
                detail->SetCard(
                    static_cast<const Korvel::Framework::MetaCards::IGameCard&>(*m_Data.HeroUnitCard->Card()));
        }
        if (auto* upgrade = UpgradeDetails.Get())
        {
            upgrade->Owner()->SetActive(card != nullptr);
            if (card != nullptr)
                upgrade->SetUnit(*card, card->Card() != nullptr && card->Card()->IsVariant());
        }
        if (auto* health = HealthDetails.Get())
        {
            // Health needs the actual stack and not just the card, so an entry without a stack
            // hides this panel while the upgrade panel may still show.
            const bool shown = owned != nullptr && owned->Stack != nullptr;
            health->Owner()->SetActive(shown);
            if (shown)
                health->SetUnit(owned->Stack->Count(), owned->Stack->MaxCount());
        }
        if (auto* notice = NotOwnedNotice.Get())
            notice->SetActive(owned == nullptr);
    }

    void CardInfoPopup::ShowSpell()
    {
        const auto& owned = m_Data.ZelvanSpellCard;
        // An owned spell brings its own definition and takes precedence over m_Data.SpellCard,
        // which serves for a spell not owned yet. The definition can still be null, hence the
        // checks below.
        const auto& definition = owned != nullptr ? owned->Card() : m_Data.SpellCard;
        if (auto* detail = CardDetails.Get())
        {
            if (owned != nullptr)
                detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(*owned));
            else if (definition != nullptr)
                detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IGameCard&>(*definition));
            // An owned spell is described with its current attributes, an unowned one with those
            // of level 1. This runs after SetCard, so it has the last word on the description.
            if (auto* description = detail->Description.Get(); description != nullptr && definition != nullptr)
                description->SetText(definition->GetDescription(owned != nullptr ? owned->CurrentAtributes()
                                                                                 : definition->GetLevelAttributes(1)));
        }
        if (auto* spell = SpellDetails.Get())
        {
            if (owned != nullptr)
                spell->SetSpell(owned);
            else if (definition != nullptr)
                spell->SetSpell(*definition);
        }
        // The spell panel has its own copies and upgrade, and stands where the unit's notice does.
        if (auto* upgrade = UpgradeDetails.Get())
            upgrade->Owner()->SetActive(false);
        if (auto* health = HealthDetails.Get())
            health->Owner()->SetActive(false);
        if (auto* notice = NotOwnedNotice.Get())
            notice->SetActive(false);
    }

    // The order matters: price and checks first, then the upgrade, the display, the payment and
    // finally the event. An early return leaves both the card and the currencies unchanged.
    void CardInfoPopup::UpgradeSpell(const std::shared_ptr<Spells::ZelvanSpellCard>& card)
    {
        if (card == nullptr || m_SpellCards == nullptr || m_CurrencyInventory == nullptr)
            return;
        const auto gold = CardScreens::CardUpgradePurchase::Gold();
        // Taken before the upgrade: the card's details change with its level.
        const auto price = CardScreens::CardUpgradePurchase::PriceOf(*card, gold);
        // The payment check is reached only for an upgradable card. A card that fails either test
        // leads to the shop instead.
        if (!card->IsUpgradable() ||
            !CardScreens::CardUpgradePurchase::CanPay(price, *m_CurrencyInventory,
                                                      CardScreens::SpellCardInfoPanel::UpgradeCheckSource))
        {
            GoToShop(CardScreens::CardUpgradePurchase::MissingCurrency(*card, *m_CurrencyInventory, gold)).Forget();
            return;
        }
        Spells::ZelvanSpellCard& upgraded = m_SpellCards->UpgradeZelvanCard(*card);
        if (auto* spell = SpellDetails.Get())
        {
            // Ends an animation still running from an earlier upgrade, so that two of them do not
            // write to the same panel at once.
            if (m_SpellUpgrade->IsActive())
                m_SpellUpgrade->Kill();
            // The animation reads the gains the panel showed before the upgrade; its last step
            // writes the texts of the new level.
            *m_SpellUpgrade = spell->UpgradeEffect(m_SpellCards->GetHeroSpell(upgraded.Id()));
        }
        if (auto* detail = CardDetails.Get())
            detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(upgraded));
        // Charges the same price that CanPay checked, not one worked out for the new level.
        // Listeners of the event below therefore run when the payment has already been made.
        CardScreens::CardUpgradePurchase::Pay(price, *m_CurrencyInventory);
        OnUpgradeSpellClick.Invoke(card);
    }

    // Takes the currency by value because the caller passes a temporary and does not wait for the
    // task; the coroutine needs its own copy to last across the wait. Without a screen holder it
    // ends early and the popup stays open.
    Engine::Task<> CardInfoPopup::GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (holder == nullptr)
            co_return;
        co_await CardScreens::CardUpgradePurchase::ShowShopAt(*holder, std::move(currency));
        // Reached only after the wait for the shop call has ended, so the popup stays open until
        // then.
        CloseScreen();
    }
} // namespace Scripts::Runtime::Screens
