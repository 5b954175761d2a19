/*
 * Shows one dungeon class at a time through a row of tabs. A click travels from the tab's button
 * through its delegate to the screen, which remembers the class and passes it to each live tab;
 * each tab then works out its own button, panel, label and lock.
 */
#include "game/Screens/DungeonMainScreen.h"

#include "game/Screens/IDungeonClassLocks.h"

#include <utility>

namespace Scripts::Runtime::Screens
{
    void DungeonMainScreenTab::Initialize(Engine::Delegate<void(Map::DungeonClass)> onClicked,
                                          const IDungeonClassLocks* locks)
    {
        m_OnClicked = std::move(onClicked);
        m_CampaignService = locks;
        // The listener is named by object and method, so Deinitialize can remove it by giving the
        // same pair.
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.AddListener({this, &DungeonMainScreenTab::OnClicked});
    }

    void DungeonMainScreenTab::Deinitialize()
    {
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.RemoveListener({this, &DungeonMainScreenTab::OnClicked});
    }

    void DungeonMainScreenTab::OnClicked()
    {
        if (m_OnClicked)
            m_OnClicked(m_DungeonClass);
    }

    bool DungeonMainScreenTab::IsLocked() const
    {
        // With no lock service, no tab counts as locked.
        return m_CampaignService != nullptr && m_CampaignService->IsLocked(m_DungeonClass);
    }

    void DungeonMainScreenTab::UpdateTab(Map::DungeonClass activePanel)
    {
        const bool locked = IsLocked();
        const bool selected = activePanel == m_DungeonClass;
        // The selected tab cannot be clicked again, as its panel is already open. The lock does
        // not affect the panel: a class that is both selected and locked shows its panel and its
        // lock.
        if (Engine::UI::Button* button = m_Button.Get())
            button->SetInteractable(!locked && !selected);
        if (Engine::SceneObject* panel = m_Panel.Get())
            panel->SetActive(selected);
        if (Engine::SceneObject* label = m_Label.Get())
            label->SetActive(selected);
        if (Engine::SceneObject* lock = m_Lock.Get())
            lock->SetActive(locked);
    }

    void DungeonMainScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        const auto* locks = context.ServiceLocator().Get<IDungeonClassLocks>();
        for (const auto& tab : m_Tabs)
            if (DungeonMainScreenTab* alive = tab.Get())
                alive->Initialize({this, &DungeonMainScreen::OnTabClicked}, locks);
    }

    void DungeonMainScreen::DeInitialize()
    {
        for (const auto& tab : m_Tabs)
            if (DungeonMainScreenTab* alive = tab.Get())
                alive->Deinitialize();
    }

    void DungeonMainScreen::OnShow(bool)
    {
        // Reopens the class shown last, and asks for the locks afresh, so a class unlocked since
        // then becomes clickable.
        ShowPanel(m_LastShownPanel);
    }

    void DungeonMainScreen::OnTabClicked(Map::DungeonClass dungeonClass)
    {
        ShowPanel(dungeonClass);
    }

    void DungeonMainScreen::ShowPanel(Map::DungeonClass dungeonClass)
    {
        m_LastShownPanel = dungeonClass;
        for (const auto& tab : m_Tabs)
            if (DungeonMainScreenTab* alive = tab.Get())
                alive->UpdateTab(dungeonClass);
    }
} // namespace Scripts::Runtime::Screens
