#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"

#include <optional>

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
    class IGameEvent;

    // Shows a timed event: its name and time left, and its mode's visual under the prefab parent.
    // A click on the visual plays the event's game, a map event whose difficulty the player picks
    // asking for it first; the popup, still on top afterwards, is set up again. The player stays in
    // the event while screens of its game cover the popup, and leaves it when the popup hides
    // otherwise.
    class TimedEventPopup : public Korvel::Framework::Screens::ScreenView<TimedEventPopup, ITimedEvent*>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/TimedEventPopup";

        Engine::ObjectRef<Engine::Transform> PrefabParent;
        Engine::ObjectRef<Engine::UI::Text> Name;
        Engine::ObjectRef<Engine::UI::Text> Timer;
        Engine::ObjectRef<Engine::SceneObject> TimerObject;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        ITimedEvent* Data() const { return m_GameEvent; }
        EventVisualPrefab* VisualPrefab() const { return m_VisualPrefab.Get(); }
        bool IsEventActive() const { return m_EventActive; }
        bool IsGameActive() const { return m_GameActive; }

        void Setup(ITimedEvent* timedEvent);
        // Completes once the player has left the event.
        Engine::Task<> WaitForExit();
        void EventExit();
        void CloseClick();
        // Tells the game an event's game is over.
        void HandleGameFinished(IGameEvent* gameEvent);
        // The visual's click: plays the event's game; clicks while one is being started are
        // ignored.
        Engine::Task<> HandleClick();

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(ITimedEvent* timedEvent) override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnDestroy() override;

    private:
        void SetEvent(ITimedEvent* timedEvent);
        void VisualClicked();
        void StopListening();
        Korvel::Framework::Screens::IScreenView* TopScreen() const;

        ITimedEvent* m_GameEvent = nullptr;
        Engine::ObjectRef<EventVisualPrefab> m_VisualPrefab;
        bool m_GameActive = false;
        bool m_EventActive = false;
        // Completed when the player leaves the event; a new one for each stay.
        Engine::Transient<std::optional<Engine::TaskCompletionSource<>>> m_Exit;
    };
} // namespace Scripts::Runtime::TimedEvents
