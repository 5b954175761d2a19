/*
 * Runs the hero selection screen: a list of owned heroes, a separate view of the current hero, a
 * list of locked heroes and one movable selector. Initialize fetches the services and subscribes
 * to the widgets, and DeInitialize undoes the subscriptions. FillCards builds both lists and then
 * shows the current hero. A touch places the selector on a card, and its buttons lead to changing
 * the hero or opening the info popup. The popup gets this panel as its listener, so it can page
 * through the heroes and report changes back.
 */
#include "game/CardScreens/HeroesPanel.h"

#include "engine/core/SceneObject.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/CardScreens/LockedHeroCardPrefab.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <algorithm>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        int32_t RarityValue(const Korvel::Framework::MetaCards::IGameCard* card)
        {
            // A missing card or a card without a rarity counts as 0, so it sorts below any
            // positive rarity.
            const auto* rarity = card != nullptr ? card->Rarity() : nullptr;
            return rarity != nullptr ? rarity->Value : 0;
        }
    } // namespace

    void HeroesPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_PlayerHeroes = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_HeroCardsService = locator.Get<Scripts::Cards::IHeroCardsService>();
        m_ScreenHolderLocator = locator.Get<Scripts::Runtime::Screens::IScreenHolderLocator>();
        if (auto* selector = HeroSelector.Get())
        {
            selector->OnInfoClick.Add({this, &HeroesPanel::InfoClicked});
            selector->OnUseClick.Add({this, &HeroesPanel::UseClicked});
            selector->OnCardClick.Add({this, &HeroesPanel::SelectorClicked});
        }
        // The list and the current hero's view share one handler, so a touch on either moves the
        // same selector.
        if (auto* cards = HeroCards.Get())
            cards->OnCardClick.Add({this, &HeroesPanel::HeroTouched});
        if (auto* current = PlayerHero.Get())
            current->OnCardClick.Add({this, &HeroesPanel::HeroTouched});
        if (auto* locked = LockedHeroes.Get())
            locked->OnCardClick.Add({this, &HeroesPanel::LockedClicked});
    }

    // Each Remove names the same object and method as its Add in Initialize. A subscription added
    // there needs its counterpart here, or the widget keeps a handler that points to this panel.
    void HeroesPanel::DeInitialize()
    {
        if (auto* selector = HeroSelector.Get())
        {
            selector->OnInfoClick.Remove({this, &HeroesPanel::InfoClicked});
            selector->OnUseClick.Remove({this, &HeroesPanel::UseClicked});
            selector->OnCardClick.Remove({this, &HeroesPanel::SelectorClicked});
        }
        if (auto* cards = HeroCards.Get())
            cards->OnCardClick.Remove({this, &HeroesPanel::HeroTouched});
        if (auto* current = PlayerHero.Get())
            current->OnCardClick.Remove({this, &HeroesPanel::HeroTouched});
        if (auto* locked = LockedHeroes.Get())
            locked->OnCardClick.Remove({this, &HeroesPanel::LockedClicked});
    }

    void HeroesPanel::FillCards()
    {
        if (m_PlayerHeroes == nullptr)
            return;
        if (auto* cards = HeroCards.Get())
        {
            // This is a local copy, so sorting it leaves the order held by the service alone.
            auto owned = m_PlayerHeroes->PlayerHeroes();
            std::stable_sort(owned.begin(), owned.end(),
                             [](const auto& a, const auto& b)
                             {
                                 // Higher level comes first, then higher rarity, then higher rank.
                                 // A level 5 hero of rarity 1 stands before a level 4 hero of
                                 // rarity 3. Full ties keep the service's order because the sort
                                 // is stable.
                                 if (a->Level() != b->Level())
                                     return a->Level() > b->Level();
                                 if (RarityValue(a.get()) != RarityValue(b.get()))
                                     return RarityValue(a.get()) > RarityValue(b.get());
                                 return a->Rank() > b->Rank();
                             });
            cards->Create(owned);
        }
        if (auto* locked = LockedHeroes.Get(); locked != nullptr && m_HeroCardsService != nullptr)
        {
            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> listed;
            // Only cards whose rarity value is strictly above the limit are listed. An entry
            // without a card has rarity value 0 and is compared like the others.
            for (auto& card : m_HeroCardsService->GetUnOwnedCards(*m_PlayerHeroes))
                if (card != nullptr && RarityValue(card->Card.get()) > ListedLockedRarityAbove)
                    listed.push_back(std::move(card));
            // Lowest unlock rank first; cards with equal ranks keep the order the service gave
            // them.
            std::stable_sort(listed.begin(), listed.end(),
                             [](const auto& a, const auto& b) { return a->UnlockRank < b->UnlockRank; });
            locked->Create(listed);
        }
        // This has to come after the list is built: Create activates each view it fills, and this
        // call then hides the one of the current hero.
        ShowCurrentHero();
    }

    // Puts the current hero into the large view and hides the same hero's card in the list, so the
    // hero does not appear twice. With no current hero, both stay as they are.
    void HeroesPanel::ShowCurrentHero()
    {
        IPlayerHero* current = m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        if (current == nullptr)
            return;
        if (auto* large = PlayerHero.Get())
            large->SetHeroCard(current);
        if (auto* cards = HeroCards.Get())
            cards->RefreshFilled(*current, true);
    }

    void HeroesPanel::HeroTouched(HeroCardPrefab* view, IPlayerHero* hero)
    {
        // The old selection is cleared first, because Deselect looks at m_SelectedHero to decide
        // whether the selector must be told. Setting the new hero earlier would make it act on the
        // wrong selection.
        Deselect();
        m_SelectedHero = hero;
        auto* selector = HeroSelector.Get();
        if (selector == nullptr || view == nullptr)
            return;
        selector->SetHeroCard(hero);
        selector->Owner()->SetActive(true);
        // The single selector is moved over the touched card, using world positions because the
        // two objects may have different parents.
        selector->Owner()->GetTransform()->SetPosition(view->Owner()->GetTransform()->Position());
        selector->Select();
        // The use button is hidden when the touched hero is already the current one. Without the
        // hero service there is nothing to compare with, and the button is shown.
        if (auto* use = selector->UseButton.Get())
            use->SetActive(m_PlayerHeroes == nullptr || hero != m_PlayerHeroes->PlayerHero());
        OnSelectedCard.Invoke(view, view);
    }

    void HeroesPanel::Deselect()
    {
        auto* selector = HeroSelector.Get();
        if (selector != nullptr && m_SelectedHero != nullptr)
            selector->Deselect();
        m_SelectedHero = nullptr;
        // The selector is parked at HiddenX rather than deactivated, even if no hero was selected.
        // HeroTouched brings it back by setting its position.
        if (selector != nullptr)
            selector->Owner()->GetTransform()->SetLocalPosition({HiddenX, 0, 0});
    }

    void HeroesPanel::UseClicked(HeroCardSelector*, IPlayerHero* hero)
    {
        // This clears m_SelectedHero, so the code below works with the hero parameter.
        Deselect();
        if (m_PlayerHeroes == nullptr || hero == nullptr)
            return;
        // The previous hero's card must return to the list before ChangeHero, since PlayerHero()
        // is what identifies it. ShowCurrentHero then hides the card of the new hero.
        if (IPlayerHero* previous = m_PlayerHeroes->PlayerHero())
            if (auto* cards = HeroCards.Get())
                cards->RefreshFilled(*previous, false);
        m_PlayerHeroes->ChangeHero(hero);
        OnHeroChanged.Invoke(hero);
        ShowCurrentHero();
    }

    int HeroesPanel::GetHeroIndex(const IPlayerHero& hero) const
    {
        const auto* cards = HeroCards.Get();
        return cards != nullptr ? cards->GetIndex(hero) : -1;
    }

    void HeroesPanel::InfoClicked(HeroCardSelector*, IPlayerHero* hero)
    {
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr || hero == nullptr)
            return;
        HeroCardInfoScreenData data;
        data.Hero = hero;
        data.SetNavigation = true;
        // The index counts hidden list views too, so the current hero's hidden card keeps its
        // place, in line with the count of all owned heroes below. The index is -1 if the hero has
        // no view.
        data.CardIndex = GetHeroIndex(*hero);
        data.CardsCount = m_PlayerHeroes != nullptr ? static_cast<int>(m_PlayerHeroes->PlayerHeroes().size()) : 0;
        data.HeroNavigationListener = this;
        data.CardInfoListener = this;
        holder->Show(Scripts::Runtime::Screens::HeroCardInfoPopup::ID, data, true);
    }

    void HeroesPanel::LockedClicked(LockedCardPrefab* view, int32_t)
    {
        auto* locked = dynamic_cast<LockedHeroCardPrefab*>(view);
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (locked == nullptr || locked->DisplayHero() == nullptr || holder == nullptr)
            return;
        // A locked hero opens without navigation data or listeners, so this panel is not asked for
        // neighbours or told of changes.
        HeroCardInfoScreenData data;
        data.Hero = locked->DisplayHero();
        holder->Show(Scripts::Runtime::Screens::HeroCardInfoPopup::ID, data, true);
    }

    // Turns a popup index back into a hero by its place in the list, the same order GetHeroIndex
    // uses. With 3 views, index 2 gives the last hero, while 3 and -1 give null.
    IPlayerHero* HeroesPanel::OnIndexChanged(int index)
    {
        const auto* cards = HeroCards.Get();
        if (cards == nullptr)
            return nullptr;
        const auto views = cards->Cards();
        return index >= 0 && static_cast<size_t>(index) < views.size() ? views[static_cast<size_t>(index)]->Hero()
                                                                       : nullptr;
    }

    void HeroesPanel::RefreshHero(IPlayerHero* hero)
    {
        if (auto* cards = HeroCards.Get())
            cards->Refresh(hero);
        // The large view is redrawn only if it already shows this hero; otherwise an upgrade of
        // another hero would replace the current one on screen.
        if (auto* large = PlayerHero.Get(); large != nullptr && hero != nullptr && large->Hero() == hero)
            large->SetHeroCard(hero);
    }

    void HeroesPanel::OnStatAdd(IPlayerHero* hero, int)
    {
        RefreshHero(hero);
    }

    void HeroesPanel::OnHeroUpgraded(IPlayerHero* hero)
    {
        RefreshHero(hero);
    }
} // namespace Scripts::Runtime::CardScreens
