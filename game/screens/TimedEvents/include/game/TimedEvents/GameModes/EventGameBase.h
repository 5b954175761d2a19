#pragma once

#include "engine/core/Event.h"
#include "game/TimedEvents/ITimedEvent.h"
#include "game/TimedEvents/TimedEventData.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // The base of every game mode: keeps the running event and tells when a game begins and
    // ends.
    class EventGameBase : public IEventGame
    {
    public:
        Engine::Event<> OnGameStarted;
        Engine::Event<> OnGameFinished;

        // Keeps the event and shows its saved progress.
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override
        {
            m_Event = &timedEvent;
            timedEvent.SetProgress(data.Progress);
        }
        void OnUpdate() override {}
        void EventFinish() override {}

    protected:
        void GameStarted() { OnGameStarted.Invoke(); }
        void GameFinished() { OnGameFinished.Invoke(); }

        ITimedEvent* m_Event = nullptr;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
