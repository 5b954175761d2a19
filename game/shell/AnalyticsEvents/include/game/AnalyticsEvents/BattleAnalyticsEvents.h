/*
 * Describes arena and map battles to analytics, once when they start and once when they end. A
 * common base holds the facts of one battle in members, an arena layer and a map layer add their
 * own, and four final kinds receive the battle signals. A start kind is handed a BattleContext and
 * an end kind a BattleResult; the matching SetSharedParams overload takes the facts from it. The
 * values stay in members afterwards, so they must be set anew for each battle before they are
 * sent.
 */
#pragma once

#include "framework/Core/MessageSubscriptions.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class BattleResult;
    class BattleSourceData;
    class IPlayerHero;
    class IUnitTemplate;
    class UnitCombat;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Map
{
    class IMapService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::AnalyticsEvents
{
    namespace BattleCore = External_Assets::HexCombat::Scripts::Core;

    // Both sides of a battle as the four battle events describe them: army scores, the
    // player's hero and its abilities, both armies as "unit:count:max:tier" texts and the
    // turns played.
    class BattleAnalyticsEventBase : public Analytics::AnalyticsEventBase<Boothstrap::IZelvanGameContext>
    {
    public:
        explicit BattleAnalyticsEventBase(Analytics::IAnalyticsEventProvider* eventProvider);

        // Overridden again by the map layer and by the final kinds. An override has to call its
        // direct base, or the service pointers kept at that level stay null.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // No battle is passed in, so whatever is written about one must already be in the members
        // below.
        void SetupEventParams(Analytics::AnalyticsEvent& analyticEvent) override;

        // "name:level;name:level" of the owned hero's abilities; a hero the player does not own
        // is refused (std::invalid_argument).
        std::string GetHeroSkills(BattleCore::IPlayerHero* hero) const;
        // The hero's army of card stacks: "unit:count:max:tier;..."; empty without a hero.
        static std::string GetArmyData(BattleCore::IPlayerHero* hero);
        // The survivors of each stack: "unit:survivors:starting:tier;...".
        static std::string GetCurrentArmyData(const std::vector<std::shared_ptr<BattleCore::UnitCombat>>& unitState);
        // Static like the two army texts, so it works from the template alone. GetHeroSkills is a
        // member because its answer depends on which heroes the player owns.
        static std::string GetUnitName(const BattleCore::IUnitTemplate& unitTemplate);

    protected:
        // Overriding just one of the two overloads in a derived class would hide the other from
        // calls made through that class; the arena and map layers therefore declare both.
        virtual void SetSharedParams(BattleCore::BattleContext& battleData);
        virtual void SetSharedParams(BattleCore::BattleResult& battleResult);
        // Takes neither a battle nor an event, so one of the SetSharedParams overloads must have
        // run for the current battle first.
        virtual void AddSharedParams();
        // The battle statistics' duration in whole seconds.
        void SetDuration(const BattleCore::BattleResult& battleResult);

        Korvel::Framework::Core::MessageSubscriptions m_Messages;
        int64_t m_ArmyPower = 0;
        int64_t m_EnemyArmyPower = 0;
        // Borrowed, like the enemy's hero below. Null stands for a side without a hero, for which
        // GetArmyData gives an empty text.
        BattleCore::IPlayerHero* m_PlayerHero = nullptr;
        BattleCore::IPlayerHero* m_EnemyPlayerHero = nullptr;
        Player::IPlayerHeroes* m_HeroService = nullptr;
        // Turns played plus one; below 0 none is sent.
        int32_t m_TurnCount = -1;
        std::optional<std::string> m_Uid;
        bool m_Skipped = false;
        std::string m_Result;
        // Without a value no unit state is held, which differs from an empty vector, a side with
        // no stacks. The shared pointers keep the units alive while they are held here. In the
        // text of GetCurrentArmyData, a tier 2 stack that began with 20 units and has 7 left reads
        // "unit:7:20:2".
        std::optional<std::vector<std::shared_ptr<BattleCore::UnitCombat>>> m_PlayerUnitState;
        std::optional<std::vector<std::shared_ptr<BattleCore::UnitCombat>>> m_EnemyUnitState;
        // SetDuration needs a BattleResult, which a start kind never receives, so a start event
        // has no duration to give beyond this 0.
        int32_t m_Duration = 0;
    };

    // The arena battles add the arena's rank.
    class ArenaBattleAnalyticsEventBase : public BattleAnalyticsEventBase
    {
    public:
        using BattleAnalyticsEventBase::BattleAnalyticsEventBase;

    protected:
        void SetSharedParams(BattleCore::BattleContext& battleData) override;
        void SetSharedParams(BattleCore::BattleResult& battleResult) override;
        void AddSharedParams() override;
        // Takes the battle's source data instead of a context or a result, so both overloads above
        // can share it.
        void SetArenaParams(const BattleCore::BattleSourceData* source);

        int32_t m_Arena = 0;
    };

    // The map battles add the map object, how it was met, the adventure and the player's arena.
    class MapBattleAnalyticsEventBase : public BattleAnalyticsEventBase
    {
    public:
        using BattleAnalyticsEventBase::BattleAnalyticsEventBase;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    protected:
        void SetSharedParams(BattleCore::BattleContext& battleData) override;
        void SetSharedParams(BattleCore::BattleResult& battleResult) override;
        void AddSharedParams() override;
        void SetMapParams(const BattleCore::BattleSourceData* source);
        Analytics::AnalyticsValue GetAdventureUid() const;
        // Has no battle argument: this is the player's own rank, while the arena layer keeps the
        // rank belonging to the battle in m_Arena.
        int32_t GetArenaRank() const;
        std::string GetCurrentMapName() const;

        Map::IMapService* m_MapService = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        int32_t m_BattleId = 0;
        // Empty when it is not known how the map object was met.
        std::optional<std::string> m_EngagementType;
    };

    // "arena_battle_start".
    class ArenaBattleStartAnalyticsEvent final : public ArenaBattleAnalyticsEventBase
    {
    public:
        explicit ArenaBattleStartAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider);
        std::string EventName() const override { return "arena_battle_start"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        // The map start kind receives the same BattleContext type, so the type alone does not tell
        // which sort of battle began.
        void OnBattleStarted(BattleCore::BattleContext* battle);
    };

    // "arena_battle_end".
    class ArenaBattleEndAnalyticsEvent final : public ArenaBattleAnalyticsEventBase
    {
    public:
        explicit ArenaBattleEndAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider);
        std::string EventName() const override { return "arena_battle_end"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnBattleResulted(BattleCore::BattleResult* result);
    };

    // "map_battle_start".
    class MapBattleStartAnalyticsEvent final : public MapBattleAnalyticsEventBase
    {
    public:
        explicit MapBattleStartAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider);
        std::string EventName() const override { return "map_battle_start"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnBattleStarted(BattleCore::BattleContext* battle);
    };

    // "map_battle_end".
    class MapBattleEndAnalyticsEvent final : public MapBattleAnalyticsEventBase
    {
    public:
        explicit MapBattleEndAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider);
        std::string EventName() const override { return "map_battle_end"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        // The argument type selects the BattleResult overload of SetSharedParams, which the map
        // layer extends with the map object.
        void OnBattleResulted(BattleCore::BattleResult* result);
    };
} // namespace Scripts::Runtime::AnalyticsEvents
