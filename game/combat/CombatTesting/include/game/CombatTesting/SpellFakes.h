/*
 * Gives tests two hero spells that write down what a cast was handed instead of acting on it. A
 * cast copies the common part of its context into a record, adds the target details if the context
 * has the matching derived type, and appends the record to a log held through a shared pointer.
 * Because the log is shared, a test can hand out a copy of a spell and still read the casts from
 * the log it kept.
 */
#pragma once

#include "game/Combat/IUnit.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace UnitsTests
{
    namespace SpellsNs = Scripts::Runtime::Spells;

    // One cast as the spell received it.
    struct CastRecord
    {
        // The first four fields are filled by position in both CastAsync methods, so their order
        // here must match those initialisers.
        std::string Spell;
        int CastingPlayer = -1;
        float Value = 0.0f;
        Engine::Transform* Origin = nullptr;
        // Stays null, like Cell, when the context was of another kind. Both are borrowed pointers,
        // so read them while the battle's objects still live.
        External_Assets::HexCombat::Scripts::Core::IUnit* Target = nullptr;
        float Resistance = 0.0f;
        bool CanBeTargeted = false;
        External_Assets::HexCombat::Scripts::Core::Grid::Cell* Cell = nullptr;
    };
    using CastLog = std::shared_ptr<std::vector<CastRecord>>;

    // A spell aimed at a unit that only notes its casts; copies share the notes.
    class RecordingTargetedSpell final : public SpellsNs::HeroSpell, public SpellsNs::ITargetedSpell
    {
    public:
        KORVEL_SETTING(RecordingTargetedSpell, SpellsNs::HeroSpell);

        // The default log is built anew for each construction, so two spells made separately keep
        // separate notes. The log must not be null, since a cast writes through it unchecked.
        explicit RecordingTargetedSpell(std::string name = "bolt",
                                        CastLog log = std::make_shared<std::vector<CastRecord>>())
            : SpellName(std::move(name)), Casts(std::move(log))
        {
        }

        std::vector<SpellsNs::SpellTarget> GetAvailableTargets(
            External_Assets::HexCombat::Scripts::Core::BattleContext&, int) override
        {
            return Candidates;
        }
        Engine::Task<void> CastAsync(const SpellsNs::SpellContext& context, Engine::CancellationToken, bool) override
        {
            CastRecord record{SpellName, context.CastingPlayer, context.SpellStats.Value, context.SpellOrigin};
            // A plain SpellContext fails this cast and is still recorded, with Target null,
            // Resistance 0 and CanBeTargeted false.
            if (const auto* targeted = dynamic_cast<const SpellsNs::TargetedSpellContext*>(&context))
            {
                record.Target = targeted->Target.Target;
                record.Resistance = targeted->Target.Resistance;
                record.CanBeTargeted = targeted->Target.CanBeTragetted;
            }
            Casts->push_back(record);
            co_return;
        }

        std::string SpellName;
        CastLog Casts;
        // Belongs to the single spell object: unlike Casts, a list changed after copying does not
        // reach the copy.
        std::vector<SpellsNs::SpellTarget> Candidates;
    };

    // A spell aimed at a cell that only notes its casts; copies share the notes.
    class RecordingAreaSpell final : public SpellsNs::HeroSpell, public SpellsNs::IAreaSpell
    {
    public:
        KORVEL_SETTING(RecordingAreaSpell, SpellsNs::HeroSpell);

        explicit RecordingAreaSpell(CastLog log = std::make_shared<std::vector<CastRecord>>()) : Casts(std::move(log))
        {
        }

        std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*> GetAreaOfEffect(
            External_Assets::HexCombat::Scripts::Core::BattleContext&,
            External_Assets::HexCombat::Scripts::Core::Grid::Cell*, int,
            const ::Scripts::Cards::Spells::SpellCardStats&) override
        {
            // No cells here and no targets below, so a caller gets an empty area whatever cell it
            // asks about.
            return {};
        }
        std::vector<SpellsNs::SpellTarget> GetTargetsInArea(External_Assets::HexCombat::Scripts::Core::BattleContext&,
                                                            External_Assets::HexCombat::Scripts::Core::Grid::Cell*, int,
                                                            const ::Scripts::Cards::Spells::SpellCardStats&) override
        {
            return {};
        }
        Engine::Task<void> CastAsync(const SpellsNs::SpellContext& context, Engine::CancellationToken, bool) override
        {
            // The name is fixed, so area spells sharing one log can be told apart by their other
            // fields but not by Spell.
            CastRecord record{"area", context.CastingPlayer, context.SpellStats.Value, context.SpellOrigin};
            if (const auto* area = dynamic_cast<const SpellsNs::AreaSpellContext*>(&context))
                record.Cell = area->Cell;
            Casts->push_back(record);
            co_return;
        }

        CastLog Casts;
    };
} // namespace UnitsTests
