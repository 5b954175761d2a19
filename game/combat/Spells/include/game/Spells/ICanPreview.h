#pragma once

#include "game/Spells/SpellCardStats.h"
#include "game/Spells/SpellTarget.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    // Defined with the combat core, which sits above the spell model.
    struct AttackPreview;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    // A spell that can show the least and the most it would do to a target before the cast.
    class ICanPreview
    {
    public:
        virtual ~ICanPreview() = default;
        virtual External_Assets::HexCombat::Scripts::Core::AttackPreview CalculatePreview(
            const SpellTarget& target, const ::Scripts::Cards::Spells::SpellCardStats& stats) = 0;
    };
} // namespace Scripts::Runtime::Spells
