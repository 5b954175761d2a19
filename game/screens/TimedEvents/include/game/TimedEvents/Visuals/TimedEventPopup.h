#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;

    // Shows a timed event: its name and time left, and its mode's detail panel under the panel
    // parent. When the panel asks to play, a map event whose difficulty the player picks asks for
    // it first; the game is played, and the popup, still on top afterwards, is set up again.
    class TimedEventPopup : public Korvel::Framework::Screens::ScreenView<TimedEventPopup, ITimedEvent*>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/TimedEventPopup";

        Engine::ObjectRef<Engine::Transform> PanelParent;
        Engine::ObjectRef<Engine::UI::Text> EventName;
        Engine::ObjectRef<Engine::UI::Text> TimeRemaining;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        ITimedEvent* Data() const { return m_Event; }
        EventVisualPrefab* Panel() const { return m_Panel.Get(); }
        // Completes once the player leaves the event.
        Engine::Task<> WaitForExit() { return WaitForHide(); }
        void CloseClick() { CloseScreen(); }
        // The panel's play request; also what a test or the panel calls.
        Engine::Task<> PlayAsync();

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(ITimedEvent* timedEvent) override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnDestroy() override;

    private:
        void SetupPanel();
        void PanelClicked();
        void Unsubscribe();
        bool IsOnTop() const;

        ITimedEvent* m_Event = nullptr;
        Engine::ObjectRef<EventVisualPrefab> m_Panel;
    };
} // namespace Scripts::Runtime::TimedEvents
