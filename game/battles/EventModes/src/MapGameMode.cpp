/*
 * Runs a timed event on a map, from its saved or new record to the clearing of the map at the end.
 * Initialize fetches the services, EventStart launches PrepareRun, and StartGame awaits that task
 * before it opens the map screen. PrepareRun loads the battle environment, restores or creates
 * m_ModeData and picks the map objects from the power and difficulty in it. While the screen is
 * open, pickups update the event's progress, and leaving it ends the game through OnMapLeft and
 * GameFinished. SaveData writes the same record that a later EventStart reads back.
 */
#include "game/EventModes/MapGameMode.h"
#include "game/EventModes/Visuals/MapPanels.h"

#include "engine/reflect/FieldJson.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/CardWidgets/CurrencyPanel.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/EventModes/EventEnvironment.h"
#include "game/EventModes/MapGameModeDefinitions.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Map/IPlayerMapMovementPointsService.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapSettings.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/Utils/AssetReferenceExtension.h"
#include "game/Utils/VeyraRandom.h"

#include <stdexcept>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    using Korvel::Framework::Core::Messages;

    // Keeps a pointer to the setting, which therefore has to outlive this object. The cast gives
    // null when the setting holds another kind of definition; construction still succeeds, and
    // EventMap throws on first use.
    MapGameMode::MapGameMode(const SingleTimedEventSetting& setting)
        : m_Setting(&setting),
          m_Definition(dynamic_cast<const MapGameModeDefinition*>(setting.GetOrLoadGameDefinition()))
    {
    }

    MapGameMode::~MapGameMode()
    {
        // The subscription holds a raw pointer to this object, so it must be gone before the
        // object is. This covers a mode destroyed without OnMapLeft having run.
        if (m_PickupSubscribed)
            Messages::Unsubscribe(Events::ChannelId::Map::PICKUP_OBJECT, {this, &MapGameMode::OnPickup});
    }

    ITimedEventVisual* MapGameMode::EventVisual() const
    {
        return m_Visual.get();
    }

    void MapGameMode::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Visual = std::make_unique<MapGamePrefabVisual>(*this, context);
        auto& locator = context.ServiceLocator();
        m_MapService = locator.Get<Map::IMapService>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_MovementPointsService = locator.Get<Services::AutoHeal::IPlayerMapMovementPointsService>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        m_Random = EventEnvironment::RegisteredOrOwnRandom(locator.Get<Utils::IRandomService>(), m_OwnRandom);
        m_CancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
        m_InteractablesOverrideMap = nullptr;
    }

    // A null token source marks the mode as not initialized: a second call returns at once,
    // EventStart throws and EventFinish does nothing.
    void MapGameMode::DeInitialize()
    {
        if (m_CancellationTokenSource == nullptr)
            return;
        // Cancel comes before Dispose so that work still holding the token, such as PrepareRun, is
        // told to stop.
        m_CancellationTokenSource->Cancel();
        m_CancellationTokenSource->Dispose();
        m_CancellationTokenSource = nullptr;
    }

    Map::MapDefinition& MapGameMode::EventMap() const
    {
        if (m_Definition == nullptr)
            throw std::logic_error("The map event '" + m_Setting->Name() + "' has no map definition.");
        return EventEnvironment::EventMap(m_Definition->m_MapModeSetting, m_Setting->Name());
    }

    void MapGameMode::EventStart(ITimedEvent& timedEvent, TimedEventData& data)
    {
        if (m_CancellationTokenSource == nullptr)
            throw std::logic_error("The map event '" + m_Setting->Name() + "' is started before it is initialized.");
        // Read first, so a record that does not parse changes nothing.
        std::optional<MapGameModeData> restored;
        if (!data.EventData.empty())
            restored = Engine::Reflect::FieldJson::FromJson<MapGameModeData>(data.EventData);
        // Called only for its check: a missing definition throws here, before the base class or
        // the current run is touched.
        EventMap();
        EventGameBase::EventStart(timedEvent, data);
        // Empties the previous run's state, so nothing of it can be saved or shown while
        // PrepareRun is still working.
        m_ModeData.reset();
        m_InteractablesOverrideMap = nullptr;
        // The task is kept as well as forgotten: EventStart returns without waiting, and StartGame
        // later awaits the same task.
        m_Starting = PrepareRun(restored, m_CancellationTokenSource->Token());
        m_Starting.Forget();
    }

    // Takes the restored record by value because the coroutine outlives the local variable in
    // EventStart.
    Engine::Task<> MapGameMode::PrepareRun(std::optional<MapGameModeData> restored, Engine::CancellationToken token)
    {
        Map::MapDefinition& map = EventMap();
        // The environment has to be loaded first, since InitGameMode measures the army against it.
        m_BattleEnvironment = co_await EventEnvironment::LoadMapEnvironment(map, token);
        m_BattleModifications = EventEnvironment::MapModifications(*m_BattleEnvironment);
        if (restored.has_value())
            m_ModeData = *restored;
        else
            co_await InitGameMode(token);
        ChooseInteractables();

        std::shared_ptr<Map::MapSettings> settings =
            co_await Utils::AssetReferenceExtension::GetOrLoadAssetAsync<Map::MapSettings>(&map.SettingsReference,
                                                                                           token);
        // Movement points are reset only on maps that restrict movement and only while no
        // difficulty has been chosen. A restored run with a chosen difficulty therefore keeps its
        // points.
        if (settings != nullptr && settings->IsMovementRestricted &&
            m_ModeData->ChosenDifficulty == Map::MapDifficulty::Undefined && m_MovementPointsService != nullptr)
            m_MovementPointsService->ResetMapMovementPoints();
    }

    // Builds the record in a local variable and stores it last, so a throw or a cancelled clear
    // leaves m_ModeData empty and SaveData writes nothing.
    Engine::Task<> MapGameMode::InitGameMode(Engine::CancellationToken token)
    {
        MapGameModeData record;
        record.Seed = m_Random->Next();
        record.ChosenDifficulty = Map::MapDifficulty::Undefined;
        record.GeneratedPower = static_cast<float>(EventEnvironment::MeasureArmy(m_PlayerArmy, *m_BattleEnvironment));
        if (m_MapService == nullptr)
            throw std::logic_error("The map event needs the map service, and none is registered.");
        co_await m_MapService->ClearMapAsync(EventMap().Id, token);
        if (const Korvel::Framework::Currencies::GameCurrency* gate = m_Setting->EventGateCurrency.Get())
        {
            if (m_CurrencyInventory == nullptr)
                throw std::logic_error("The map event needs the wallet to reset its gate currency.");
            // The gate currency is set to zero rather than reduced, so a balance left from before,
            // say 7, does not carry into the new run.
            m_CurrencyInventory->WithReason("event_gate_reset", std::nullopt)->Set(*gate, 0);
        }
        // Only now: a save before the map is clear keeps the run that was saved.
        m_ModeData = record;
    }

    // Selects the tier settings for the run and asks them for the objects that match the recorded
    // power. Without a definition, a record or a matching tier it returns early and leaves
    // m_InteractablesOverrideMap as it was.
    void MapGameMode::ChooseInteractables()
    {
        if (m_Definition == nullptr || !m_ModeData.has_value())
            return;
        const MapModeSetting* tiers = nullptr;
        const auto difficulty = static_cast<int32_t>(m_ModeData->ChosenDifficulty);
        // With a choosable difficulty, the enum value is the index into MapModeSettings: with
        // three entries, value 1 takes the second, while 3 or a negative value takes none.
        if (!m_Definition->HasChoosableDifficulty)
            tiers = &m_Definition->m_MapModeSetting;
        else if (difficulty >= 0 && difficulty < static_cast<int32_t>(m_Definition->MapModeSettings.size()))
            tiers = &m_Definition->MapModeSettings[static_cast<size_t>(difficulty)];
        if (tiers == nullptr)
            return;
        // GetSettings hands back a clone, so the flag set below goes on this run's object and not
        // on the one held by the range.
        m_InteractablesOverrideMap = tiers->PowerRangeDefinitions.GetSettings(m_ModeData->GeneratedPower);
        if (m_InteractablesOverrideMap == nullptr)
            return;
        // The enemy heroes follow the player's standing rather than their authored level.
        for (Map::Interactables::BattleInteractableSettings& battle : m_InteractablesOverrideMap->Battles)
            battle.OverrideHeroStats = true;
    }

    Engine::Task<> MapGameMode::StartGame()
    {
        // The record and the objects come with the start, which nothing else waits for.
        const Engine::Task<> starting = m_Starting;
        co_await starting;
        // SetDifficulty only stores the choice. When PrepareRun ran before a difficulty was
        // picked, the objects for it are chosen here, just before the map is shown.
        if (m_Definition != nullptr && m_Definition->HasChoosableDifficulty && m_InteractablesOverrideMap == nullptr)
            ChooseInteractables();
        Screens::MapScreenData data;
        data.MapSetup.Map = &EventMap();
        data.MapSetup.InteractableSettingsOverride = m_InteractablesOverrideMap;
        data.Navigation = false;
        // The callback captures this, so the mode has to be alive whenever the screen reports that
        // the map was left.
        data.OnMapLeft = [this] { OnMapLeft(); };
        Screens::MapScreen* screen = co_await EventEnvironment::ShowEventMap(m_ScreenHolderLocator, std::move(data));
        GameStarted();
        ShowGameCurrency(screen);
        // The flag keeps a repeated StartGame from subscribing twice, which would handle each
        // pickup more than once.
        if (!m_PickupSubscribed)
        {
            Messages::Subscribe(Events::ChannelId::Map::PICKUP_OBJECT, {this, &MapGameMode::OnPickup});
            m_PickupSubscribed = true;
        }
    }

    void MapGameMode::OnPickup(Scripts::Events::ObjectPickupArgs*)
    {
        // The message's arguments are not read. Progress is taken from the map that is loaded at
        // that moment.
        if (m_Event != nullptr && m_MapService != nullptr)
            m_Event->SetProgress(m_MapService->GetMap(m_MapService->LoadedMapId()).Progress());
    }

    void MapGameMode::OnMapLeft()
    {
        // Unsubscribes before finishing, so pickups after this point no longer change the event's
        // progress. The next StartGame subscribes again.
        if (m_PickupSubscribed)
        {
            Messages::Unsubscribe(Events::ChannelId::Map::PICKUP_OBJECT, {this, &MapGameMode::OnPickup});
            m_PickupSubscribed = false;
        }
        GameFinished();
    }

    // Shows the currency of the first shop entry on the map screen. The old display is dropped
    // first, so every early return leaves m_GameCurrency empty and GameFinished has nothing to
    // hide.
    void MapGameMode::ShowGameCurrency(Screens::MapScreen* screen)
    {
        m_GameCurrency = nullptr;
        if (screen == nullptr || m_Setting->ShopSettings.empty())
            return;
        const auto* currency = m_Setting->ShopSettings.front().EventCurrency.Get();
        auto* panel = screen->GetComponentInChildren<Screens::CurrencyPanel>(true);
        if (currency == nullptr || panel == nullptr)
            return;
        m_GameCurrency = panel->Display(*currency);
        if (m_GameCurrency)
            m_GameCurrency->Owner()->SetActive(true);
    }

    void MapGameMode::GameFinished()
    {
        // The display is hidden and released before the base class finishes the game.
        if (m_GameCurrency)
            m_GameCurrency->Owner()->SetActive(false);
        m_GameCurrency = nullptr;
        EventGameBase::GameFinished();
    }

    void MapGameMode::EventFinish()
    {
        // The clear needs a live token, so this has to run before DeInitialize; afterwards it does
        // nothing. The definition is checked because EventMap would throw without it.
        if (m_MapService == nullptr || m_CancellationTokenSource == nullptr || m_Definition == nullptr)
            return;
        m_MapService->ClearMapAsync(EventMap().Id, m_CancellationTokenSource->Token()).Forget();
    }

    void MapGameMode::SaveData(TimedEventData& data)
    {
        // Until the record is ready, data.EventData keeps what it held, so a save during
        // PrepareRun does not overwrite the earlier run.
        if (m_ModeData.has_value())
            data.EventData = Engine::Reflect::FieldJson::ToJson(*m_ModeData);
    }

    bool MapGameMode::IsDifficultyChoosen() const
    {
        return m_ModeData.has_value() && m_ModeData->ChosenDifficulty != Map::MapDifficulty::Undefined;
    }

    void MapGameMode::SetDifficulty(Map::MapDifficulty difficulty)
    {
        // The choice is stored in the record, which exists only once PrepareRun has restored or
        // created it.
        if (!m_ModeData.has_value())
            throw std::logic_error("The difficulty of the map event '" + m_Setting->Name() +
                                   "' is chosen before its run is ready.");
        m_ModeData->ChosenDifficulty = difficulty;
        if (m_MovementPointsService != nullptr)
            m_MovementPointsService->ResetMovementPointsRefreshTime();
    }

    // Gives an empty state without a map service. With one, a missing definition still throws
    // through EventMap.
    Map::MapState MapGameMode::MapInstance() const
    {
        if (m_MapService == nullptr)
            return {};
        return m_MapService->GetMap(EventMap().Id);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
