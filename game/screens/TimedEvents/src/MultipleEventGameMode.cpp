/*
 * Plays several sub-events inside one timed event, each with its own unlock conditions, schedule
 * and game. Initialize must come before EventStart, which reads the saved records and starts each
 * sub-event that is unlocked and due; IsGameRunning can start further ones later. The started ones
 * live in m_Running, which the update, selection, saving and finishing all work on. m_Data carries
 * the saved progress from EventStart to CreateSubEvent and back out through SaveData.
 */
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedGameEvent.h"

#include <stdexcept>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    // Keeps pointers to the setting and its sub-event settings, so these must outlive the mode. A
    // link that yields no event still gets an entry, which is why later loops test Event for null.
    MultipleEventGameMode::MultipleEventGameMode(const MultipleTimedEventSetting& setting) : m_Setting(&setting)
    {
        m_Events.reserve(setting.UnlockableEvents.size());
        for (const UnlockableEventSetting& entry : setting.UnlockableEvents)
            m_Events.push_back(UnlockableEvent{entry.Conditions.Instantiate(), entry.Event.Get()});
    }

    MultipleEventGameMode::~MultipleEventGameMode() = default;

    void MultipleEventGameMode::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        // The visual is optional: with no factory registered, the mode plays without one.
        if (IMultipleEventVisualFactory* factory = context.ServiceLocator().Get<IMultipleEventVisualFactory>())
            m_Visual = factory->CreateVisual(*this, context);
    }

    // Gives null when the definition is not loaded or is of another type.
    const MultipleTimedEventGameModeDefinition* MultipleEventGameMode::Definition() const
    {
        return dynamic_cast<const MultipleTimedEventGameModeDefinition*>(m_Setting->GetOrLoadGameDefinition());
    }

    // The index is checked, but the result can still be null for an entry whose link yields no
    // event.
    const TimedEventSetting* MultipleEventGameMode::Item(int32_t index) const
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("MultipleEventGameMode: sub-event " + std::to_string(index) + " is outside the " +
                                    std::to_string(Count()) + " sub-events");
        return m_Events[static_cast<size_t>(index)].Event;
    }

    void MultipleEventGameMode::EventStart(ITimedEvent& timedEvent, TimedEventData& data)
    {
        if (m_Context == nullptr || m_TimeService == nullptr)
            throw std::logic_error("The event '" + m_Setting->Name() + "' is started before it is initialized.");
        // Read first, so a record that does not parse changes nothing.
        MultipleEventData restored;
        if (!data.EventData.empty())
            restored = Engine::Reflect::FieldJson::FromJson<MultipleEventData>(data.EventData);
        EventGameBase::EventStart(timedEvent, data);
        // Must be in place before the loop below, since CreateSubEvent looks up each sub-event's
        // saved progress here.
        m_Data = std::move(restored);
        // The conditions need their contexts before IsTrue is asked of them.
        for (UnlockableEvent& unlockable : m_Events)
            unlockable.Conditions.SetContexts(m_Context->GeneralLocator());
        m_Running.clear();
        m_SelectedGame = -1;
        for (const UnlockableEvent& unlockable : m_Events)
            if (unlockable.Event != nullptr && unlockable.Conditions.IsTrue())
                CheckAndRun(unlockable);
    }

    const MultipleEventGameMode::UnlockableEvent* MultipleEventGameMode::Find(int32_t gameId) const
    {
        for (const UnlockableEvent& unlockable : m_Events)
            if (unlockable.Event != nullptr && unlockable.Event->Id == gameId)
                return &unlockable;
        return nullptr;
    }

    // An id that belongs to no sub-event counts as unlocked.
    bool MultipleEventGameMode::IsGameUnlocked(int32_t gameId) const
    {
        const UnlockableEvent* unlockable = Find(gameId);
        return unlockable == nullptr || unlockable->Conditions.IsTrue();
    }

    // More than a query: an unlocked sub-event that has come due since EventStart is started here,
    // and true then means it has just begun.
    bool MultipleEventGameMode::IsGameRunning(int32_t gameId)
    {
        if (GetRunningGame(gameId) >= 0)
            return true;
        const UnlockableEvent* unlockable = Find(gameId);
        if (unlockable == nullptr || !unlockable->Conditions.IsTrue())
            return false;
        return CheckAndRun(*unlockable);
    }

    // Starts the sub-event if its schedule says it is due, and returns whether it was added to
    // m_Running. It does not look for one already running, so callers settle that first:
    // EventStart empties the list and IsGameRunning searches it.
    bool MultipleEventGameMode::CheckAndRun(const UnlockableEvent& unlockable)
    {
        const TimedEventSetting& setting = *unlockable.Event;
        if (setting.Schedule == nullptr)
            return false;
        const auto [due, scheduledIn] = setting.Schedule->ShouldRun(setting, m_TimeService->Now());
        if (!due)
            return false;
        std::shared_ptr<TimedGameEvent> started = CreateSubEvent(setting, scheduledIn);
        if (started == nullptr)
            return false;
        try
        {
            started->StartEvent(scheduledIn);
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            // One unreadable sub-event must not stop the others: it begins a new run, and its
            // text goes to the log.
            for (EventGameData& entry : m_Data.GamesData)
                if (entry.GameId == setting.Id)
                {
                    LoggingConfiguration::GetLogger<MultipleEventGameMode>().Error(
                        "The saved run of sub-event {} of '{}' cannot be read ({}); it begins a new run. The text "
                        "was: {}",
                        setting.Id, m_Setting->Name(), error.what(), entry.GameData);
                    entry.GameData.clear();
                }
            // A new object is built because the first failed partway through its start. The saved
            // text is empty by now, so the copy made from m_Data has nothing to parse, while the
            // saved Progress is kept. A second failure is not caught here.
            started = CreateSubEvent(setting, scheduledIn);
            started->StartEvent(scheduledIn);
        }
        m_Running.push_back(std::move(started));
        return true;
    }

    // Builds the sub-event's data from its first saved record, or from defaults when there is
    // none. The start time comes from the schedule and not from the record. Null means the
    // definition is missing or made no game.
    std::shared_ptr<TimedGameEvent> MultipleEventGameMode::CreateSubEvent(const TimedEventSetting& setting,
                                                                          Engine::DateTime scheduledIn)
    {
        auto data = std::make_shared<TimedEventData>();
        data->Id = setting.Id;
        for (const EventGameData& entry : m_Data.GamesData)
            if (entry.GameId == setting.Id)
            {
                data->Progress = entry.Progress;
                data->EventData = entry.GameData;
                break;
            }
        data->ScheduledIn = scheduledIn;
        data->ChoosableDifficulty = Map::MapDifficulty::Undefined;
        GameModeDefinition* definition = setting.GetOrLoadGameDefinition();
        std::unique_ptr<IEventGame> game = definition != nullptr ? definition->GetEventGame(setting) : nullptr;
        if (game == nullptr)
        {
            LoggingConfiguration::GetLogger<MultipleEventGameMode>().Error(
                "The sub-event {} ('{}') of '{}' has no game to play: its game definition '{}' is missing or makes "
                "none.",
                setting.Id, setting.Name(), m_Setting->Name(), setting.GameDefinition.Key());
            return nullptr;
        }
        // The game gets its context before it is wrapped and started; a mode such as this one
        // throws from EventStart without it.
        if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(game.get()))
            initializable->Initialize(*m_Context);
        return std::make_shared<TimedGameEvent>(std::move(data), setting, std::move(game), *m_TimeService);
    }

    int32_t MultipleEventGameMode::GetRunningGame(int32_t gameId) const
    {
        for (size_t i = 0; i < m_Running.size(); ++i)
            if (m_Running[i]->Id() == gameId)
                return static_cast<int32_t>(i);
        return -1;
    }

    TimedGameEvent* MultipleEventGameMode::GetGame(int32_t gameId) const
    {
        const int32_t index = GetRunningGame(gameId);
        return index >= 0 ? m_Running[static_cast<size_t>(index)].get() : nullptr;
    }

    // The pointer leads into the running sub-event, so it must not be kept beyond EventFinish.
    const TimedEventData* MultipleEventGameMode::GetGameData(int32_t gameId) const
    {
        TimedGameEvent* game = GetGame(gameId);
        return game != nullptr ? &game->GetData() : nullptr;
    }

    // Stores a position in m_Running, or -1 if the game is not running. The position stays good
    // because entries are added at the end and removed only all together.
    void MultipleEventGameMode::SetGameId(int32_t gameId)
    {
        m_SelectedGame = GetRunningGame(gameId);
    }

    // Plays the game chosen by SetGameId and clears the choice afterwards. With nothing selected
    // it goes straight to GameFinished.
    Engine::Task<> MultipleEventGameMode::StartGame()
    {
        if (m_SelectedGame >= 0 && m_SelectedGame < static_cast<int32_t>(m_Running.size()))
        {
            // Kept alive while it plays, whatever happens to the list meanwhile.
            const std::shared_ptr<TimedGameEvent> selected = m_Running[static_cast<size_t>(m_SelectedGame)];
            co_await selected->StartGame();
        }
        m_SelectedGame = -1;
        GameFinished();
    }

    void MultipleEventGameMode::OnUpdate()
    {
        // Goes by index and reads the size anew each time, because an update that leads to
        // IsGameRunning can append to the list and invalidate iterators.
        for (size_t i = 0; i < m_Running.size(); ++i)
            m_Running[i]->OnUpdate();
    }

    // Each sub-event is told of the end before the list lets go of it.
    void MultipleEventGameMode::EventFinish()
    {
        for (const std::shared_ptr<TimedGameEvent>& running : m_Running)
            running->EventFinished();
        m_Running.clear();
        m_SelectedGame = -1;
    }

    // The records are rebuilt from m_Running alone, so the text written holds just the sub-events
    // running at this moment. Each one's own EventData is nested as text inside the outer record,
    // which CreateSubEvent hands back on restore.
    void MultipleEventGameMode::SaveData(TimedEventData& data)
    {
        m_Data.GamesData.clear();
        for (const std::shared_ptr<TimedGameEvent>& running : m_Running)
        {
            const TimedEventData& saved = running->GetData();
            m_Data.GamesData.push_back(EventGameData{saved.Id, saved.EventData, saved.Progress});
        }
        data.EventData = Engine::Reflect::FieldJson::ToJson(m_Data);
    }

    std::unique_ptr<IEventGame> MultipleTimedEventGameModeDefinition::GetEventGame(
        const TimedEventSetting& setting) const
    {
        // Another kind of setting yields null, which the caller logs as having no game to play.
        const auto* multiple = dynamic_cast<const MultipleTimedEventSetting*>(&setting);
        return multiple != nullptr ? std::make_unique<MultipleEventGameMode>(*multiple) : nullptr;
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
