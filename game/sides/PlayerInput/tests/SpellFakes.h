#pragma once

// The spell kinds the cast state tells apart, reduced to what it calls. Kept together so
// they follow the spell contracts in one place.
#include "engine/async/TaskCompletionSource.h"
#include "game/Combat/AttackResult.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/ICanPreview.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace PlayerInputTests
{
    namespace Spells = ::Scripts::Runtime::Spells;

    // Records every cast; a cast can be held open or made to fail.
    class FakeSpellBase : public virtual Spells::ISpell
    {
    public:
        explicit FakeSpellBase(Spells::SpellType type) : m_Type(type) {}

        int Casts = 0;
        std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*> CastOn;
        std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*> CastAt;
        std::shared_ptr<Engine::TaskCompletionSource<void>> Hold;
        std::string Fail;

        int32_t Id() const override { return 7; }
        const Spells::HeroSpell* Definition() const override { return nullptr; }
        Spells::SpellType SpellType() const override { return m_Type; }
        Engine::Task<void> CastAsync(const Spells::SpellContext& context, Engine::CancellationToken, bool) override
        {
            ++Casts;
            if (auto* targeted = dynamic_cast<const Spells::TargetedSpellContext*>(&context))
                CastOn.push_back(targeted->Target.Target);
            if (auto* area = dynamic_cast<const Spells::AreaSpellContext*>(&context))
                CastAt.push_back(area->Cell);
            if (!Fail.empty())
                return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error(Fail)));
            return Hold != nullptr ? Hold->GetTask() : Engine::Task<void>{};
        }

    private:
        Spells::SpellType m_Type;
    };

    // A mass or summon spell.
    class UnaimedSpell final : public FakeSpellBase
    {
    public:
        UnaimedSpell() : FakeSpellBase(Spells::SpellType::Buff) {}
    };

    // Aimed at one of the targets it lists.
    class TargetedSpell : public FakeSpellBase, public Spells::ITargetedSpell
    {
    public:
        explicit TargetedSpell(Spells::SpellType type) : FakeSpellBase(type) {}

        std::vector<Spells::SpellTarget> Targets;

        std::vector<Spells::SpellTarget> GetAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext&,
                                                             int) override
        {
            return Targets;
        }
    };

    // A targeted spell that shows its expected result on each target.
    class PreviewSpell final : public TargetedSpell, public Spells::ICanPreview
    {
    public:
        PreviewSpell() : TargetedSpell(Spells::SpellType::Attack) {}
        External_Assets::HexCombat::Scripts::Core::AttackPreview CalculatePreview(
            const Spells::SpellTarget&, const ::Scripts::Cards::Spells::SpellCardStats&) override
        {
            return {};
        }
    };

    // Hits the aimed cell and the cells the test's function adds, and the units it lists for
    // the aimed cell.
    class AreaSpell final : public FakeSpellBase, public Spells::IAreaSpell
    {
    public:
        using Cell = External_Assets::HexCombat::Scripts::Core::Grid::Cell;

        AreaSpell() : FakeSpellBase(Spells::SpellType::Attack) {}

        std::function<std::vector<Cell*>(Cell*)> Area;
        std::function<std::vector<Spells::SpellTarget>(Cell*)> Hit;

        std::vector<Cell*> GetAreaOfEffect(External_Assets::HexCombat::Scripts::Core::BattleContext&, Cell* cell, int,
                                           const ::Scripts::Cards::Spells::SpellCardStats&) override
        {
            return Area ? Area(cell) : std::vector<Cell*>{cell};
        }
        std::vector<Spells::SpellTarget> GetTargetsInArea(External_Assets::HexCombat::Scripts::Core::BattleContext&,
                                                          Cell* cell, int,
                                                          const ::Scripts::Cards::Spells::SpellCardStats&) override
        {
            return Hit ? Hit(cell) : std::vector<Spells::SpellTarget>{};
        }
    };

    // The hero's copy of a spell, with its cost and values frozen.
    inline std::shared_ptr<Spells::DynamicHeroSpell> HeroSpellOf(std::shared_ptr<Spells::ISpell> spell, int cost)
    {
        auto held = std::make_shared<Spells::DynamicHeroSpell>(1);
        held->Spell = std::move(spell);
        held->SetManaCost(cost);
        held->SetStats({});
        return held;
    }
} // namespace PlayerInputTests
