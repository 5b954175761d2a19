/*
 * Runs a map event whose map is renewed as time intervals pass. EventStart launches PrepareRun,
 * which restores or creates the record m_Data and picks the map objects, and StartGame awaits it
 * before showing the map. AdvanceInterval moves the record forward and sets m_Refresh, which makes
 * the next StartGame force a map reload. GameFinished notes an interval as completed when the
 * map's progress is full, and SaveData stores the record for a later EventStart.
 */
#include "game/EventModes/RefreshingMapGameMode.h"
#include "game/EventModes/Visuals/MapPanels.h"

#include "engine/core/MathCs.h"
#include "engine/reflect/FieldJson.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/EventModes/EventEnvironment.h"
#include "game/EventModes/MapGameModeDefinitions.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Map/MapScreen.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/Utils/VeyraRandom.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // The setting is kept by pointer and has to outlive this object. A definition of another type
    // leaves m_Definition null, which EventMap reports by throwing.
    RefreshingMapGameMode::RefreshingMapGameMode(const SingleTimedEventSetting& setting)
        : m_Setting(&setting),
          m_Definition(dynamic_cast<const RefreshingMapGameModeDefinition*>(setting.GetOrLoadGameDefinition()))
    {
    }

    RefreshingMapGameMode::~RefreshingMapGameMode() = default;

    ITimedEventVisual* RefreshingMapGameMode::EventVisual() const
    {
        return m_Visual.get();
    }

    void RefreshingMapGameMode::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Visual = std::make_unique<IntervalMapGamePrefabVisual>(*this, context);
        auto& locator = context.ServiceLocator();
        m_MapService = locator.Get<Map::IMapService>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        SetTimeService(locator.Get<Korvel::Framework::Core::ITimeService>());
        m_Random = EventEnvironment::RegisteredOrOwnRandom(locator.Get<Utils::IRandomService>(), m_OwnRandom);
        m_CancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    }

    void RefreshingMapGameMode::DeInitialize()
    {
        // The source is null before Initialize and after the first call, so repeated calls do
        // nothing.
        if (m_CancellationTokenSource == nullptr)
            return;
        m_CancellationTokenSource->Cancel();
        m_CancellationTokenSource->Dispose();
        m_CancellationTokenSource = nullptr;
    }

    Map::MapDefinition& RefreshingMapGameMode::EventMap() const
    {
        if (m_Definition == nullptr)
            throw std::logic_error("The refreshing map event '" + m_Setting->Name() + "' has no map definition.");
        return EventEnvironment::EventMap(m_Definition->MapSetting, m_Setting->Name());
    }

    int32_t RefreshingMapGameMode::IntervalCount() const
    {
        return m_Definition != nullptr ? m_Definition->RefreshIntervalsCount : 0;
    }

    void RefreshingMapGameMode::EventStart(ITimedEvent& timedEvent, TimedEventData& data)
    {
        if (m_CancellationTokenSource == nullptr)
            throw std::logic_error("The refreshing map event '" + m_Setting->Name() +
                                   "' is started before it is initialized.");
        // Read first, so a record that does not parse changes nothing.
        std::optional<IntervalMapData> restored;
        if (!data.EventData.empty())
            restored = Engine::Reflect::FieldJson::FromJson<IntervalMapData>(data.EventData);
        // The result is unused; the call makes a missing definition throw before the base class
        // starts the event.
        EventMap();
        IntervalBasedGameMode::EventStart(timedEvent, data);
        // With no record, OnUpdate, AdvanceInterval and SaveData do nothing until PrepareRun has
        // finished.
        m_Data.reset();
        m_Settings = nullptr;
        m_Starting = PrepareRun(std::move(restored), m_CancellationTokenSource->Token());
        m_Starting.Forget();
    }

    Engine::Task<> RefreshingMapGameMode::PrepareRun(std::optional<IntervalMapData> restored,
                                                     Engine::CancellationToken token)
    {
        m_Environment = co_await EventEnvironment::LoadMapEnvironment(EventMap(), token);
        m_BattleModifications = EventEnvironment::MapModifications(*m_Environment);
        if (!restored.has_value())
        {
            IntervalMapData record;
            const Engine::TimeSpan interval = GetInterval(*m_Event, IntervalCount());
            // Guards the division below: without a positive interval or a time service, the record
            // keeps its initial interval.
            if (interval.Ticks() > 0 && m_TimeService != nullptr)
            {
                const double elapsed = (m_TimeService->Now() - m_Event->ScheduledIn()).TotalSeconds();
                // Intervals count from zero by whole elapsed lengths: 9000 seconds into
                // 3600-second intervals gives 2.5, so interval 2. A start still in the future
                // gives a negative quotient, which is raised to 0.
                record.CurrentInterval = std::max(0, Engine::MathCs::TruncToInt(elapsed / interval.TotalSeconds()));
            }
            record.GeneratedPower = static_cast<float>(EventEnvironment::MeasureArmy(m_PlayerArmy, *m_Environment));
            record.Seed = m_Random->Next();
            restored = std::move(record);
        }
        // Uses the recorded power, so a restored run gets its objects from the strength measured
        // when it began, not from the army as it is now. EventMap has already thrown if the
        // definition is null.
        m_Settings = m_Definition->MapSetting.PowerRangeDefinitions.GetSettings(restored->GeneratedPower);
        // Stored last, because a present record tells the other methods that the run is ready.
        m_Data = std::move(restored);
    }

    Engine::Task<> RefreshingMapGameMode::StartGame()
    {
        // The record and the objects come with the start, which nothing else waits for.
        const Engine::Task<> starting = m_Starting;
        co_await starting;
        Screens::MapScreenData data;
        data.MapSetup.Map = &EventMap();
        data.MapSetup.InteractableSettingsOverride = m_Settings;
        data.Navigation = false;
        data.ForceMapReload = m_Refresh;
        data.OnMapLeft = [this] { GameFinished(); };
        co_await EventEnvironment::ShowEventMap(m_ScreenHolderLocator, std::move(data));
        // Cleared only after the map has been shown, so if showing it throws, the next StartGame
        // still forces the reload.
        m_Refresh = false;
        GameStarted();
    }

    void RefreshingMapGameMode::GameFinished()
    {
        // Has to run before the base class finishes the game, so the completed interval is already
        // in the record by then.
        if (m_Data.has_value() && MapInstance().Progress() >= 1.0f)
        {
            std::vector<int32_t>& completed = m_Data->CompletedIntervals;
            // Each interval is listed once: finishing interval 2 with 0 and 1 listed gives 0, 1,
            // 2, and finishing it again changes nothing.
            if (std::find(completed.begin(), completed.end(), m_Data->CurrentInterval) == completed.end())
                completed.push_back(m_Data->CurrentInterval);
        }
        if (m_Event != nullptr && m_MapService != nullptr)
            m_Event->SetProgress(m_MapService->GetMap(m_MapService->LoadedMapId()).Progress());
        EventGameBase::GameFinished();
    }

    void RefreshingMapGameMode::OnUpdate()
    {
        // Interval handling waits for the record, since AdvanceInterval would drop its count
        // without one.
        if (m_Data.has_value())
            IntervalBasedGameMode::OnUpdate();
    }

    void RefreshingMapGameMode::AdvanceInterval(int32_t count)
    {
        if (!m_Data.has_value())
            return;
        // The count may cover several intervals at once: 3 advanced by 2 becomes 5. The recorded
        // power and the chosen objects stay as they were.
        m_Data->CurrentInterval += count;
        m_Refresh = true;
    }

    void RefreshingMapGameMode::EventFinish()
    {
        // Clearing needs the token source, so it must come before DeInitialize. The task is not
        // awaited.
        if (m_MapService == nullptr || m_CancellationTokenSource == nullptr || m_Definition == nullptr)
            return;
        m_MapService->ClearMapAsync(EventMap().Id, m_CancellationTokenSource->Token()).Forget();
    }

    void RefreshingMapGameMode::SaveData(TimedEventData& data)
    {
        // While PrepareRun is still working, the saved text from before is left untouched.
        if (m_Data.has_value())
            data.EventData = Engine::Reflect::FieldJson::ToJson(*m_Data);
    }

    // GameFinished relies on this for the progress of the event's own map; without a map service
    // it gets an empty state.
    Map::MapState RefreshingMapGameMode::MapInstance() const
    {
        if (m_MapService == nullptr)
            return {};
        return m_MapService->GetMap(EventMap().Id);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
