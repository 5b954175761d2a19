/*
 * Switches a screen between army, spell and hero panels, showing one group of scene objects at a
 * time. Navigate picks one of three methods, each of which stores activeTab, sets the visibility
 * of the three groups and ends in Switch, which updates the buttons and calls OnTabChanged. The
 * stored tab is announced again whenever the component is enabled.
 */
#include "game/CardScreens/FightDetailNavigationPanel.h"

#include "framework/Core/IStarteable.h"

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        // References whose object is gone are skipped, so a group may hold empty entries.
        void ShowAll(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects, bool shown)
        {
            for (const auto& entry : objects)
                if (Engine::SceneObject* object = entry.Get())
                    object->SetActive(shown);
        }

        void Pressable(const Engine::ObjectRef<Engine::UI::Button>& button, bool pressable)
        {
            if (Engine::UI::Button* target = button.Get())
                target->SetInteractable(pressable);
        }
    } // namespace

    // The panel itself is left out because calling its own Initialize from here would recurse
    // without end. The cast makes both sides pointers to the same interface, so the comparison is
    // between like types.
    void FightDetailNavigationPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // The objects the bar's own initializer lists, when the designer put one beside it.
        for (auto* sibling : GetComponents<Boothstrap::IInitializableContext>())
            if (sibling != static_cast<Boothstrap::IInitializableContext*>(this))
                sibling->Initialize(context);
    }

    void FightDetailNavigationPanel::OnStart()
    {
        for (auto* sibling : GetComponents<Korvel::Framework::Core::IStarteable>())
            sibling->OnStart();
    }

    // Only the listener is told; panels and buttons keep the state they had. A listener attached
    // later than this call misses the announcement.
    void FightDetailNavigationPanel::OnEnable()
    {
        if (OnTabChanged)
            OnTabChanged(activeTab);
    }

    void FightDetailNavigationPanel::Navigate(CardNavigationTab tab)
    {
        switch (tab)
        {
        case CardNavigationTab::Army:
            NavigateArmy();
            break;
        case CardNavigationTab::Spells:
            NavigateSpell();
            break;
        case CardNavigationTab::Heroes:
            NavigateHeroes();
            break;
        }
    }

    // activeTab is stored before Switch calls out, so if the listener causes another navigation,
    // that later choice is not overwritten on return.
    void FightDetailNavigationPanel::NavigateArmy()
    {
        activeTab = CardNavigationTab::Army;
        ShowAll(HeroPanel, false);
        ShowAll(SpellPanel, false);
        ShowAll(ArmyPanel, true);
        Switch(CardNavigationTab::Army);
    }

    void FightDetailNavigationPanel::NavigateSpell()
    {
        activeTab = CardNavigationTab::Spells;
        ShowAll(ArmyPanel, false);
        ShowAll(HeroPanel, false);
        ShowAll(SpellPanel, true);
        Switch(CardNavigationTab::Spells);
    }

    void FightDetailNavigationPanel::NavigateHeroes()
    {
        activeTab = CardNavigationTab::Heroes;
        ShowAll(HeroPanel, true);
        ShowAll(ArmyPanel, false);
        ShowAll(SpellPanel, false);
        Switch(CardNavigationTab::Heroes);
    }

    // The button of the current tab is the one that cannot be pressed: for Spells, SpellButton is
    // disabled while ArmyButtn and HeroesButton are enabled. Buttons are set before the listener
    // runs.
    void FightDetailNavigationPanel::Switch(CardNavigationTab tab)
    {
        Pressable(ArmyButtn, tab != CardNavigationTab::Army);
        Pressable(SpellButton, tab != CardNavigationTab::Spells);
        Pressable(HeroesButton, tab != CardNavigationTab::Heroes);
        if (OnTabChanged)
            OnTabChanged(tab);
    }

    // Sends the notification alone; the panels, the buttons and activeTab stay as they are.
    void FightDetailNavigationPanel::ChangeCardTab(CardNavigationTab tab)
    {
        if (OnTabChanged)
            OnTabChanged(tab);
    }

    Engine::UI::Button* FightDetailNavigationPanel::GetButton(CardNavigationTab tab) const
    {
        switch (tab)
        {
        case CardNavigationTab::Army:
            return ArmyButtn.Get();
        case CardNavigationTab::Spells:
            return SpellButton.Get();
        case CardNavigationTab::Heroes:
            return HeroesButton.Get();
        }
        // Reached only for a value outside the three cases. Null can also come from a case above
        // when its button reference is empty, so callers must check.
        return nullptr;
    }
} // namespace Scripts::Runtime::CardScreens
