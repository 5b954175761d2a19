/*
 * Puts one buff, or a list of buffs, on a target unit and reports which units a buff spell may aim
 * at. A cast takes duration and strength from the spell's stats, lets a buff template build the
 * buff, stamps the spell's icon on it and hands it to the unit. BuffSpell does this for its single
 * Buff, while MultipleBuffSpell runs its own cast over a list of setups and reuses the duration
 * and icon steps.
 */
#include "game/SpellKinds/BuffSpell.h"

#include "engine/core/MathCs.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/SpellKinds/MultipleBuffSpell.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::AttackPreview;
    using External_Assets::HexCombat::Scripts::Core::AttackResult;
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using External_Assets::HexCombat::Scripts::Core::IUnitBuff;
    using ::Scripts::Cards::Spells::SpellCardStats;

    // Buff and Heal types aim at the units of playerNumber's side; every other type aims at all
    // units not on that side.
    std::vector<IUnit*> BuffSpell::GetTargets(BattleContext& context, int playerNumber)
    {
        const bool own = Type == SpellType::Buff || Type == SpellType::Heal;
        return SpellUnits::UnitsOfSide(context, playerNumber, own);
    }

    std::vector<SpellTarget> BuffSpell::GetAvailableTargets(BattleContext& context, int playerNumber)
    {
        return SpellUnits::Targets(GetTargets(context, playerNumber), this);
    }

    AttackPreview BuffSpell::CalculatePreview(const SpellTarget& target, const SpellCardStats&)
    {
        AttackPreview preview;
        preview.Minimum = std::make_shared<AttackResult>();
        preview.Maximum = std::make_shared<AttackResult>();
        preview.AttackIcon = SpellUnits::IconOf(*this);
        preview.Resistance = target.Resistance;
        return preview;
    }

    bool BuffSpell::IsAffected(const IUnit* unit) const
    {
        return unit != nullptr && unit->BuffsCollection() != nullptr &&
               unit->BuffsCollection()->ContainsBuff(Buff.get(), true);
    }

    // Debuffs carry their strength as a negative number: a Value of 3 becomes -3 for a Debuff and
    // stays 3 for the other types.
    int32_t BuffSpell::GetBuffValue(const SpellCardStats& stats) const
    {
        return Engine::MathCs::RoundToInt(Type == SpellType::Debuff ? -stats.Value : stats.Value);
    }

    // A Heal-type buff gets duration 0 and leaves the random source untouched.
    int32_t BuffSpell::BuffDuration(const SpellCardStats& stats,
                                    Korvel::Framework::Core::Randomization::IRandom* random) const
    {
        return Type == SpellType::Heal ? 0 : stats.Duration(random);
    }

    // Writes the icon into the buff's template, so whatever else uses that template object sees it
    // too; a null buff passes through unchanged.
    std::shared_ptr<IUnitBuff> BuffSpell::WithIcon(std::shared_ptr<IUnitBuff> buff) const
    {
        if (buff != nullptr && buff->Template() != nullptr)
            buff->Template()->Icon = SpellUnits::IconOf(*this);
        return buff;
    }

    std::shared_ptr<IUnitBuff> BuffSpell::CreateBuff(Units::UnitBuffTemplate* buffTemplate, const SpellCardStats& stats,
                                                     Korvel::Framework::Core::Randomization::IRandom* random)
    {
        if (buffTemplate == nullptr)
            return nullptr;
        const int32_t duration = BuffDuration(stats, random);
        return WithIcon(buffTemplate->CreateBuff(duration, GetBuffValue(stats), -1.0f));
    }

    // Without a target no buff is built, so no duration is asked for either. Nothing is awaited
    // here, so the co_return is what makes this a coroutine.
    Engine::Task<void> BuffSpell::ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken)
    {
        if (IUnit* unit = context.Target.Target)
            if (auto buff = CreateBuff(Buff.get(), context.SpellStats, SpellUnits::Stream(context.BattleContext)))
                unit->AddBuff(std::move(buff), CastBuffSilent);
        co_return;
    }

    Engine::Task<void> MultipleBuffSpell::CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                                    bool silent)
    {
        const auto* targeted = AsTargeted(context);
        if (targeted == nullptr)
            co_return;
        IUnit* unit = targeted->Target.Target;
        if (!SpellUnits::IsPresent(unit) || token.IsCancellationRequested())
            co_return;
        if (!silent)
            co_await CastEffect(targeted->SpellOrigin, SpellUnits::UnitTransform(unit), token);
        // Cancellation may arrive during the effect. Past this check nothing suspends, so a
        // cancelled cast adds none of the buffs rather than some.
        if (token.IsCancellationRequested())
            co_return;
        for (const BuffSetup& setup : Buffs)
            if (auto buff = CreateBuff(setup, targeted->SpellStats, SpellUnits::Stream(targeted->BattleContext)))
                unit->AddBuff(std::move(buff), CastBuffSilent);
    }

    bool MultipleBuffSpell::IsAffected(const IUnit* unit) const
    {
        if (unit == nullptr || unit->BuffsCollection() == nullptr)
            return false;
        for (const BuffSetup& setup : Buffs)
            if (!unit->BuffsCollection()->ContainsBuff(setup.Buff.get(), true))
                return false;
        return true;
    }

    std::shared_ptr<IUnitBuff> MultipleBuffSpell::CreateBuff(const BuffSetup& setup, const SpellCardStats& stats,
                                                             Korvel::Framework::Core::Randomization::IRandom* random)
    {
        if (setup.Buff == nullptr)
            return nullptr;
        // Runs once per setup, so the buffs of one cast can differ in duration if the stats draw
        // it at random.
        const int32_t duration = BuffDuration(stats, random);
        // The type does not flip the sign here, unlike in GetBuffValue. A BaseValue of 1.5 scaled
        // by a stats Value of 3 gives 4.5, cut to 4; unscaled it is 1.5, cut to 1.
        const float value = setup.ScaleValue ? setup.BaseValue * stats.Value : setup.BaseValue;
        return WithIcon(setup.Buff->CreateBuff(duration, Engine::MathCs::TruncToInt(value), -1.0f));
    }
} // namespace Scripts::Runtime::Spells
