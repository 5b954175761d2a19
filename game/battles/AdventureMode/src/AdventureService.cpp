/*
 * Rolls an adventure run into a saved record, opens its map with rescaled battles and resources,
 * and ends the run. The state goes from Uninitialized to Initialized in InitAdventureAsync, to
 * Started in EnterAdventureAsync, and back in FinishAdventure, which the timer's expiry also
 * calls. Initialize has to come first, since it creates the record that most methods reach through
 * Data(); OnStart then loads it. The figures of a finished run stay in the record, because the
 * next roll builds its disadvantage on them.
 */
#include "game/AdventureMode/AdventureService.h"

#include "engine/async/OperationCanceled.h"
#include "engine/core/MathCs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/Guid.h"
#include "game/Adventure/IAdventureMapChoosingService.h"
#include "game/Adventure/IPerksService.h"
#include "game/Adventure/RandomKeyOrder.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentAsset.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/GameConditions/BattleProgressConditions.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapSettings.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/AdventureSettings.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/UnitTemplateConstrains.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Adventure
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // Both the number of stacks asked for and the divisor, so the army score becomes an
        // average per stack.
        constexpr int32_t ScoredStacks = 10;
        constexpr size_t MostRestrictedFractions = 3;

        // Turns a missing service into a std::logic_error that names it. The check happens at the
        // point of use, so a service that is not registered breaks only the operations that need
        // it.
        template <typename T> T& Required(T* service, const char* name)
        {
            if (service == nullptr)
                throw std::logic_error(std::string("AdventureService needs ") + name + ", and none is registered.");
            return *service;
        }
    } // namespace

    // m_Settings is never null after this, which is why later code reads it unchecked. It points
    // either at the caller's object or at the one m_EmptySettings keeps alive. The maps and the
    // perks settings may stay null and are checked where they are read.
    AdventureService::AdventureService(const Settings::AdventureSettings* settings, Settings::MapsSettingsFolder* maps,
                                       const Settings::PerksSettings* perks)
        : m_Settings(settings), m_Maps(maps), m_PerksSettings(perks)
    {
        if (m_Settings == nullptr)
        {
            LoggingConfiguration::GetLogger<AdventureService>().Warning(
                "No adventure settings are loaded: the adventure mode runs with empty ones.");
            m_EmptySettings = std::make_shared<const Settings::AdventureSettings>();
            m_Settings = m_EmptySettings.get();
        }
    }

    // Collects the services and builds what depends on the settings. Of the services, only the
    // persistence manager is demanded here; the others may be null and are checked when used.
    void AdventureService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        const auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_MapChoosing = locator.Get<IAdventureMapChoosingService>();
        m_UnitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_Fractions = locator.Get<Heroes::IFractionService>();
        if (m_Fractions == nullptr)
            LoggingConfiguration::GetLogger<AdventureService>().Warning(
                "No faction service is registered: the run's restricted factions are kept but name no faction.");
        m_MapService = locator.Get<Map::IMapService>();
        m_Perks = locator.Get<IPerksService>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_Configuration = locator.Get<Configuration::IZelvanConfiguration>();
        m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        m_Timers = locator.Get<Timers::ITimersManager>();
        m_RemoteConfig = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();

        // The curve as the settings hold it now; later changes of the settings are not seen.
        m_CurveSetup = std::make_unique<Opponents::DynamicBezierSetupProvider>(m_Settings->ArmyGeneratorSetup.Bezier());
        // The calculator is given a raw pointer to the setup, so the setup must outlive it. The
        // member order sees to that: m_CurveSetup is declared first and therefore destroyed last.
        m_PowerCalculator = std::make_unique<Opponents::BezierCurveOpponentArmyCalculator>(m_CurveSetup.get());

        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("AdventureService keeps its record through the persistence manager, and "
                                        "none is registered.");
        m_UserData = std::make_unique<AdventureUserData>(*persistence);
        // Instantiated and given their contexts here, but readied only by Prepare in OnStart,
        // before IsUnlocked is meant to evaluate them.
        m_UnlockConditions = m_Settings->AdventureUnlockCondition.Instantiate();
        m_UnlockConditions.SetContexts(context.GeneralLocator());
    }

    // Takes the handler off so that an expiry no longer calls into this service. The timer itself
    // is not cancelled, and the record's state does not change.
    void AdventureService::DeInitialize()
    {
        if (m_Timer != nullptr)
            m_Timer->OnTimerExpired().Remove({this, &AdventureService::OnTimerExpired});
    }

    void AdventureService::OnStart()
    {
        // Loaded before the timer is touched: an expiry raised while the timer starts ends the run
        // in the record and saves it, which must act on the saved run and not on a blank one.
        m_UserData->Load();
        m_UnlockConditions.Prepare();
        if (m_Timers != nullptr)
            GetAdventureTimer();
        else
            LoggingConfiguration::GetLogger<AdventureService>().Warning(
                "No timers manager is registered: the adventure timer waits for the first roll.");
    }

    // The one way to the record for the code below, apart from loading and saving; it throws
    // std::logic_error until Initialize has made the record.
    AdventureData& AdventureService::Data()
    {
        return Required(m_UserData.get(), "its record (Initialize was not called)").Data;
    }

    void AdventureService::Save()
    {
        m_UserData->Save();
    }

    // Made on first use and kept, so the expiry handler is added a single time. OnStart normally
    // triggers this; without a timers manager the call throws.
    std::shared_ptr<Timers::ITimer> AdventureService::GetAdventureTimer()
    {
        if (m_Timer == nullptr)
        {
            // A timer never saved comes back already expired, so a recorded run without one ends.
            m_Timer = Required(m_Timers, "the timers manager").GetOrCreateTimer(TimerName, Engine::TimeSpan());
            // Added before Start, so that an expiry raised by starting is not missed.
            m_Timer->OnTimerExpired().Add({this, &AdventureService::OnTimerExpired});
            m_Timer->Start();
        }
        return m_Timer;
    }

    // How long ago the timer ran out makes no difference: a run that expired while the game was
    // closed ends like one that expires now.
    void AdventureService::OnTimerExpired(Timers::ITimer&, Engine::TimeSpan)
    {
        FinishAdventure();
    }

    // Rolls a new run, and does nothing if one is already rolled or entered. The map is chosen and
    // cleared first, so if either step throws, this method has not yet reset the perks, restarted
    // the timer or changed the record.
    Engine::Task<void> AdventureService::InitAdventureAsync(Engine::CancellationToken token)
    {
        if (Data().State != AdventureState::Uninitialized)
            co_return;
        // A copy, taken because Info is replaced as a whole further down.
        const AdventureStats previous = Data().Info.AdventureStats;
        const int32_t mapId = Required(m_MapChoosing, "IAdventureMapChoosingService").ChooseMap();
        // Every run starts on a fresh map.
        co_await Required(m_MapService, "IMapService").ClearMapAsync(mapId, token);
        Required(m_Perks, "IPerksService").Reset();
        // Fetching the timer can create and start it, and an expiry raised then runs
        // FinishAdventure. The new record is written afterwards, so that call cannot end the run
        // being rolled.
        GetAdventureTimer()->Restart(m_Settings->AdventureLength.TimeSpan());

        // Filled locally and moved into the record at the end: if one of the rolls throws, the
        // record keeps the previous run's info.
        AdventureInfo info;
        info.AdventureGuid = Korvel::Framework::Settings::Guid::NewGuid().ToString();
        info.MapId = mapId;
        info.ArenaRank = Required(m_BattleProgress, "IBattleProgressService").MaxArenaReached();
        info.AdventureStats = RollStats(previous);
        info.RestrictedFractions = RollRestrictedFractions();
        Data().Info = std::move(info);
        Data().State = AdventureState::Initialized;
        Save();
    }

    // Works out the two powers that CalculateStats compares. The arena power comes from the rank's
    // range and the player's score on the curve. The player power is the average score per stack
    // times the army slots: a score of 5000 over 10 stacks with 6 slots gives 500 * 6 = 3000.
    AdventureStats AdventureService::RollStats(const AdventureStats& previous)
    {
        // The highest arena reached, not the current rank, so dropping in rank does not lower the
        // roll. The resource modifier, by contrast, uses the current ArenaRank().
        const int32_t rank = Required(m_BattleProgress, "IBattleProgressService").MaxArenaReached();
        const auto* arena = Required(m_Configuration, "IZelvanConfiguration").ArenaConfig();
        const auto* ranks = arena != nullptr ? arena->RankConfiguration() : nullptr;
        if (ranks == nullptr)
            throw std::logic_error("AdventureService needs the arena rank configuration, and none is set.");
        const float arenaPower = m_PowerCalculator->CalculateFromArenaRank(
            ranks->GetRange(rank), Required(m_PlayerDetails, "IPlayerDetails").Score());
        const Player::IPlayerArmy& army = Required(m_PlayerArmy, "IPlayerArmy");
        const float playerPower = static_cast<float>(army.GetArmyScore(ScoredStacks)) /
                                  static_cast<float>(ScoredStacks) * static_cast<float>(army.GetArmySlots());
        return CalculateStats(playerPower, arenaPower, previous, m_Settings->GraceRuns);
    }

    // Sets the run's power between the weaker of the two powers and the player's own. Example:
    // player 1000, arena 700, previous disadvantage 100 at arena power 650, 3 grace runs. The
    // advantage is 300, the grace share 100 and the carried part 100 - 50 = 50, so the
    // disadvantage is 150 and the adventure power 700 + 150 = 850.
    AdventureStats AdventureService::CalculateStats(float playerPower, float arenaPower, const AdventureStats& previous,
                                                    int32_t graceRuns)
    {
        // Zero when the player is no stronger than the arena. The cap below then makes the
        // disadvantage zero too, and the run is played at the player's own power.
        const float advantage = std::max(0.0f, playerPower - arenaPower);
        // Below one grace run the share would divide by zero (or turn the advantage around).
        const float graceShare = graceRuns >= 1 ? advantage / static_cast<float>(graceRuns) : advantage;
        // Growth of the arena power since the last run is taken off the old disadvantage, since
        // the arena already adds that much. If the arena power fell, the carried part grows by the
        // difference instead.
        const float carried = std::max(0.0f, previous.Disadvantage - (arenaPower - previous.ArenaPower));
        AdventureStats stats;
        stats.PlayerPower = playerPower;
        stats.ArenaPower = arenaPower;
        // The cap keeps the adventure power from passing the player power. At unchanged powers
        // with an advantage of 300 and 3 grace runs, the disadvantage goes 100, 200, 300 and then
        // stays there.
        stats.Disadvantage = std::min(carried + graceShare, advantage);
        stats.AdventurePower = std::min(playerPower, arenaPower) + stats.Disadvantage;
        return stats;
    }

    // Draws from the factions that are both among the player's unlocked cards and among the perk
    // factions. Without perks settings nothing qualifies and the run restricts no faction.
    std::vector<int32_t> AdventureService::RollRestrictedFractions()
    {
        std::vector<int32_t> unlocked;
        // Several cards can share a faction, so each id is kept once: cards of factions 2, 2 and 5
        // give 2 and 5.
        for (const auto& card : Required(m_UnitCards, "IZelvanUnitCardService").GetUnlockedCards())
            if (std::find(unlocked.begin(), unlocked.end(), card.FractionId()) == unlocked.end())
                unlocked.push_back(card.FractionId());
        std::vector<int32_t> owned;
        if (m_PerksSettings != nullptr)
            for (const auto& fraction : m_PerksSettings->PerkFractions)
                if (fraction && std::find(unlocked.begin(), unlocked.end(), fraction->Id()) != unlocked.end())
                    owned.push_back(fraction->Id());
        // Shuffled before the cut, so the list order of the perk factions does not decide who is
        // dropped. Five candidates leave three; two candidates both stay.
        std::vector<int32_t> restricted = OrderByRandomKeys(owned);
        if (restricted.size() > MostRestrictedFractions)
            restricted.resize(MostRestrictedFractions);
        return restricted;
    }

    // Opens the map of a rolled run. A run that is already Started passes the check as well, so it
    // can be entered again. Without a run the call logs an error and returns instead of throwing.
    Engine::Task<void> AdventureService::EnterAdventureAsync(Engine::CancellationToken token)
    {
        if (Data().State == AdventureState::Uninitialized)
        {
            LoggingConfiguration::GetLogger<AdventureService>().Error(InvalidStateError);
            co_return;
        }
        // Saved before anything is loaded: if a later step throws or is cancelled, the run stays
        // Started and entering can be tried again.
        Data().State = AdventureState::Started;
        Save();
        Map::MapDefinition* map = GetAdventureMap();
        if (map == nullptr)
            throw std::logic_error("The adventure's map " + std::to_string(Data().Info.MapId) +
                                   " is none of the adventure maps.");

        // The map's battles all share this environment, so they all carry the constraint.
        std::shared_ptr<Engine::DataAsset> asset = co_await map->GetBattleEnvironmentAsync(token);
        // The cast also gives null for a null asset, so a map without an environment ends in the
        // warning below.
        if (auto* environment = dynamic_cast<Core::BattleEnvironmentAsset*>(asset.get()))
        {
            std::shared_ptr<Units::UnitTemplateConstrain> constraint = GetUnitConstraints();
            // Written into the environment object itself. Both fields are replaced on every entry,
            // so the constraint of an earlier run does not linger there.
            environment->Setup.UnitConstrain = constraint;
            auto modifiers = std::make_shared<Core::HeroFactionModifiers>();
            modifiers->FactionBuffs.emplace();
            modifiers->BonusFractions.emplace();
            // The same constraint object that the setup holds, so both places bar the same
            // factions.
            modifiers->FactionConstraints.emplace(1, constraint);
            environment->Setup.HeroFactionModifiers = std::move(modifiers);
        }
        else
            LoggingConfiguration::GetLogger<AdventureService>().Warning(
                "The adventure map {0} names no battle environment: its battles bar no faction.", map->Id);

        std::shared_ptr<Map::MapSettings> settings =
            co_await Utils::AssetReferenceExtension::GetOrLoadAssetAsync<Map::MapSettings>(&map->SettingsReference,
                                                                                           token);
        // Tested after the loading and before the screen is shown, so a cancelled entry does not
        // open the map.
        if (token.IsCancellationRequested())
            throw Engine::OperationCanceled(token);

        Screens::MapScreenData data;
        data.MapSetup.Map = map;
        // Without interactable settings no override is set, and the map opens without rescaled
        // battles and resources.
        if (settings != nullptr && settings->InteractableSettings != nullptr)
            data.MapSetup.InteractableSettingsOverride =
                GetMapInteractableSettingsOverride(*settings->InteractableSettings);
        data.Navigation = false;
        Korvel::Framework::Screens::IScreenHolder* holder =
            Required(m_ScreenHolderLocator, "IScreenHolderLocator").GetScreenHolder();
        if (holder == nullptr)
            throw std::logic_error("The adventure map cannot be shown: there is no screen holder.");
        auto operation = holder->Show(Screens::MapScreen::ID, std::move(data), true);
        // The wait takes no token, so a cancellation during it is noticed only afterwards, when
        // the screen has been waited for; the caller still gets the cancellation error.
        co_await operation->WaitForShow();
        if (token.IsCancellationRequested())
            throw Engine::OperationCanceled(token);
    }

    std::shared_ptr<Map::Interactables::MapInteractablesSettings> AdventureService::GetMapInteractableSettingsOverride(
        const Map::Interactables::MapInteractablesSettings& settings)
    {
        // All changes below go to the clone. Scaling the given settings would multiply them again
        // each time the map is entered.
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> copy = settings.Clone();
        const float modifier =
            m_Settings->GetAdventureRankConfiguration(Required(m_BattleProgress, "IBattleProgressService").ArenaRank())
                .ResourceModifier;
        const float power = GetModifiedAdventurePower();
        // With a run power of 2000, an authored 50 and a DifficultyModificator of 1.2, a battle
        // gets 1.2 * (2000 * 0.5) = 1200.
        for (auto& battle : copy->Battles)
        {
            // The authored power is a share in percent of the run's power.
            battle.Power = battle.DifficultyModificator * (power * (battle.Power / 100.0f));
            // A battle that names a hero gets its hero stats flagged for override.
            if (!battle.HeroReference.empty())
                battle.OverrideHeroStats = true;
        }
        for (auto& resource : copy->Resources)
        {
            // Matches by pickup id. A link that does not lead to a PickableItemType is passed
            // over, so it exempts nothing.
            const bool unscaled =
                std::any_of(m_Settings->UnscaledResources.begin(), m_Settings->UnscaledResources.end(),
                            [&](const auto& link)
                            {
                                const auto* type = dynamic_cast<const Interaction::PickableItemType*>(link.Get());
                                return type != nullptr && type->PickupId() == resource.Type;
                            });
            if (unscaled)
                continue;
            const float scaled = modifier * static_cast<float>(resource.Value);
            // At least 1 is left: 3 at a modifier of 0.1 is 0.3, rounds to 0 and is raised to 1.
            // The saturating cast keeps a huge product within the int32_t range.
            resource.Value = std::max(1, Engine::MathCs::SaturatingCast<int32_t>(Engine::MathCs::Round(scaled)));
        }
        return copy;
    }

    // Ends the run for callers, for the timer's expiry and for ClearData. The state is not
    // checked, so it also runs when no adventure is active. The perks service is demanded first;
    // if it is missing, the call throws before the timer or the record is touched.
    void AdventureService::FinishAdventure()
    {
        Required(m_Perks, "IPerksService").Reset();
        // Uses the member and not GetAdventureTimer, which would create and start a timer just to
        // cancel it.
        if (m_Timer != nullptr)
            m_Timer->Cancel();
        // The run's figures stay: the next roll carries its disadvantage on.
        Data().State = AdventureState::Uninitialized;
        Save();
    }

    // Blanks the record first, then lets FinishAdventure reset the rest and save it. Unlike a
    // plain finish, this drops the old figures, so the next roll has no disadvantage of an earlier
    // run to carry.
    void AdventureService::ClearData()
    {
        Data() = AdventureData();
        FinishAdventure();
    }

    // Looks through all adventure maps, not just the current run's; missing maps settings or an
    // empty collection give false.
    bool AdventureService::IsAdventureMap(int32_t mapId)
    {
        if (m_Maps == nullptr)
            return false;
        Settings::MapSettingsCollection* adventures = m_Maps->Adventures.GetSettings();
        if (adventures == nullptr)
            return false;
        for (Map::MapDefinition* map : *adventures)
            if (map != nullptr && map->Id == mapId)
                return true;
        return false;
    }

    // Finds the map by the recorded id, whatever the state, so after a finish it still gives the
    // last run's map. Null means that no adventure map has that id, which EnterAdventureAsync
    // turns into an exception.
    Map::MapDefinition* AdventureService::GetAdventureMap()
    {
        if (m_Maps == nullptr)
            return nullptr;
        Settings::MapSettingsCollection* adventures = m_Maps->Adventures.GetSettings();
        if (adventures == nullptr)
            return nullptr;
        for (Map::MapDefinition* map : *adventures)
            if (map != nullptr && map->Id == Data().Info.MapId)
                return map;
        return nullptr;
    }

    std::vector<std::shared_ptr<Heroes::Fraction>> AdventureService::GetRestrictedFractions()
    {
        // An id no faction has keeps its place as an empty entry.
        std::vector<std::shared_ptr<Heroes::Fraction>> fractions;
        // Without a faction service every entry is null, but the list keeps the length and order
        // of the recorded ids.
        for (int32_t id : Data().Info.RestrictedFractions)
            fractions.push_back(m_Fractions != nullptr ? m_Fractions->GetFraction(id) : nullptr);
        return fractions;
    }

    // True only once the map was entered; a run that is rolled but not entered does not count.
    bool AdventureService::IsAdventureInProgress()
    {
        return Data().State == AdventureState::Started;
    }

    // Covers rolled and entered runs alike.
    bool AdventureService::IsAdventureInitialized()
    {
        return Data().State != AdventureState::Uninitialized;
    }

    // The remote switch comes first: with no configuration, or with the mode disabled in it, the
    // mode is locked whatever the conditions say.
    bool AdventureService::IsUnlocked()
    {
        const RemoteConfig::RemoteConfiguration* config =
            m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        if (config == nullptr || !config->AdventureEnabled)
            return false;
        return m_UnlockConditions.IsTrue();
    }

    // Takes the first ArenaReached condition and ignores later ones, so their order in the
    // settings matters. Zero means that no arena condition is set.
    int32_t AdventureService::GetUnlockArenaRank()
    {
        for (const Conditions::ConditionInstance& instance : m_UnlockConditions.Conditions())
            if (const auto* arena = dynamic_cast<const Commands::Conditions::ArenaReached*>(instance.Condition.get()))
                return arena->Arena();
        return 0;
    }

    // Falls back to arena rank 0 without a progress service, where the rolls and the settings
    // override would throw.
    int32_t AdventureService::GetAdventureRank() const
    {
        const int32_t arenaRank = m_BattleProgress != nullptr ? m_BattleProgress->ArenaRank() : 0;
        return m_Settings->GetAdventureRankConfiguration(arenaRank).AdventureRank;
    }

    // The modifier is applied on reading and is not part of the record, so a changed setting also
    // affects a run already rolled.
    float AdventureService::GetModifiedAdventurePower()
    {
        return Data().Info.AdventureStats.AdventurePower * m_Settings->AdventurePowerModifier;
    }

    // A reference into the live record: changes made through it reach storage at the next Save,
    // and a new roll overwrites the values in place.
    AdventureStats& AdventureService::GetAdventureStats()
    {
        return Data().Info.AdventureStats;
    }

    AdventureInfo& AdventureService::GetAdventureInfo()
    {
        return Data().Info;
    }

    // Builds a new constraint on each call from the recorded factions, so one handed out earlier
    // does not follow a later roll.
    std::shared_ptr<Units::UnitTemplateConstrain> AdventureService::GetUnitConstraints()
    {
        auto constraint = std::make_shared<Units::FractionUnitTemplateConstrain>();
        const auto fractions = GetRestrictedFractions();
        constraint->Fractions.assign(fractions.begin(), fractions.end());
        constraint->SetCaption(m_Settings->NotPlayableConstraintCaption);
        return constraint;
    }
} // namespace Scripts::Runtime::Adventure
