#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Player
{
    // The player's spells: the owned spell cards and the hero spells made from them.
    class IPlayerSpellBook : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerSpellBook, Korvel::Framework::Core::IService);

        // Asked of the spell cards anew at every read.
        virtual std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> PlayerSpellCards() = 0;
        // One spell per owned card, in the cards' order, as of the last spell card change.
        virtual const std::vector<std::shared_ptr<Spells::DynamicHeroSpell>>& PlayerSpells() const = 0;
    };
} // namespace Scripts::Runtime::Player
