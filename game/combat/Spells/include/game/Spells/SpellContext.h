#pragma once

#include "game/Spells/SpellCardStats.h"
#include "game/Spells/SpellTarget.h"

namespace Engine
{
    class Transform;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    // What a cast is given: the battle, the casting side, the spell's statistics at its
    // level and the scene position where its effect starts.
    class SpellContext
    {
    public:
        SpellContext(External_Assets::HexCombat::Scripts::Core::BattleContext* battleContext, int castingPlayer,
                     ::Scripts::Cards::Spells::SpellCardStats spellStats, Engine::Transform* spellOrigin)
            : BattleContext(battleContext), CastingPlayer(castingPlayer), SpellStats(spellStats),
              SpellOrigin(spellOrigin)
        {
        }
        virtual ~SpellContext() = default;

        External_Assets::HexCombat::Scripts::Core::BattleContext* BattleContext;
        int CastingPlayer;
        ::Scripts::Cards::Spells::SpellCardStats SpellStats;
        Engine::Transform* SpellOrigin;
    };

    // A cast aimed at one unit.
    class TargetedSpellContext final : public SpellContext
    {
    public:
        TargetedSpellContext(External_Assets::HexCombat::Scripts::Core::BattleContext* battleContext, int castingPlayer,
                             ::Scripts::Cards::Spells::SpellCardStats spellStats, Engine::Transform* spellOrigin,
                             SpellTarget target)
            : SpellContext(battleContext, castingPlayer, spellStats, spellOrigin), Target(target)
        {
        }
        // The other context's four values with a target.
        TargetedSpellContext(const SpellContext& other, SpellTarget target)
            : SpellContext(other.BattleContext, other.CastingPlayer, other.SpellStats, other.SpellOrigin),
              Target(target)
        {
        }

        SpellTarget Target;
    };

    // A cast aimed at a cell.
    class AreaSpellContext final : public SpellContext
    {
    public:
        AreaSpellContext(External_Assets::HexCombat::Scripts::Core::BattleContext* battleContext, int castingPlayer,
                         ::Scripts::Cards::Spells::SpellCardStats spellStats, Engine::Transform* spellOrigin,
                         External_Assets::HexCombat::Scripts::Core::Grid::Cell* cell)
            : SpellContext(battleContext, castingPlayer, spellStats, spellOrigin), Cell(cell)
        {
        }

        External_Assets::HexCombat::Scripts::Core::Grid::Cell* Cell;
    };
} // namespace Scripts::Runtime::Spells
