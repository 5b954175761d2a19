/*
 * Ties together the parts of one timed event: its saved state in shared data, its configuration in
 * a setting, and its play in an owned game object. Progress, difficulty and start time are read
 * from and written to the shared data directly, while starting, updating and finishing are passed
 * on to the game. The game's own state reaches the data only through SaveData, which runs after a
 * played game and whenever GetData is called.
 */
#include "game/TimedEvents/TimedGameEvent.h"

#include "framework/Core/ITimeService.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <utility>

namespace Scripts::Runtime::TimedEvents
{
    // The setting and the time service are kept as plain pointers, so both must outlive this
    // object. Data and game must not be null, because the methods below use them without a check.
    TimedGameEvent::TimedGameEvent(std::shared_ptr<TimedEventData> data, const TimedEventSetting& setting,
                                   std::unique_ptr<IEventGame> game, const Korvel::Framework::Core::ITimeService& time)
        : m_Data(std::move(data)), m_Settings(&setting), m_Time(&time), m_EventGame(std::move(game))
    {
    }

    TimedGameEvent::~TimedGameEvent() = default;

    int32_t TimedGameEvent::Id() const
    {
        return m_Data->Id;
    }

    std::string TimedGameEvent::EventName() const
    {
        return m_Settings->EventName();
    }

    std::string TimedGameEvent::EventId() const
    {
        return m_Settings->Name();
    }

    Engine::TimeSpan TimedGameEvent::TimeRemaining() const
    {
        if (m_Settings->Schedule == nullptr)
            return Engine::TimeSpan::Zero();
        // Computed from the stored start and the current time on each call, so the result follows
        // the clock and any new start.
        return m_Settings->Schedule->GetRemainingTime(*m_Settings, m_Data->ScheduledIn, m_Time->Now());
    }

    Engine::DateTime TimedGameEvent::ScheduledIn() const
    {
        return m_Data->ScheduledIn;
    }

    Engine::TimeSpan TimedGameEvent::Lenght() const
    {
        return m_Settings->Schedule != nullptr ? m_Settings->Schedule->EventLenght() : Engine::TimeSpan::Zero();
    }

    ITimedEventVisual* TimedGameEvent::EventVisual() const
    {
        return m_EventGame->EventVisual();
    }

    void TimedGameEvent::StartEvent(Engine::DateTime scheduledIn)
    {
        // The start time is stored first, because the game receives this same data in EventStart
        // and may ask this event for its remaining time.
        m_Data->ScheduledIn = scheduledIn;
        m_EventGame->EventStart(*this, *m_Data);
    }

    void TimedGameEvent::SetProgress(float progress)
    {
        m_Data->Progress = progress;
    }

    void TimedGameEvent::EventFinished()
    {
        m_EventGame->EventFinish();
    }

    bool TimedGameEvent::HasChoosableDifficulty() const
    {
        return m_Settings->HasChoosableDifficulty;
    }

    bool TimedGameEvent::HasChosenDifficulty() const
    {
        // A negative stored value means no choice yet; -1 gives false, while 0 already counts as a
        // chosen difficulty.
        return static_cast<int32_t>(m_Data->ChoosableDifficulty) >= 0;
    }

    Map::MapDifficulty TimedGameEvent::ChosenDifficulty() const
    {
        return m_Data->ChoosableDifficulty;
    }

    void TimedGameEvent::SetChosenDifficulty(Map::MapDifficulty difficulty)
    {
        m_Data->ChoosableDifficulty = difficulty;
    }

    void TimedGameEvent::OnUpdate()
    {
        m_EventGame->OnUpdate();
    }

    float TimedGameEvent::GameProgress() const
    {
        return m_Data->Progress;
    }

    Engine::Task<> TimedGameEvent::StartGame()
    {
        return PlayAndKeep(m_EventGame.get(), m_Data);
    }

    // The data is taken by value, so the coroutine keeps it alive while it waits. The game is a
    // plain pointer and must live until the task ends. If StartGame throws, SaveData is skipped.
    Engine::Task<> TimedGameEvent::PlayAndKeep(IEventGame* game, std::shared_ptr<TimedEventData> data)
    {
        co_await game->StartGame();
        game->SaveData(*data);
    }

    // Not const, since the game writes its current state into the data first. The reference shows
    // later changes too.
    const TimedEventData& TimedGameEvent::GetData()
    {
        m_EventGame->SaveData(*m_Data);
        return *m_Data;
    }
} // namespace Scripts::Runtime::TimedEvents
