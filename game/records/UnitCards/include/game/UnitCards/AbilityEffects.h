#pragma once

#include "engine/log/Logger.h"
#include "game/Units/IBattleUnitEffect.h"
#include "game/Units/UnitCardAbility.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

// What the attack and defense factories share: picking a card's abilities of one category and
// collecting the effects their definitions make.
namespace Scripts::Runtime::Units::AbilityEffects
{
    // An effect of the other family (a defense effect for an attack, say).
    class InvalidCastError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The entries of the category, in card order. An entry without its ability asset is
    // logged as "Trying to set non existent ability {0}" ({0}: the card id and the entry's
    // position) and left out.
    std::vector<UnitAbilityStats> SelectAbilities(const std::vector<UnitAbilityStats>& abilities,
                                                  const UnitCardAbilityType* category, int32_t cardId,
                                                  const Engine::Logger& log);

    // The effects of the entry's definition, each cast to the family; none without a
    // definition. Throws InvalidCastError naming the definition for an effect of another
    // family.
    template <typename TEffect>
    std::vector<std::shared_ptr<TEffect>> EffectsOf(const UnitAbilityStats& entry,
                                                    Boothstrap::IZelvanGameContext* context)
    {
        std::vector<std::shared_ptr<TEffect>> effects;
        UnitAbilityEffectDefinition* definition =
            entry.Ability != nullptr ? entry.Ability->EffectDefinition.Get() : nullptr;
        if (definition == nullptr)
            return effects;
        for (auto& effect : definition->GetEffects(entry, context))
        {
            if (effect == nullptr)
                continue;
            auto typed = std::dynamic_pointer_cast<TEffect>(effect);
            if (typed == nullptr)
                throw InvalidCastError("The effect definition '" + definition->Name() +
                                       "' made an effect of another family");
            effects.push_back(std::move(typed));
        }
        return effects;
    }
} // namespace Scripts::Runtime::Units::AbilityEffects
