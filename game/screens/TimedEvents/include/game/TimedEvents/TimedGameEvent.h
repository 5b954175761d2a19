#pragma once

#include "game/TimedEvents/ITimedEvent.h"

#include <memory>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::TimedEvents
{
    class TimedEventSetting;
    struct TimedEventData;

    // A running event: its setting, its saved data and the game it is played by. It never
    // changes any of them.
    class TimedGameEvent final : public IGameEvent
    {
    public:
        TimedGameEvent(std::shared_ptr<TimedEventData> data, const TimedEventSetting& setting,
                       std::unique_ptr<IEventGame> game, const Korvel::Framework::Core::ITimeService& time);
        ~TimedGameEvent() override;

        int32_t Id() const override;
        std::string EventName() const override;
        std::string EventId() const override;
        Engine::TimeSpan TimeRemaining() const override;
        Engine::DateTime ScheduledIn() const override;
        Engine::TimeSpan Lenght() const override;
        bool Finished() const override { return TimeRemaining().Ticks() <= 0; }
        ITimedEventVisual* EventVisual() const override;
        void StartEvent(Engine::DateTime scheduledIn) override;
        void SetProgress(float progress) override;
        void EventFinished() override;
        bool HasChoosableDifficulty() const override;
        bool HasChosenDifficulty() const override;
        Map::MapDifficulty ChosenDifficulty() const override;
        void SetChosenDifficulty(Map::MapDifficulty difficulty) override;
        void OnUpdate() override;

        float GameProgress() const override;
        IEventGame* EventGame() const override { return m_EventGame.get(); }
        // The game, then its state written into the data (saved with the next save).
        Engine::Task<> StartGame() override;

        const TimedEventSetting& Setting() const { return *m_Settings; }
        // The data with the game's state written into it.
        const TimedEventData& GetData();

    private:
        static Engine::Task<> PlayAndKeep(IEventGame* game, std::shared_ptr<TimedEventData> data);

        std::shared_ptr<TimedEventData> m_Data;
        const TimedEventSetting* m_Settings;
        const Korvel::Framework::Core::ITimeService* m_Time;
        std::unique_ptr<IEventGame> m_EventGame;
    };
} // namespace Scripts::Runtime::TimedEvents
