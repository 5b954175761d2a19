/*
 * Fills the spell screen with owned and locked cards and opens the info popup for a clicked one.
 * Initialize fetches the services and connects the two lists, and FillCards needs those services
 * to have anything to show. For an owned card the panel also acts as the popup's navigation
 * listener and answers OnIndexChanged with the matching view. The popup's events are shared by its
 * type and not tied to one showing, so PopupClosed must take the handlers off again.
 */
#include "game/CardScreens/SpellsPanel.h"

#include "engine/core/SceneObject.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/SpellCards/IZelvanSpellCardService.h"

#include <algorithm>

namespace Scripts::Runtime::CardScreens
{
    using Scripts::Runtime::Screens::CardInfoPopup;

    namespace
    {
        // A card without a rarity counts as 0, so it sorts level with rarity 0 instead of being
        // dereferenced.
        int32_t RarityValue(const Spells::ZelvanSpellCard& card)
        {
            const auto* rarity = card.Rarity();
            return rarity != nullptr ? rarity->Value : 0;
        }

        // The popup on top is handed the card; otherwise one is shown over the screen.
        void ShowInfo(Korvel::Framework::Screens::IScreenHolder& holder, const CardInfoScreenData& data)
        {
            if (auto* popup = holder.GetOnStack<CardInfoPopup>(true))
                popup->SetCard(data);
            else
                holder.Show(CardInfoPopup::ID, data, true);
        }
    } // namespace

    void SpellsPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_SpellBook = locator.Get<Scripts::Runtime::Player::IPlayerSpellBook>();
        m_SpellCardService = locator.Get<Spells::IZelvanSpellCardService>();
        m_ScreenHolderLocator = locator.Get<Scripts::Runtime::Screens::IScreenHolderLocator>();
        // This handler captures the panel itself, so DeInitialize has to clear it before the panel
        // goes away.
        if (auto* cards = SpellCards.Get())
            cards->OnInfoClick = [this](HeroSpellCardPrefab* view, const std::shared_ptr<Spells::ZelvanSpellCard>& card)
            { InfoClicked(view, card); };
        if (auto* locked = LockedSpells.Get())
            locked->OnCardClick.Add({this, &SpellsPanel::LockedClicked});
    }

    void SpellsPanel::DeInitialize()
    {
        if (auto* cards = SpellCards.Get())
            cards->OnInfoClick = nullptr;
        if (auto* locked = LockedSpells.Get())
            locked->OnCardClick.Remove({this, &SpellsPanel::LockedClicked});
        // Also covers a panel that is shut down while its popup is still open; otherwise the
        // popup's events would keep pointing here.
        PopupClosed();
    }

    void SpellsPanel::FillCards()
    {
        if (auto* cards = SpellCards.Get(); cards != nullptr && m_SpellBook != nullptr)
        {
            auto owned = m_SpellBook->PlayerSpellCards();
            // Empty entries must go before the sort, because its comparison dereferences both
            // cards.
            owned.erase(std::remove(owned.begin(), owned.end(), nullptr), owned.end());
            // Lowest rarity first. The stable sort keeps the spell book's order among cards of
            // equal rarity.
            std::stable_sort(owned.begin(), owned.end(),
                             [](const auto& a, const auto& b) { return RarityValue(*a) < RarityValue(*b); });
            cards->Create(owned);
        }
        if (auto* locked = LockedSpells.Get(); locked != nullptr && m_SpellCardService != nullptr)
        {
            auto notOwned = m_SpellCardService->GetUnOwnedCards();
            // Spells that unlock at a lower rank come first, and equal ranks keep the order the
            // service gave.
            std::stable_sort(notOwned.begin(), notOwned.end(),
                             [](const auto& a, const auto& b) { return a->UnlockRank < b->UnlockRank; });
            locked->Create(notOwned);
        }
    }

    CardNavigationItem SpellsPanel::OnIndexChanged(int index)
    {
        if (const auto* cards = SpellCards.Get())
            for (HeroSpellCardPrefab* view : cards->Cards())
                if (view->Index == index && view->Owner()->ActiveSelf())
                    return view;
        return {};
    }

    void SpellsPanel::InfoClicked(HeroSpellCardPrefab* view, const std::shared_ptr<Spells::ZelvanSpellCard>& card)
    {
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        const auto* cards = SpellCards.Get();
        if (holder == nullptr || card == nullptr || cards == nullptr)
            return;
        CardInfoScreenData data;
        data.ZelvanSpellCard = card;
        data.SetNavigation = true;
        data.CardIndex = view != nullptr ? view->Index : 0;
        // Counts the views on display rather than all that exist: with 8 views of which 5 are
        // active, the popup is told 5.
        data.CardsCount =
            static_cast<int>(std::count_if(cards->Cards().begin(), cards->Cards().end(),
                                           [](const auto* shown) { return shown->Owner()->ActiveSelf(); }));
        data.NavigationListener = this;
        ShowInfo(*holder, data);
        // Once per showing of the popup: a second card handed to it keeps these.
        PopupClosed();
        CardInfoPopup::OnBackClick.Add({this, &SpellsPanel::PopupClosed});
        CardInfoPopup::OnUpgradeSpellClick.Add({this, &SpellsPanel::SpellUpgraded});
    }

    void SpellsPanel::LockedClicked(LockedCardPrefab* view, int32_t)
    {
        // The event carries the general locked card type, and only the spell variant holds a
        // SpellCard to show.
        auto* locked = dynamic_cast<LockedSpellCardPrefab*>(view);
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (locked == nullptr || locked->SpellCard() == nullptr || holder == nullptr)
            return;
        // Only the definition is filled in: a locked spell has no player card, and this panel does
        // not offer itself as navigation listener.
        CardInfoScreenData data;
        data.SpellCard = locked->SpellCard();
        holder->Show(CardInfoPopup::ID, data, true);
    }

    void SpellsPanel::PopupClosed()
    {
        CardInfoPopup::OnBackClick.Remove({this, &SpellsPanel::PopupClosed});
        CardInfoPopup::OnUpgradeSpellClick.Remove({this, &SpellsPanel::SpellUpgraded});
    }

    void SpellsPanel::SpellUpgraded(const std::shared_ptr<Spells::ZelvanSpellCard>& card)
    {
        // Passes on just the upgraded card, so the list is not rebuilt or sorted again here.
        if (auto* cards = SpellCards.Get())
            cards->Refresh(card);
    }
} // namespace Scripts::Runtime::CardScreens
