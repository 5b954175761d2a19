#pragma once

#include "engine/async/Task.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/IUpdateable.h"
#include "game/Settings/MapType.h"

#include <cstdint>
#include <string>

namespace Engine
{
    class Transform;
}
namespace Korvel::Framework::Screens
{
    class IWidgetProvider;
}

namespace Scripts::Runtime::TimedEvents
{
    struct TimedEventData;
    class ITimedEvent;
    class EventVisualPrefab;

    // How screens show a running event without knowing its mode; each mode brings its own.
    class ITimedEventVisual
    {
    public:
        virtual ~ITimedEventVisual() = default;
        // Shows the mode's detail panel for the event under the parent and returns it; the widget
        // provider (may be null) registers a new panel with the screen.
        virtual EventVisualPrefab* UpdateEventVisual(Engine::Transform* parent, ITimedEvent& timedEvent,
                                                     Korvel::Framework::Screens::IWidgetProvider* widgetProvider) = 0;
        // Shows the event's small graphic under the parent, in place of what was there.
        virtual void UpdateEventGraphic(Engine::Transform* parent) = 0;
    };

    // The game a running event is played by.
    class IEventGame
    {
    public:
        virtual ~IEventGame() = default;
        // Null for a mode that has no panel yet.
        virtual ITimedEventVisual* EventVisual() const = 0;
        // Begins the run, or restores it from the data's EventData.
        virtual void EventStart(ITimedEvent& timedEvent, TimedEventData& data) = 0;
        virtual Engine::Task<> StartGame() = 0;
        virtual void OnUpdate() = 0;
        virtual void EventFinish() = 0;
        // Writes the run's state into the data's EventData.
        virtual void SaveData(TimedEventData& data) = 0;
    };

    // One running timed event.
    class ITimedEvent : public Korvel::Framework::Core::IUpdateable
    {
    public:
        // The id of the event's setting.
        virtual int32_t Id() const = 0;
        virtual std::string EventName() const = 0;
        // The setting's name, the event's identifier in analytics.
        virtual std::string EventId() const = 0;
        // Zero or less once the run is over.
        virtual Engine::TimeSpan TimeRemaining() const = 0;
        virtual Engine::DateTime ScheduledIn() const = 0;
        virtual Engine::TimeSpan Lenght() const = 0;
        virtual bool Finished() const = 0;
        virtual ITimedEventVisual* EventVisual() const = 0;
        virtual void StartEvent(Engine::DateTime scheduledIn) = 0;
        virtual void SetProgress(float progress) = 0;
        virtual void EventFinished() = 0;
        // Whether the player picks the difficulty the event is played on.
        virtual bool HasChoosableDifficulty() const = 0;
        virtual bool HasChosenDifficulty() const = 0;
        virtual Map::MapDifficulty ChosenDifficulty() const = 0;
        virtual void SetChosenDifficulty(Map::MapDifficulty difficulty) = 0;
    };

    // A running event with a game to play.
    class IGameEvent : public ITimedEvent
    {
    public:
        virtual float GameProgress() const = 0;
        virtual IEventGame* EventGame() const = 0;
        virtual Engine::Task<> StartGame() = 0;
    };
} // namespace Scripts::Runtime::TimedEvents
