/*
 * Reports the start and end of arena and map battles. A combat message reaches a handler, which
 * ignores battles of the other kind, copies the battle's figures into members through
 * SetSharedParams and then calls SendEvent. Simple parameters are lambdas over those members,
 * while the longer hero and army texts are added in SetupEventParams. The hero pointers are
 * borrowed from the battle, so they are meant for the send that follows at once. Arena events
 * register their shared parameters in the constructor, map events in Initialize, and both
 * subscribe only after the base Initialize has fetched its services.
 */
#include "game/AnalyticsEvents/BattleAnalyticsEvents.h"

#include "engine/core/MathCs.h"
#include "framework/Core/IContext.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Adventure/AdventureInfo.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/AnalyticsEvents/ChunkedText.h"
#include "game/Arena/BattleProgressState.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Events/ChannelId.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Settings/MapDefinition.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/CardUnitStack.h"

#include <stdexcept>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsValue;
    using Events::ChannelId;

    namespace
    {
        // Turns a missing hero into an exception, so callers can use the reference without further
        // checks. Both the player's hero object and the hero inside it must exist.
        const BattleCore::Players::Hero& HeroOf(const BattleCore::IPlayerHero* hero)
        {
            if (hero == nullptr || hero->Hero() == nullptr)
                throw std::invalid_argument("The battle has no hero.");
            return *hero->Hero();
        }

        // Writes one unit as name, count, highest count and a strength figure, joined by colons.
        // The figure is rarity plus level minus one, so at level 1 it equals the rarity: an
        // "archer" with 5 of 8, rarity 2 and level 3 gives "archer:5:8:4".
        std::string UnitText(const std::string& name, int count, int most, const BattleCore::IUnitTemplate& unit)
        {
            return name + ":" + std::to_string(count) + ":" + std::to_string(most) + ":" +
                   std::to_string(unit.Rarity() + unit.Level() - 1);
        }

        // Puts a semicolon between entries but not at the ends: "a" and "b" give "a;b", and an
        // empty list gives an empty text.
        std::string Joined(const std::vector<std::string>& parts)
        {
            std::string text;
            for (size_t i = 0; i < parts.size(); ++i)
                text += (i == 0 ? "" : ";") + parts[i];
            return text;
        }

        // Walks from a side of the result to its hero and gives null at the first gap. The pointer
        // is borrowed; nothing here keeps the hero alive.
        BattleCore::IPlayerHero* HeroOfSide(const std::shared_ptr<BattleCore::PlayerResult>& side)
        {
            return side != nullptr && side->Player != nullptr ? side->Player->PlayerHero() : nullptr;
        }

        // The same walk for a battle that is starting, where the hero is reached through the
        // player setup instead of a result.
        BattleCore::IPlayerHero* HeroOfSetup(const std::shared_ptr<BattleCore::IPlayerSetup>& setup)
        {
            const auto player = setup != nullptr ? setup->Player() : nullptr;
            return player != nullptr ? player->PlayerHero() : nullptr;
        }

        // A non-null answer also proves that the battle and its Setup exist. The start handlers
        // rely on this when they dereference the battle afterwards.
        const BattleCore::BattleSourceData* SourceOf(const BattleCore::BattleContext* battle)
        {
            return battle != nullptr && battle->Setup != nullptr ? battle->Setup->Source.get() : nullptr;
        }
    } // namespace

    // Starts with no definitions; subclasses add theirs by calling AddSharedParams when they are
    // ready.
    BattleAnalyticsEventBase::BattleAnalyticsEventBase(Analytics::IAnalyticsEventProvider* eventProvider)
        : AnalyticsEventBase(eventProvider, {})
    {
    }

    // Fetches the hero service that GetHeroSkills needs. Subscribing is left to the concrete
    // events, which do it after this call.
    void BattleAnalyticsEventBase::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_HeroService = context.ServiceLocator().Get<Player::IPlayerHeroes>();
    }

    // Ends the subscriptions that the concrete events added to m_Messages, so they need no removal
    // code of their own.
    void BattleAnalyticsEventBase::DeInitialize()
    {
        m_Messages.Stop();
    }

    // Registers the parameters common to all battle events. The lambdas run later and read
    // whatever the last SetSharedParams stored, so this needs to happen once, not for each battle.
    void BattleAnalyticsEventBase::AddSharedParams()
    {
        // A battle without a source has no uid, and the parameter is then sent as null instead of
        // an empty text.
        AddDefinition("uid", [this] { return m_Uid.has_value() ? AnalyticsValue(*m_Uid) : AnalyticsValue(nullptr); });
        AddDefinition("army_power", [this] { return AnalyticsValue(m_ArmyPower); });
        AddDefinition("enemy_army_power", [this] { return AnalyticsValue(m_EnemyArmyPower); });
        AddDefinition("hero", [this] { return AnalyticsValue(HeroOf(m_PlayerHero).Name()); });
        AddDefinition("hero_rank",
                      [this]
                      {
                          // Called only for its check: it throws before m_PlayerHero is
                          // dereferenced on the next line, and its result is not used.
                          HeroOf(m_PlayerHero);
                          return AnalyticsValue(static_cast<int32_t>(m_PlayerHero->Rank()));
                      });
        AddDefinition("hero_level",
                      [this]
                      {
                          HeroOf(m_PlayerHero);
                          return AnalyticsValue(static_cast<int32_t>(m_PlayerHero->Level()));
                      });
        AddDefinition("hero_rarity",
                      [this]
                      {
                          // The rarity is a pointer that may be null even for a valid hero, so it
                          // gets its own check and message.
                          const auto* rarity = HeroOf(m_PlayerHero).Rarity();
                          if (rarity == nullptr)
                              throw std::invalid_argument("The hero has no rarity.");
                          return AnalyticsValue(rarity->Name());
                      });
    }

    // Adds the texts that are split into chunks, after the base has added the registered
    // parameters. It can throw, because the hero's skills and the army texts require complete
    // data.
    void BattleAnalyticsEventBase::SetupEventParams(Analytics::AnalyticsEvent& analyticEvent)
    {
        AnalyticsEventBase::SetupEventParams(analyticEvent);
        AddChunkedParams(analyticEvent, "hero_abilities", ChunkText(GetHeroSkills(m_PlayerHero)));
        // Survivor figures are used only when a result supplied them and the fight was really
        // played. At battle start there are none, and a skipped fight has no meaningful losses, so
        // both use the army carried by the hero.
        AddChunkedParams(analyticEvent, "army_data",
                         ChunkText(!m_PlayerUnitState.has_value() || m_Skipped
                                       ? GetArmyData(m_PlayerHero)
                                       : GetCurrentArmyData(*m_PlayerUnitState)));
        AddChunkedParams(analyticEvent, "enemy_army_data",
                         ChunkText(!m_EnemyUnitState.has_value() || m_Skipped ? GetArmyData(m_EnemyPlayerHero)
                                                                              : GetCurrentArmyData(*m_EnemyUnitState)));
        // A negative count means there is no turn figure and leaves the parameter out; zero would
        // still be sent.
        if (m_TurnCount >= 0)
            analyticEvent.AddParam("turns_count", m_TurnCount);
    }

    // Lists the abilities as name and level, taken from the player's owned copy of the hero
    // because that is where the levels are read. A missing service, or a hero the player does not
    // own, throws.
    std::string BattleAnalyticsEventBase::GetHeroSkills(BattleCore::IPlayerHero* hero) const
    {
        std::shared_ptr<::Scripts::Cards::CardsPlayerHero> owned;
        // The order of the tests matters: the service is checked before it is called, and owned is
        // examined only after the lookup has filled it.
        if (m_HeroService == nullptr || !m_HeroService->TryToGetHero(HeroOf(hero), owned) || owned == nullptr)
            throw std::invalid_argument("The battle's hero is not owned.");
        std::vector<std::string> abilities;
        for (const auto& ability : owned->Abilities)
        {
            // Mixing the key with a literal produces a temporary string, whose life the const
            // reference extends to the end of the loop body.
            const std::string& key = ability.Settings != nullptr ? ability.Settings->AbilityName.RawValue() : "";
            const size_t slash = key.find_last_of('/');
            // Only the part after the last slash is kept: the key "hero/skills/Fire" at level 2
            // gives "Fire:2". An ability without settings has an empty name and gives ":2".
            abilities.push_back((slash == std::string::npos ? key : key.substr(slash + 1)) + ":" +
                                std::to_string(ability.AbilityLevel));
        }
        return Joined(abilities);
    }

    // Describes the army as count and maximum count per stack. No hero or no army is accepted and
    // gives an empty text, but a stack without a unit throws, since its entry could not be
    // written.
    std::string BattleAnalyticsEventBase::GetArmyData(BattleCore::IPlayerHero* hero)
    {
        if (hero == nullptr)
            return {};
        auto* army = hero->GetArmy<Units::CardUnitStack>();
        if (army == nullptr)
            return {};
        std::vector<std::string> units;
        for (const auto& stack : army->Army())
        {
            const auto unit = stack != nullptr ? stack->UnitTemplate() : nullptr;
            if (unit == nullptr)
                throw std::invalid_argument("An army stack has no unit.");
            units.push_back(UnitText(GetUnitName(*unit), stack->Count(), stack->MaxCount(), *unit));
        }
        return Joined(units);
    }

    // Uses the same layout as GetArmyData with survivors in place of the count and the starting
    // number in place of the maximum. If 4 of 10 wolves live, the entry begins "wolf:4:10".
    std::string BattleAnalyticsEventBase::GetCurrentArmyData(
        const std::vector<std::shared_ptr<BattleCore::UnitCombat>>& unitState)
    {
        std::vector<std::string> units;
        for (const auto& record : unitState)
        {
            const auto unit = record != nullptr ? record->UnitTemplate() : nullptr;
            if (unit == nullptr)
                throw std::invalid_argument("A casualty record has no unit.");
            units.push_back(UnitText(GetUnitName(*unit), record->Survivors(), record->StartingCount(), *unit));
        }
        return Joined(units);
    }

    // Card units take their name from their definition, or an empty name if it is missing; other
    // templates answer for themselves. The pointer form of dynamic_cast gives null for those
    // instead of throwing.
    std::string BattleAnalyticsEventBase::GetUnitName(const BattleCore::IUnitTemplate& unitTemplate)
    {
        if (const auto* card = dynamic_cast<const Cards::Units::ZelvanUnitTemplate*>(&unitTemplate))
            return card->Definition() != nullptr ? card->Definition()->Name() : std::string();
        return unitTemplate.Name();
    }

    // Takes the figures for a battle that is starting. Setup must not be null, which the handlers
    // ensure through SourceOf. Unit states, turns and result are not touched, as they exist only
    // once a battle has ended.
    void BattleAnalyticsEventBase::SetSharedParams(BattleCore::BattleContext& battleData)
    {
        const auto* source = SourceOf(&battleData);
        m_Uid = source != nullptr ? std::optional<std::string>(source->Uid()) : std::nullopt;
        const auto& setups = battleData.Setup->PlayersSetup;
        // Index 0 is the player and 1 the enemy. An index beyond the list gives a null setup, so a
        // battle with one side reports enemy power 0 and no enemy hero.
        const auto side = [&setups](size_t index)
        { return index < setups.size() ? setups[index] : std::shared_ptr<BattleCore::IPlayerSetup>(); };
        m_ArmyPower = side(0) != nullptr ? side(0)->PlayerArmyScore() : 0;
        m_EnemyArmyPower = side(1) != nullptr ? side(1)->PlayerArmyScore() : 0;
        m_PlayerHero = HeroOfSetup(side(0));
        m_EnemyPlayerHero = HeroOfSetup(side(1));
    }

    // Takes the figures for a finished battle, including what is left of each army. Statistics are
    // required and their absence throws, while a missing side is tolerated and gives power 0, no
    // hero and no unit state.
    void BattleAnalyticsEventBase::SetSharedParams(BattleCore::BattleResult& battleResult)
    {
        const auto* source = battleResult.Source.get();
        m_Uid = source != nullptr ? std::optional<std::string>(source->Uid()) : std::nullopt;
        const auto& stats = battleResult.BattleStats;
        if (stats == nullptr)
            throw std::invalid_argument("The battle result has no statistics.");
        const auto& player = stats->PlayerOneResult;
        const auto& enemy = stats->PlayerTwoResult;
        m_ArmyPower = player != nullptr ? player->PlayerArmyScore : 0;
        m_EnemyArmyPower = enemy != nullptr ? enemy->PlayerArmyScore : 0;
        m_PlayerHero = HeroOfSide(player);
        m_EnemyPlayerHero = HeroOfSide(enemy);
        // The list is copied into the optional, and an empty optional marks a side that is absent.
        // That differs from a side with an empty list, which SetupEventParams would report as
        // having no units.
        m_PlayerUnitState = player != nullptr ? std::optional(player->UnitState) : std::nullopt;
        m_EnemyUnitState = enemy != nullptr ? std::optional(enemy->UnitState) : std::nullopt;
        m_Skipped = stats->SkipFight;
        // Shifts the stored turn number up by one, so a battle with Turns at 0 is reported as one
        // turn.
        m_TurnCount = stats->Turns + 1;
        // Skipping is tested first, so a skipped fight counts as "bribe" whatever Win says.
        // Otherwise only a present player with Win set gives "won".
        m_Result = m_Skipped ? "bribe" : (player != nullptr && player->Win ? "won" : "lost");
    }

    // Cuts the duration to whole seconds without rounding, so 12.9 becomes 12. Missing statistics
    // give 0 here, although SetSharedParams throws on them.
    void BattleAnalyticsEventBase::SetDuration(const BattleCore::BattleResult& battleResult)
    {
        m_Duration = battleResult.BattleStats != nullptr
                         ? Engine::MathCs::TruncToInt(battleResult.BattleStats->Duration.TotalSeconds())
                         : 0;
    }

    // Adds the arena to the shared battle parameters. Here it is a stored member, whereas map
    // events ask the progress service.
    void ArenaBattleAnalyticsEventBase::AddSharedParams()
    {
        BattleAnalyticsEventBase::AddSharedParams();
        AddDefinition("arena_id", [this] { return AnalyticsValue(m_Arena); });
    }

    // Runs the common part first and then takes the arena rank from the same source; the overload
    // for results follows the same pattern.
    void ArenaBattleAnalyticsEventBase::SetSharedParams(BattleCore::BattleContext& battleData)
    {
        BattleAnalyticsEventBase::SetSharedParams(battleData);
        SetArenaParams(SourceOf(&battleData));
    }

    void ArenaBattleAnalyticsEventBase::SetSharedParams(BattleCore::BattleResult& battleResult)
    {
        BattleAnalyticsEventBase::SetSharedParams(battleResult);
        SetArenaParams(battleResult.Source.get());
    }

    void ArenaBattleAnalyticsEventBase::SetArenaParams(const BattleCore::BattleSourceData* source)
    {
        // dynamic_cast accepts a null pointer and returns null, so no separate check on the source
        // is needed.
        if (const auto* arena = dynamic_cast<const BattleCore::ArenaSourceData*>(source))
            m_Arena = arena->ArenaRank;
    }

    // Fetches the map services and then registers the shared parameters. Subclass constructors
    // register their own parameters before this runs, and subscribe after it returns.
    void MapBattleAnalyticsEventBase::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        BattleAnalyticsEventBase::Initialize(context);
        auto& locator = context.ServiceLocator();
        m_MapService = locator.Get<Map::IMapService>();
        m_AdventureService = locator.Get<Adventure::IAdventureService>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        AddSharedParams();
    }

    // Messages are stopped before the services are dropped, so no battle handler runs with the
    // pointers already cleared, where reading the arena rank would throw.
    void MapBattleAnalyticsEventBase::DeInitialize()
    {
        BattleAnalyticsEventBase::DeInitialize();
        m_MapService = nullptr;
        m_AdventureService = nullptr;
        m_BattleProgress = nullptr;
    }

    void MapBattleAnalyticsEventBase::AddSharedParams()
    {
        BattleAnalyticsEventBase::AddSharedParams();
        AddDefinition("battle_id", [this] { return AnalyticsValue(m_BattleId); });
        AddDefinition(
            "engagement_type", [this]
            { return m_EngagementType.has_value() ? AnalyticsValue(*m_EngagementType) : AnalyticsValue(nullptr); });
        // This and the arena rank are computed when the parameter is read, so they reflect the map
        // and progress at the time of sending.
        AddDefinition("adventure_uid", [this] { return GetAdventureUid(); });
        AddDefinition("arena_id", [this] { return AnalyticsValue(GetArenaRank()); });
    }

    void MapBattleAnalyticsEventBase::SetSharedParams(BattleCore::BattleContext& battleData)
    {
        BattleAnalyticsEventBase::SetSharedParams(battleData);
        SetMapParams(SourceOf(&battleData));
    }

    void MapBattleAnalyticsEventBase::SetSharedParams(BattleCore::BattleResult& battleResult)
    {
        BattleAnalyticsEventBase::SetSharedParams(battleResult);
        SetMapParams(battleResult.Source.get());
    }

    // Adds the interactable's id and whether the battle was an ambush. Both fields are set
    // together or, without a map source or map service, not at all.
    void MapBattleAnalyticsEventBase::SetMapParams(const BattleCore::BattleSourceData* source)
    {
        const auto* map = dynamic_cast<const BattleCore::MapSourceData*>(source);
        if (map == nullptr || m_MapService == nullptr)
            return;
        m_BattleId = map->InteractableId;
        m_EngagementType = map->IsAmbush ? "ambush" : "normal";
    }

    // Gives the adventure's id only on a map of type Adventure. On other maps, or when the map or
    // a service is missing, the value is null, which keeps ordinary map battles apart from
    // adventure ones.
    AnalyticsValue MapBattleAnalyticsEventBase::GetAdventureUid() const
    {
        const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
        if (map == nullptr || map->Definition() == nullptr || map->Definition()->MapType != Map::MapType::Adventure ||
            m_AdventureService == nullptr)
            return nullptr;
        return m_AdventureService->GetAdventureInfo().AdventureGuid;
    }

    // Map battles read the rank from the player's progress. Unlike the other lookups here, a
    // missing service throws instead of giving a default.
    int32_t MapBattleAnalyticsEventBase::GetArenaRank() const
    {
        if (m_BattleProgress == nullptr)
            throw std::logic_error("There is no battle progress service.");
        return m_BattleProgress->Progress().ArenaProgres.ArenaRank;
    }

    // Uses the text "none" when there is no map or it has no definition, so map_name is always a
    // string.
    std::string MapBattleAnalyticsEventBase::GetCurrentMapName() const
    {
        const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
        return map != nullptr && map->Definition() != nullptr ? map->Definition()->SceneName : std::string("none");
    }

    // The shared parameters need no services to be registered, only to be read, so they can be
    // added this early.
    ArenaBattleStartAnalyticsEvent::ArenaBattleStartAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
        : ArenaBattleAnalyticsEventBase(eventProvider)
    {
        AddSharedParams();
    }

    void ArenaBattleStartAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        ArenaBattleAnalyticsEventBase::Initialize(context);
        // Subscribed last, so that the hero service is in place before a battle message can
        // arrive.
        m_Messages.Add(ChannelId::Combat::BATTLE_STARTED, {this, &ArenaBattleStartAnalyticsEvent::OnBattleStarted});
    }

    // The channel is also used by the map event, so battles that do not come from an arena are
    // dropped here. The members are filled before sending, because the parameters read them.
    void ArenaBattleStartAnalyticsEvent::OnBattleStarted(BattleCore::BattleContext* battle)
    {
        const auto* source = SourceOf(battle);
        if (source == nullptr || !source->IsArena())
            return;
        SetSharedParams(*battle);
        SendEvent();
    }

    // Adds outcome and duration, which exist only for a finished battle, to the shared arena
    // parameters.
    ArenaBattleEndAnalyticsEvent::ArenaBattleEndAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
        : ArenaBattleAnalyticsEventBase(eventProvider)
    {
        AddDefinition("battle_result", [this] { return AnalyticsValue(m_Result); });
        AddDefinition("battle_duration", [this] { return AnalyticsValue(m_Duration); });
        AddSharedParams();
    }

    void ArenaBattleEndAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        ArenaBattleAnalyticsEventBase::Initialize(context);
        m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &ArenaBattleEndAnalyticsEvent::OnBattleResulted});
    }

    // A result without a source cannot be assigned to arena or map and is ignored. Duration and
    // shared values are both stored before SendEvent.
    void ArenaBattleEndAnalyticsEvent::OnBattleResulted(BattleCore::BattleResult* result)
    {
        if (result == nullptr || result->Source == nullptr || !result->Source->IsArena())
            return;
        SetDuration(*result);
        SetSharedParams(*result);
        SendEvent();
    }

    // Only the map name is registered here; the shared map parameters follow in the base
    // Initialize.
    MapBattleStartAnalyticsEvent::MapBattleStartAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
        : MapBattleAnalyticsEventBase(eventProvider)
    {
        AddDefinition("map_name", [this] { return AnalyticsValue(GetCurrentMapName()); });
    }

    void MapBattleStartAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        MapBattleAnalyticsEventBase::Initialize(context);
        m_Messages.Add(ChannelId::Combat::BATTLE_STARTED, {this, &MapBattleStartAnalyticsEvent::OnBattleStarted});
    }

    // Mirrors the arena handler with the opposite filter; a non-null source again guarantees that
    // the battle can be dereferenced.
    void MapBattleStartAnalyticsEvent::OnBattleStarted(BattleCore::BattleContext* battle)
    {
        const auto* source = SourceOf(battle);
        if (source == nullptr || !source->IsMap())
            return;
        SetSharedParams(*battle);
        SendEvent();
    }

    // The result and duration come from the finished battle, but the map name is looked up while
    // sending and is therefore the map current at that moment.
    MapBattleEndAnalyticsEvent::MapBattleEndAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
        : MapBattleAnalyticsEventBase(eventProvider)
    {
        AddDefinition("battle_result", [this] { return AnalyticsValue(m_Result); });
        AddDefinition("battle_duration", [this] { return AnalyticsValue(m_Duration); });
        AddDefinition("map_name", [this] { return AnalyticsValue(GetCurrentMapName()); });
    }

    void MapBattleEndAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        MapBattleAnalyticsEventBase::Initialize(context);
        m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &MapBattleEndAnalyticsEvent::OnBattleResulted});
    }

    // Accepts only map battles. If the statistics are missing, SetSharedParams throws and
    // SendEvent is not reached.
    void MapBattleEndAnalyticsEvent::OnBattleResulted(BattleCore::BattleResult* result)
    {
        if (result == nullptr || result->Source == nullptr || !result->Source->IsMap())
            return;
        SetDuration(*result);
        SetSharedParams(*result);
        SendEvent();
    }
} // namespace Scripts::Runtime::AnalyticsEvents
