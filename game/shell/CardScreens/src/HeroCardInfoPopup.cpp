/*
 * Drives a popup for one hero: button and panel events arrive here, change the hero through the
 * hero service, and are drawn again from the changed hero. SetHero is the shared path for opening,
 * paging and upgrading, and it keeps m_Hero and m_SelectedAbility in step with the panels. At most
 * one reaction is held in m_RunningReaction, and it is cancelled when another starts, when a hero
 * card is set or when the popup hides. An upgrade that cannot be paid for leads to the shop
 * instead, after which the popup closes. Initialize has to run before the popup is shown, because
 * it fetches the services and connects the handlers.
 */
#include "game/CardScreens/HeroCardInfoPopup.h"

#include "framework/Localization/LocalizedTermId.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/AbilityLevelUpReaction.h"
#include "game/CardScreens/CardUpgradePurchase.h"
#include "game/CardScreens/RankUpHeroReaction.h"
#include "game/Combat/Players/Hero.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        constexpr const char* UpgradeCheckSource = "UpgradeDetail";
    }

    // Views are optional: an unbound one is skipped and the rest still work. A handler added here
    // needs its matching Remove in DeInitialize, with the same object and method, or the view
    // keeps calling into this popup.
    void HeroCardInfoPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_HeroService = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_CurrencyInventory = locator.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (auto* details = HeroDetails.Get())
        {
            details->Initialize(context);
            details->OnStatAdd.Add({this, &HeroCardInfoPopup::HandleStatAdd});
            details->OnUpgradeClicked.Add({this, &HeroCardInfoPopup::HandleUpgradeClicked});
        }
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Add({this, &HeroCardInfoPopup::HandleNavigation});
        if (auto* abilities = HeroAbilities.Get())
            abilities->OnAbilityClick.Add({this, &HeroCardInfoPopup::HandleAbilityClick});
        if (auto* details = AbilityDetails.Get())
        {
            details->Initialize(context);
            details->OnAbilityUpgradeClick.Add({this, &HeroCardInfoPopup::HandleAbilityUpgradeClicked});
        }
        if (auto* badges = Notifications.Get())
            badges->Initialize(context);
        if (auto* button = m_StatsButton.Get())
            button->onClick.AddListener({this, &HeroCardInfoPopup::NavigateStats});
        if (auto* button = m_AbilitesButton.Get())
            button->onClick.AddListener({this, &HeroCardInfoPopup::NavigateAbilities});
    }

    // Takes the popup's handlers off first and shuts the two detail panels down last, so neither
    // panel can call back into the popup while it is closing down.
    void HeroCardInfoPopup::DeInitialize()
    {
        if (auto* details = HeroDetails.Get())
        {
            details->OnStatAdd.Remove({this, &HeroCardInfoPopup::HandleStatAdd});
            details->OnUpgradeClicked.Remove({this, &HeroCardInfoPopup::HandleUpgradeClicked});
        }
        if (auto* navigation = Navigation.Get())
            navigation->OnNavigation.Remove({this, &HeroCardInfoPopup::HandleNavigation});
        if (auto* abilities = HeroAbilities.Get())
            abilities->OnAbilityClick.Remove({this, &HeroCardInfoPopup::HandleAbilityClick});
        if (auto* details = AbilityDetails.Get())
            details->OnAbilityUpgradeClick.Remove({this, &HeroCardInfoPopup::HandleAbilityUpgradeClicked});
        if (auto* button = m_StatsButton.Get())
            button->onClick.RemoveListener({this, &HeroCardInfoPopup::NavigateStats});
        if (auto* button = m_AbilitesButton.Get())
            button->onClick.RemoveListener({this, &HeroCardInfoPopup::NavigateAbilities});
        if (auto* details = HeroDetails.Get())
            details->DeInitialize();
        if (auto* details = AbilityDetails.Get())
            details->DeInitialize();
    }

    // Nothing here waits, so the returned task is already complete and the popup can be shown at
    // once with its hero, navigation and first tab in place.
    Engine::Task<> HeroCardInfoPopup::OnSetupBeforeShow(CardScreens::HeroCardInfoScreenData data)
    {
        SetHero(data.Hero, nullptr);
        m_CardInfoListener = data.CardInfoListener;
        if (auto* navigation = Navigation.Get())
        {
            if (data.SetNavigation)
                navigation->SetNavigation(data.CardIndex, data.CardsCount, CardScreens::CardDetailType::Hero);
            else
                navigation->DisableNavigation();
        }
        // With navigation off the listener is cleared too, so one left from an earlier showing
        // cannot be asked for a hero by HandleNavigation.
        m_NavigationListener = data.SetNavigation ? data.HeroNavigationListener : nullptr;
        // Invoking the button's event runs NavigateStats through the listener added in Initialize,
        // so the popup opens on the stats page whichever tab was used last.
        if (auto* button = m_StatsButton.Get())
            button->onClick.Invoke();
        if (auto* blocker = m_InputBlocker.Get())
            blocker->SetActive(false);
        return Engine::Task<>::CompletedTask();
    }

    // Reactions are built with a pointer to this popup, so the running one is ended before the
    // base class hides the view.
    void HeroCardInfoPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        CancelReaction();
        ScreenView::OnHide(stayOnStack, isOnTop);
    }

    void HeroCardInfoPopup::CancelReaction()
    {
        // Held here while it runs its finish: cancelling clears the running reaction.
        if (auto running = std::move(m_RunningReaction))
            running->Cancel();
        // The move has already emptied the field; this also drops a reaction stored while Cancel
        // was running.
        m_RunningReaction = nullptr;
    }

    // The tab that is open has its button disabled, which stops a second click and also serves as
    // the record of the current page that StatsPageSelected reads. Both buttons must therefore
    // change together with the pages.
    void HeroCardInfoPopup::NavigateStats()
    {
        if (auto* button = m_StatsButton.Get())
            button->SetInteractable(false);
        if (auto* button = m_AbilitesButton.Get())
            button->SetInteractable(true);
        if (auto* page = m_StatsPage.Get())
            page->SetActive(true);
        if (auto* page = m_AbilitiesPage.Get())
            page->SetActive(false);
    }

    void HeroCardInfoPopup::NavigateAbilities()
    {
        if (auto* button = m_StatsButton.Get())
            button->SetInteractable(true);
        if (auto* button = m_AbilitesButton.Get())
            button->SetInteractable(false);
        if (auto* page = m_StatsPage.Get())
            page->SetActive(false);
        if (auto* page = m_AbilitiesPage.Get())
            page->SetActive(true);
    }

    // Goes through the button's click event like a user's click, so without a bound button the
    // page does not change.
    void HeroCardInfoPopup::GoToAbilitiesTab()
    {
        if (auto* button = m_AbilitesButton.Get())
            button->onClick.Invoke();
    }

    // Reads the page from the button state that NavigateStats and NavigateAbilities set; with no
    // stats button bound the answer is false.
    bool HeroCardInfoPopup::StatsPageSelected() const
    {
        const auto* button = m_StatsButton.Get();
        return button != nullptr && !button->Interactable();
    }

    // Turns the hero's abilities into display rows. Abilities without settings are left out, so a
    // row's position may differ from the ability's position in the hero; match them by AbilityId.
    // With the translation "Level", an ability at level 3 gets the description "Level 3".
    std::vector<HeroCardInfoPopup::UnitAbility> HeroCardInfoPopup::CardHeroAbilities(const CardsPlayerHero& cardHero)
    {
        static const Korvel::Framework::Localization::LocalizedTermId LevelTerm{"Label/Level", "Level"};
        std::vector<UnitAbility> rows;
        for (const auto& ability : cardHero.Abilities)
        {
            if (ability.Settings == nullptr)
                continue;
            UnitAbility row;
            row.AbilityId = ability.Settings->HeroAbilityId;
            row.Icon = ability.Settings->Icon();
            row.Name = ability.Settings->Name();
            row.Locked = !ability.Unlocked;
            row.UnlockLevel = ability.Settings->UnlockRank;
            row.Level = ability.AbilityLevel;
            row.Description = LevelTerm.GetTranslation() + " " + std::to_string(ability.AbilityLevel);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Shows a hero and picks an ability for it: the given one if its icon exists, otherwise the
    // first icon, or none when there are no icons. A hero that is not a CardsPlayerHero, null
    // included, updates only the details and the badges. A running reaction is cancelled on the
    // card path, so a new one must be started after this call.
    void HeroCardInfoPopup::SetHero(IPlayerHero* hero, const HeroAbility* ability)
    {
        m_Hero = hero;
        if (auto* card = dynamic_cast<CardsPlayerHero*>(hero))
        {
            CancelReaction();
            if (auto* detail = CardDetails.Get())
                detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(*card));
            auto* abilities = HeroAbilities.Get();
            if (abilities != nullptr)
            {
                // Forget the old icon before the icons are rebuilt, otherwise HandleAbilityClick
                // would try to deselect one from the previous set.
                m_SelectedAbility = nullptr;
                abilities->CreateAbilities(CardHeroAbilities(*card));
                const auto icons = abilities->Icons();
                AbilityPrefab* selected = nullptr;
                if (ability != nullptr && ability->Settings != nullptr)
                    selected = abilities->FindAbility(ability->Settings->HeroAbilityId);
                if (selected == nullptr && !icons.empty())
                    selected = icons.front();
                if (selected != nullptr)
                    HandleAbilityClick(selected);
            }
        }
        if (auto* details = HeroDetails.Get())
            details->SetDetails(hero);
        if (auto* badges = Notifications.Get())
            badges->SetHero(hero);
    }

    // Finds the ability behind the icon by its id, since rows and abilities need not share
    // positions, and passes the hero's own ability object to the details panel, not a copy.
    void HeroCardInfoPopup::HandleAbilityClick(AbilityPrefab* icon)
    {
        auto* card = dynamic_cast<CardsPlayerHero*>(m_Hero);
        if (card == nullptr || icon == nullptr)
            return;
        // Deselect before selecting: when the clicked icon is already the selected one, the
        // reverse order would leave it unmarked.
        if (AbilityPrefab* previous = m_SelectedAbility.Get())
            previous->SetSelected(false);
        for (auto& ability : card->Abilities)
            if (ability.Settings != nullptr && ability.Settings->HeroAbilityId == icon->AbilityId())
            {
                if (auto* details = AbilityDetails.Get())
                    details->Show(m_Hero, &ability, -1);
                break;
            }
        m_SelectedAbility = icon;
        icon->SetSelected(true);
    }

    // The hero is changed first so that the panels and the listener see the new values. Only the
    // details and badges are redrawn, without SetHero, which keeps the chosen ability and any
    // running reaction.
    void HeroCardInfoPopup::HandleStatAdd(int stat)
    {
        if (m_Hero == nullptr)
            return;
        m_Hero->AddStat(stat);
        if (auto* details = HeroDetails.Get())
            details->SetDetails(m_Hero);
        if (auto* badges = Notifications.Get())
            badges->SetHero(m_Hero);
        if (m_CardInfoListener != nullptr)
            m_CardInfoListener->OnStatAdd(m_Hero, stat);
    }

    // A free upgrade skips both the rank check and the currency check. A paid one needs
    // CanUpgradeHeroRank first, and only then does a lack of currency send the player to the shop.
    void HeroCardInfoPopup::HandleUpgradeClicked(bool freeUpgrade)
    {
        auto* card = dynamic_cast<CardsPlayerHero*>(m_Hero);
        if (m_HeroService == nullptr || card == nullptr)
            return;
        bool upgraded = false;
        if (freeUpgrade)
        {
            m_HeroService->UpgradeHeroRank(m_Hero, true);
            upgraded = true;
        }
        else if (m_HeroService->CanUpgradeHeroRank(m_Hero))
        {
            if (m_HeroService->HaveEnoughCurrencyForUpgrade(*card, std::string(UpgradeCheckSource)))
            {
                m_HeroService->UpgradeHeroRank(m_Hero, false);
                upgraded = true;
            }
            else
                UpgradePurchaseInsufficient(*card);
        }
        if (upgraded)
        {
            // The order matters: SetHero cancels the running reaction, so starting the rank-up
            // reaction first would end it immediately.
            SetHero(m_Hero, nullptr);
            DoReact(std::make_shared<CardScreens::RankUpHeroReaction>(this, card));
        }
        if (m_CardInfoListener != nullptr)
            m_CardInfoListener->OnHeroUpgraded(m_Hero);
    }

    // The ability is used again after the upgrade, by SetHero, the details panel and the reaction,
    // so the reference must stay valid across UpgradeAbility. When the cost is not covered, the
    // shop opens only if a missing currency is found.
    void HeroCardInfoPopup::HandleAbilityUpgradeClicked(HeroAbility& ability, int32_t level, bool isFree)
    {
        if (m_HeroService == nullptr)
            return;
        if (isFree || m_HeroService->HaveAbilityUpgradeCost(ability, level))
        {
            m_HeroService->UpgradeAbility(ability, level, isFree);
            // Passing the ability keeps it selected after the icons are rebuilt; null would jump
            // back to the first icon.
            SetHero(m_Hero, &ability);
            // SetHero reaches the details panel only through an ability icon, so this call covers
            // the case where no icon panel is bound.
            if (auto* details = AbilityDetails.Get())
                details->Show(m_Hero, &ability, -1);
            DoReact(std::make_shared<CardScreens::AbilityLevelUpReaction>(this, dynamic_cast<CardsPlayerHero*>(m_Hero),
                                                                          &ability));
            return;
        }
        if (m_CurrencyInventory == nullptr)
            return;
        if (auto currency = CardScreens::CardUpgradePurchase::MissingCurrency(
                m_HeroService->GetAbilityUpgradeCost(ability, level), *m_CurrencyInventory))
            ShopWithoutWaiting(std::move(currency));
    }

    // Null can mean that there is no inventory to compare with; the rank upgrade path hands it on
    // and GoToShop still opens the shop.
    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> HeroCardInfoPopup::MissingUpgradeCurrency(
        const Korvel::Framework::MetaCards::IConcreteCard& card) const
    {
        if (m_CurrencyInventory == nullptr)
            return nullptr;
        return CardScreens::CardUpgradePurchase::MissingCurrency(card, *m_CurrencyInventory, nullptr);
    }

    void HeroCardInfoPopup::UpgradePurchaseInsufficient(const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        ShopWithoutWaiting(MissingUpgradeCurrency(card));
    }

    // Click handlers are not coroutines, so the task is started and let go; nobody waits for its
    // result.
    void HeroCardInfoPopup::ShopWithoutWaiting(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
    {
        GoToShop(std::move(currency)).Forget();
    }

    // The currency is taken by value so that the coroutine owns it while suspended. The popup must
    // still exist when the shop call completes, because CloseScreen runs on it then.
    Engine::Task<> HeroCardInfoPopup::GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (holder == nullptr)
            co_return;
        // Without a short currency the shop opens where it opens.
        co_await CardScreens::CardUpgradePurchase::ShowShopAt(*holder, std::move(currency));
        CloseScreen();
    }

    // The listener turns the new index into a hero; if it returns null, the current hero stays on
    // screen.
    void HeroCardInfoPopup::HandleNavigation(const CardScreens::NavigateParams& params)
    {
        if (m_NavigationListener == nullptr)
            return;
        if (IPlayerHero* hero = m_NavigationListener->OnIndexChanged(params.DetailIndex))
            SetHero(hero, nullptr);
    }

    // The reaction is stored before Execute so that one finishing inside that call can clear
    // itself through FinishReaction. Stored afterwards, it would remain as running although it had
    // ended.
    void HeroCardInfoPopup::DoReact(std::shared_ptr<CardScreens::IScreenReaction> reaction)
    {
        CancelReaction();
        m_RunningReaction = reaction;
        if (reaction != nullptr)
            reaction->Execute();
    }

    // Compares identity so that a late finish does no harm: if B has replaced A, a call from A
    // leaves B in place.
    void HeroCardInfoPopup::FinishReaction(CardScreens::IScreenReaction* reaction)
    {
        if (m_RunningReaction.get() == reaction)
            m_RunningReaction = nullptr;
    }
} // namespace Scripts::Runtime::Screens
