#pragma once

#include "engine/core/Event.h"
#include "game/Combat/BattleDraws.h"
#include "game/Units/CombatTypes.h"
#include "game/Units/UnitStats.h"

namespace Scripts::Runtime::Units
{
    // Class-wide notifications of an attack kind whose ability fires by chance: one pair per
    // kind, shared by every copy. Nothing in the game listens; they are raised only when
    // someone does.
    template <typename Kind> class AbilityTriggerNotifications
    {
    public:
        using Notification = Engine::Event<IUnit*, const UnitAbilityStats&>;

        // Just before the chance is drawn.
        static Notification& OnUnitAbilityTriggerCheck()
        {
            static Notification notification;
            return notification;
        }
        // The draw succeeded.
        static Notification& OnUnitAbilityTriggered()
        {
            static Notification notification;
            return notification;
        }
        // Drops every listener (test fixtures).
        static void ResetNotifications()
        {
            OnUnitAbilityTriggerCheck().Clear();
            OnUnitAbilityTriggered().Clear();
        }

    protected:
        static void Raise(Notification& notification, IUnit* unit, const UnitAbilityStats& stats)
        {
            if (!notification.Empty())
                notification.Invoke(unit, stats);
        }

        // Announces the check, draws on the battle's stream against the chance (0 to 1) and
        // announces a success.
        static bool RollTrigger(const External_Assets::HexCombat::Scripts::Core::BattleContext& battle, IUnit* unit,
                                const UnitAbilityStats& stats, float chance)
        {
            Raise(OnUnitAbilityTriggerCheck(), unit, stats);
            if (External_Assets::HexCombat::Scripts::Core::BattleDraws::Value(battle) > chance)
                return false;
            Raise(OnUnitAbilityTriggered(), unit, stats);
            return true;
        }
    };
} // namespace Scripts::Runtime::Units
