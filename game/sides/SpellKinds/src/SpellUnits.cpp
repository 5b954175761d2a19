/*
 * Shared helpers that the spell classes use to look up units, wrap them as targets, find
 * transforms and icons, and work out magic damage. A missing unit list, defense or scene object
 * gives a neutral answer instead of a failure: an empty list, 0 resistance or a null pointer. The
 * functions keep no state between calls.
 */
#include "game/SpellKinds/SpellUnits.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/HeroSpell.h"
#include "game/Units/IUnitDefense.h"

#include <stdexcept>

namespace Scripts::Runtime::Spells::SpellUnits
{
    float MagicResistance(IUnit* unit, const ISpell* spell)
    {
        if (unit == nullptr || unit->Defense() == nullptr)
            return 0.0f;
        return unit->Defense()->GetMagicResistance(spell);
    }

    SpellTarget Target(IUnit* unit, const ISpell* spell)
    {
        return SpellTarget::WithResistance(unit, MagicResistance(unit, spell));
    }

    std::vector<SpellTarget> Targets(const std::vector<IUnit*>& units, const ISpell* spell)
    {
        std::vector<SpellTarget> targets;
        targets.reserve(units.size());
        for (IUnit* unit : units)
            targets.push_back(Target(unit, spell));
        return targets;
    }

    // Returns a copy of the list, so units joining or leaving the battle do not disturb a caller's
    // loop; the pointers in it do not own the units.
    std::vector<IUnit*> BattleUnits(const BattleContext& battle)
    {
        if (battle.Units == nullptr)
            return {};
        return battle.Units->Items();
    }

    // With own false this is everyone not on playerNumber's side, however many sides there are:
    // for player 1 and units of players 1, 2 and 3, the last two are returned.
    std::vector<IUnit*> UnitsOfSide(const BattleContext& battle, int playerNumber, bool own)
    {
        std::vector<IUnit*> units;
        for (IUnit* unit : BattleUnits(battle))
            if ((unit->PlayerNumber() == playerNumber) == own)
                units.push_back(unit);
        return units;
    }

    int PlayingSide(const BattleContext& battle, int fallback)
    {
        return battle.CurrentPlayingPlayer != nullptr ? battle.CurrentPlayingPlayer->PlayerNumber() : fallback;
    }

    // Turns a logic_error from SpellOrigin, or a type derived from it, into null; other exceptions
    // still reach the caller.
    Engine::Transform* PlayingSideOrigin(const BattleContext& battle)
    {
        try
        {
            return battle.SpellOrigin();
        }
        catch (const std::logic_error&)
        {
            return nullptr;
        }
    }

    // Stricter than UnitTransform, which also accepts units whose scene object is inactive.
    bool IsPresent(const IUnit* unit)
    {
        const Engine::Component* object = unit != nullptr ? unit->MonoObject() : nullptr;
        return object != nullptr && !object->IsDestroyed() && object->Owner() != nullptr &&
               object->Owner()->ActiveInHierarchy();
    }

    Engine::Transform* UnitTransform(const IUnit* unit)
    {
        if (unit == nullptr)
            return nullptr;
        Engine::Component* object = unit->MonoObject();
        if (object == nullptr || object->IsDestroyed() || object->Owner() == nullptr)
            return nullptr;
        return object->Owner()->GetTransform();
    }

    // Each resistance adjusts the result of the one before, so their order can matter. The
    // target's percentage is applied last: a running 0.5 with Resistance 25 becomes 0.5 * 0.75 =
    // 0.375. A Resistance of 0 or less changes nothing.
    float MagicDamageModificator(const SpellTarget& target, bool preview)
    {
        float modificator = 1.0f;
        IUnit* unit = target.Target;
        if (unit != nullptr && unit->Defense() != nullptr)
            if (const auto* resistances = unit->Defense()->GetDamageResistance(Units::DamageSource::Magic))
                for (const auto& resistance : *resistances)
                    modificator = resistance->AdjustDamageModificator(modificator, unit, preview);
        if (target.Resistance > 0.0f)
            modificator *= 1.0f - target.Resistance / 100.0f;
        return modificator;
    }

    std::shared_ptr<Engine::Render::Sprite> IconOf(const HeroSpell& spell)
    {
        const Engine::SpriteAsset* icon = spell.Icon.Get();
        return icon != nullptr ? icon->Sprite() : nullptr;
    }

    // The spell effect starts only after the casting effect has ended. visuals is held by
    // reference, so it must outlive the returned task.
    Engine::Task<void> CastVisual(Effects::SpellFX& visuals, Engine::Transform* from, Engine::Transform* to,
                                  Engine::CancellationToken token, Effects::SpellFX::Setup setup)
    {
        co_await visuals.CastingEffectAsync(from, token);
        co_await visuals.SpellEffectAsync(from, to, token, std::move(setup));
    }

    Korvel::Framework::Core::Randomization::IRandom* Stream(const BattleContext* battle)
    {
        return battle != nullptr ? battle->Random.get() : nullptr;
    }
} // namespace Scripts::Runtime::Spells::SpellUnits
