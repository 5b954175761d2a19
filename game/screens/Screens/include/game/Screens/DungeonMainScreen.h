#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Settings/DungeonClass.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    class IDungeonClassLocks;

    // One class's tab of the dungeon hub: its button, its panel and selected label, and the lock
    // badge shown while the class's campaign is closed.
    class DungeonMainScreenTab : public Engine::Behaviour<DungeonMainScreenTab>
    {
    public:
        // Template fields.
        Map::DungeonClass m_DungeonClass = Map::DungeonClass::Bronze;
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::ObjectRef<Engine::SceneObject> m_Panel;
        Engine::ObjectRef<Engine::SceneObject> m_Label;
        // Optional.
        Engine::ObjectRef<Engine::SceneObject> m_Lock;

        void Initialize(Engine::Delegate<void(Map::DungeonClass)> onClicked, const IDungeonClassLocks* locks);
        void Deinitialize();
        void OnClicked();
        // No locks known counts as open.
        bool IsLocked() const;
        // Selected: panel and label on, button off; a locked tab is never pressable.
        void UpdateTab(Map::DungeonClass activePanel);

    private:
        Engine::Delegate<void(Map::DungeonClass)> m_OnClicked;
        const IDungeonClassLocks* m_CampaignService = nullptr;
    };

    // The dungeon hub: a tab per dungeon class, each with its own panel. The class shown last is
    // shown again at the next show, locks read afresh.
    class DungeonMainScreen : public Korvel::Framework::Screens::ScreenView<DungeonMainScreen>,
                              public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/DungeonMainScreen";

        // Template fields.
        std::vector<Engine::ObjectRef<DungeonMainScreenTab>> m_Tabs;
        Map::DungeonClass m_LastShownPanel = Map::DungeonClass::Bronze;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void OnTabClicked(Map::DungeonClass dungeonClass);
        void ShowPanel(Map::DungeonClass dungeonClass);
        // The back control.
        void CloseClick() { CloseScreen(); }

    protected:
        void OnShow(bool isOnTop) override;
    };
} // namespace Scripts::Runtime::Screens
