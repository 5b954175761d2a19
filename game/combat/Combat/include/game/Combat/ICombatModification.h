#pragma once

#include "game/Combat/ForeignTypes.h"

#include <string>

namespace Scripts::Runtime::Presentation
{
    class CombatModificatorViewContext;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
    class IUnitTemplate;

    // Something that changes a battle for its whole length, shown among its modifiers.
    class ICombatModification
    {
    public:
        virtual ~ICombatModification() = default;
        virtual std::string Name() const = 0;
        // True for an advantage.
        virtual bool Bonus() const = 0;
        virtual void FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext& context) = 0;
    };

    // A combat modification that acts on units.
    class IUnitCombatEffect : public ICombatModification
    {
    public:
        virtual bool ShouldApply(BattleContext& context, IUnit* unit) = 0;
        virtual Engine::Task<void> ApplyAsync(BattleContext& context, IUnit* unit, Engine::CancellationToken token) = 0;
    };

    // Whether a unit template, fielded by a side, meets a rule (screens show which cards a
    // modifier or a constraint touches).
    class IPlayerUnitTemplateCondition
    {
    public:
        virtual ~IPlayerUnitTemplateCondition() = default;
        virtual bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
