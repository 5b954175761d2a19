/*
 * Casts a wrapped spell on each unit it could target, as one group. The wrapped spell supplies the
 * target list, a clone of it does the casts, and this spell adds the screen flash and its own
 * casting effect. The cast ends when the wrapped casts have ended.
 */
#include "game/SpellKinds/MassSpell.h"

#include "engine/async/WhenAll.h"
#include "game/Combat/IUnit.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/ScreenFlash.h"
#include "game/Spells/SpellContext.h"

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::BattleContext;

    // Empty when no spell is wrapped or it does not take targets, and then nothing is cast.
    std::vector<SpellTarget> MassSpell::GetTargets(BattleContext& context, int playerNumber)
    {
        if (auto* targeted = dynamic_cast<ITargetedSpell*>(OriginalSpell.Get()))
            return targeted->GetAvailableTargets(context, playerNumber);
        return {};
    }

    Engine::Task<void> MassSpell::CastAsync(const SpellContext& context, Engine::CancellationToken token, bool silent)
    {
        // The battle's flash, not awaited, silent or not.
        ScreenFlash::Flash(FlashSeconds, FadeColor);
        if (token.IsCancellationRequested())
            co_return;
        if (!silent)
            co_await SpellEffect.CastingEffectAsync(context.SpellOrigin, token);
        if (token.IsCancellationRequested() || !OriginalSpell || context.BattleContext == nullptr)
            co_return;

        // Every cast works on its own copy of the wrapped spell, under this spell's card.
        auto copy = std::dynamic_pointer_cast<HeroSpell>(OriginalSpell->Clone());
        if (copy == nullptr)
            co_return;
        copy->CardReference = CardReference;
        // The clone is cast silently, so the wrapped spell's effect is started from here, once per
        // target, using the original's visuals.
        auto* wrappedVisuals = dynamic_cast<SpellVisuals*>(OriginalSpell.Get());

        std::vector<Engine::Task<void>> casts;
        // The wrapped casts read their contexts until they end.
        std::vector<std::unique_ptr<TargetedSpellContext>> contexts;
        for (const SpellTarget& target : GetTargets(*context.BattleContext, context.CastingPlayer))
        {
            if (!target.CanBeTragetted)
                continue;
            // Each context sits in its own allocation, so the reference a running cast holds stays
            // valid when the vector grows.
            contexts.push_back(std::make_unique<TargetedSpellContext>(context, target));
            casts.push_back(copy->CastAsync(*contexts.back(), token, true));
            if (wrappedVisuals != nullptr)
                wrappedVisuals->SpellEffect.SpellEffectAsync(context.SpellOrigin,
                                                             SpellUnits::UnitTransform(target.Target));
        }
        // Waiting here also keeps copy and contexts alive, since both are locals of this
        // coroutine.
        co_await Engine::WhenAll(std::move(casts));
    }
} // namespace Scripts::Runtime::Spells
