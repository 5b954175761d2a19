/*
 * Runs the card screen with its army, spells and heroes tabs. Initialize fetches the services,
 * connects the panels and measures the layout; OnSetupBeforeShow fills the panels and opens the
 * requested tab. Selecting an army card turns its position into a scroll target with the stored
 * heights, and a change of hero refills the army panel. DeInitialize undoes the subscriptions, so
 * it has to be paired with Initialize.
 */
#include "game/CardScreens/CardManagmentScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Core/Guard.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Units/CardUnitStack.h"

#include <cmath>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // A missing rect counts as zero height, which lets Measure add up parts without checking
        // each one. The absolute value keeps a rect with negative height usable.
        float Height(const Engine::UI::LayoutRect* rect)
        {
            return rect != nullptr ? std::fabs(rect->GetRect().height) : 0.0f;
        }

        // Gives null for an object whose transform is not a layout rect, so callers have to test
        // the result.
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return object != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()) : nullptr;
        }

        Engine::UI::LayoutRect* ContentRect(const Engine::UI::ScrollView* scroller)
        {
            return scroller != nullptr ? RectOf(scroller->Content()) : nullptr;
        }
    } // namespace

    void CardManagmentScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_PlayerArmy = locator.Get<Scripts::Runtime::Player::IPlayerArmy>();
        m_PlayerHeroes = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        // Both checks come before the first subscription, so a missing service throws without
        // leaving handlers behind.
        Korvel::Framework::Core::Guard::ThrowIfNull(m_PlayerArmy);
        Korvel::Framework::Core::Guard::ThrowIfNull(m_PlayerHeroes);
        if (auto* army = ArmyPanel.Get())
            army->OnSelectedCard.Add({this, &CardManagmentScreen::CardSelected});
        if (auto* tabs = CardNavigation.Get())
        {
            // The callback holds an object reference and resolves it on each call instead of
            // keeping a bare pointer to the screen. It is set before NavigateArmy, so a tab change
            // raised from there would already be handled.
            tabs->OnTabChanged = [screen = Engine::ObjectRef<CardManagmentScreen>(this)](CardNavigationTab tab)
            {
                if (CardManagmentScreen* shown = screen.Get())
                    shown->TabChanged(tab);
            };
            tabs->NavigateArmy();
            tabs->Initialize(context);
        }
        if (auto* army = ArmyPanel.Get())
            army->Initialize(context);
        if (auto* spells = SpellsPanel.Get())
            spells->Initialize(context);
        if (auto* heroes = HeroesPanel.Get())
        {
            heroes->Initialize(context);
            heroes->OnHeroChanged.Add({this, &CardManagmentScreen::HeroChanged});
        }
        Measure();
    }

    void CardManagmentScreen::DeInitialize()
    {
        if (auto* army = ArmyPanel.Get())
        {
            // The handler is taken off before the panel shuts down, so a selection change during
            // the shutdown does not reach this screen. The heroes panel follows the same order.
            army->OnSelectedCard.Remove({this, &CardManagmentScreen::CardSelected});
            army->DeInitialize();
        }
        if (auto* tabs = CardNavigation.Get())
            tabs->OnTabChanged = nullptr;
        if (auto* spells = SpellsPanel.Get())
            spells->DeInitialize();
        if (auto* heroes = HeroesPanel.Get())
        {
            heroes->OnHeroChanged.Remove({this, &CardManagmentScreen::HeroChanged});
            heroes->DeInitialize();
        }
    }

    void CardManagmentScreen::Measure()
    {
        const auto* army = ArmyPanel.Get();
        const auto* cards = army != nullptr ? army->UnitCards.Get() : nullptr;
        // The height is read from the prefab, so it is known before a card has been created. If it
        // is missing the height is 0, and ScrollTarget then gives no target for cards below the
        // top.
        const auto* prefab = cards != nullptr ? cards->Prefab.Get() : nullptr;
        m_CardHeight = prefab != nullptr ? Height(RectOf(prefab->Owner())) : 0.0f;
        m_BaseComponentsHeight = Height(BaseComponents.Get()) + Height(TabBar.Get());
        const auto* scroller = Scroller.Get();
        m_ViewportHeight = scroller != nullptr ? Height(RectOf(scroller->Viewport())) : 0.0f;
    }

    Engine::Task<> CardManagmentScreen::OnSetupBeforeShow(CardNavigationTab tab)
    {
        if (auto* bar = NavigationPanel.Get())
        {
            bar->RefreshNavigators(false);
            bar->ShowBar(true);
        }
        if (auto* army = ArmyPanel.Get())
            army->FillCards();
        if (auto* spells = SpellsPanel.Get())
            spells->FillCards();
        if (auto* heroes = HeroesPanel.Get())
            heroes->FillCards();
        // Raised after the panels are filled, so listeners can look up cards, and before the
        // requested tab is opened.
        OnCardsInitialised.Invoke(this, this);
        if (auto* tabs = CardNavigation.Get())
        {
            tabs->OnStart();
            tabs->Navigate(tab);
        }
        return Engine::Task<>::CompletedTask();
    }

    // The selection is dropped whichever tab was chosen, so none is carried over from one tab to
    // another.
    void CardManagmentScreen::TabChanged(CardNavigationTab tab)
    {
        (void)tab;
        if (auto* army = ArmyPanel.Get())
            army->Deselect();
        if (auto* heroes = HeroesPanel.Get())
            heroes->Deselect();
    }

    void CardManagmentScreen::HeroChanged(External_Assets::HexCombat::Scripts::Core::IPlayerHero*)
    {
        // The army tab shows the new hero's slots.
        if (auto* army = ArmyPanel.Get())
            army->FillCards();
    }

    // Returns the content position that brings a card into view, or nothing if it may stay. With
    // cardY -1500, card height 200, spacing 20, offset 0, base height 100 and viewport 800, row is
    // trunc(1380 / 200) = 6 and target is 30 + 1200 = 1230. Content at 0 moves to 1230, at 1400 it
    // stays, and at 1700, beyond 1630, it moves to 1230 - (800 - 300) = 730.
    std::optional<float> CardManagmentScreen::ScrollTarget(float cardY, float contentY, float cardHeight,
                                                           float rowSpacing, float selectionScrollOffset,
                                                           float baseComponentsHeight, float viewportHeight)
    {
        // A centre at or above the content's top edge means scrolling fully back to the start.
        if (cardY >= 0)
            return 0.0f;
        // Guards the division below when no card height could be measured.
        if (cardHeight <= 0)
            return std::nullopt;
        const float row = std::trunc(-(cardY + cardHeight / 2 + rowSpacing) / cardHeight);
        const float target = selectionScrollOffset + 0.3f * baseComponentsHeight + cardHeight * row;
        if (contentY < target)
            return target;
        if (contentY > target + 2 * cardHeight)
            return target - (viewportHeight - 1.5f * cardHeight);
        return std::nullopt;
    }

    void CardManagmentScreen::CardSelected(Scripts::UI::Prefabs::ConcreteCardPrefab* sender,
                                           Scripts::UI::Prefabs::ConcreteCardPrefab*)
    {
        Engine::UI::LayoutRect* content = ContentRect(Scroller.Get());
        if (sender == nullptr || content == nullptr)
            return;
        // The card's centre below the content's top edge, as a list laid out from the top
        // places it.
        const Engine::Vector3 centre = content->InverseTransformPoint(sender->Owner()->GetTransform()->Position());
        const Engine::Rect bounds = content->GetRect();
        // Subtracting the top edge makes the value independent of the pivot: a centre at 350 under
        // a top edge at 600 gives -250.
        const float cardY = centre.y - bounds.YMax();
        const Engine::Vector2 at = content->AnchoredPosition();
        const auto target = ScrollTarget(cardY, at.y, m_CardHeight, RowSpacing, SelectionScrollOffset,
                                         m_BaseComponentsHeight, m_ViewportHeight);
        // The current x is passed through, so the movement is vertical only.
        if (target)
            Engine::Tweening::AnchorTo(content, Engine::Vector2{at.x, *target}, ScrollSeconds);
    }

    void CardManagmentScreen::HealAllClick()
    {
        if (m_PlayerHeroes == nullptr || m_PlayerArmy == nullptr)
            return;
        std::vector<Scripts::Runtime::Player::ArmyStackCard> wounded;
        Scripts::Runtime::Player::IPlayerArmyHealingSubservice::Stacks stacks;
        // A stack counts as wounded while it is below its maximum: 7 of 10 is collected, 10 of 10
        // is left out.
        for (auto& card : m_PlayerHeroes->GetHeroCardArmy())
            if (card.Stack != nullptr && card.Stack->Count() < card.Stack->MaxCount())
            {
                // The stack is copied before the card is moved from, since the move may empty
                // card.Stack.
                stacks.push_back(card.Stack);
                wounded.push_back(std::move(card));
            }
        // The army is healed in one request. If it is refused, no view is refreshed.
        if (stacks.empty() || !m_PlayerArmy->Healing().TryToHealArmy(stacks))
            return;
        auto* army = ArmyPanel.Get();
        auto* cards = army != nullptr ? army->UnitCards.Get() : nullptr;
        // Only the wounded cards are redrawn, and one without a view in the panel is passed over.
        if (cards != nullptr)
            for (const auto& card : wounded)
                if (auto* view = cards->Find(card.Id))
                    cards->Refresh(view->StackCard());
    }
} // namespace Scripts::Runtime::Screens
