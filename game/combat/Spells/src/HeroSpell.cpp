/*
 * Carries a targeted cast from its checks to its effect, and reads a spell's level data from its
 * card. StartCast turns a wrong context, an absent target or a cancelled token into a null
 * pointer, on which CastAsync simply ends. Otherwise the visual runs first, through
 * CastTargetEffect and CastEffect, and ApplyAsync follows once it has finished.
 */
#include "game/Spells/HeroSpell.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Spells/SpellTarget.h"
#include "game/Spells/TargetedHeroSpell.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Spells
{
    // The id is written to the card itself, so other users of that card see it too; without a card
    // the call does nothing.
    void HeroSpell::SetId(int32_t id)
    {
        if (auto card = CardReference.Asset())
            card->SetId(id);
    }

    const ::Scripts::Cards::Spells::SpellCardStats* HeroSpell::GetLevelAttributes(int32_t level) const
    {
        const auto card = CardReference.Asset();
        // A missing card or an empty level list gives null, so callers have to test the result;
        // the level is passed on unchecked.
        if (card == nullptr || card->GetAllLevelAttributes().empty())
            return nullptr;
        return &card->GetLevelAttributes(level);
    }

    // Finishes at once, so a cast that ends up here goes straight on to its effect.
    Engine::Task<void> HeroSpell::CastEffect(Engine::Transform*, Engine::Transform*, Engine::CancellationToken)
    {
        co_return;
    }

    std::string SpellTarget::ToString(const std::string& unitName) const
    {
        return Engine::Text::Format("{0}, Resistance:{1}, CanBeTragetted:{2}", {unitName, Resistance, CanBeTragetted});
    }

    namespace
    {
        bool IsPresent(const Engine::Component* object)
        {
            // The order matters: each test guards the calls to its right, so a null or destroyed
            // component is never asked for its owner.
            return object != nullptr && !object->IsDestroyed() && object->Owner() != nullptr &&
                   object->Owner()->ActiveInHierarchy();
        }
    } // namespace

    const TargetedSpellContext* TargetedHeroSpell::AsTargeted(const SpellContext& context)
    {
        const auto* targeted = dynamic_cast<const TargetedSpellContext*>(&context);
        if (targeted == nullptr)
            LoggingConfiguration::GetLogger<TargetedHeroSpell>().Error(
                "Trying To Cast target spell without Target context");
        return targeted;
    }

    bool TargetedHeroSpell::TargetPresent(const TargetedSpellContext& context) const
    {
        if (IsPresent(TargetObject(context.Target)))
            return true;
        // This path also runs for a target without a component, so TargetName must cope with one.
        // A missing origin only leaves the caster's name blank.
        const std::string caster = context.SpellOrigin != nullptr ? context.SpellOrigin->Name() : std::string();
        LoggingConfiguration::GetLogger<TargetedHeroSpell>().Error(
            "{}", Engine::Text::Format("Caster '{0}' is trying to cast spell '{1}' on null target: {2}",
                                       {caster, CardName(), context.Target.ToString(TargetName(context.Target))}));
        return false;
    }

    const TargetedSpellContext* TargetedHeroSpell::StartCast(const SpellContext& context,
                                                             const Engine::CancellationToken& token) const
    {
        const auto* targeted = AsTargeted(context);
        // Cancellation is tested last, so an already cancelled cast still logs a wrong context or
        // an absent target.
        if (targeted == nullptr || !TargetPresent(*targeted) || token.IsCancellationRequested())
            return nullptr;
        return targeted;
    }

    // The context is held by reference and used again after the visual's wait, so the caller must
    // keep it alive until the task ends.
    Engine::Task<void> TargetedHeroSpell::CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                                    bool silent)
    {
        const auto* targeted = StartCast(context, token);
        if (targeted == nullptr)
            co_return;
        if (!silent)
            co_await CastTargetEffect(*targeted, token);
        if (token.IsCancellationRequested())
            co_return;
        co_await ApplyAsync(*targeted, token);
    }

    Engine::Task<void> TargetedHeroSpell::CastTargetEffect(const TargetedSpellContext& context,
                                                           Engine::CancellationToken token)
    {
        Engine::Component* target = TargetObject(context.Target);
        Engine::Transform* to =
            target != nullptr && target->Owner() != nullptr ? target->Owner()->GetTransform() : nullptr;
        co_await CastEffect(context.SpellOrigin, to, token);
    }
} // namespace Scripts::Runtime::Spells
