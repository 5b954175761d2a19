#pragma once

#include "engine/reflect/Describe.h"
#include "game/Spells/ITargetedSpell.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
}

namespace Scripts::Runtime::Spells
{
    // What callers below the battle units (the AI's target choice) read of a buff spell: the
    // buff it gives. The buff spell kinds themselves work on the units and live above them.
    class IBuffSpell : public virtual ITargetedSpell
    {
    public:
        std::shared_ptr<Units::UnitBuffTemplate> Buff;
        // Added without the unit's combat-effect caption.
        bool CastBuffSilent = false;
    };

    // One of the buffs a multiple-buff spell adds: its value is BaseValue, times the level's
    // Value when ScaleValue is set.
    struct BuffSetup
    {
        std::shared_ptr<Units::UnitBuffTemplate> Buff;
        float BaseValue = 0.0f;
        bool ScaleValue = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BuffSetup>("BuffSetup")
                .Field("Buff", &BuffSetup::Buff)
                .Field("BaseValue", &BuffSetup::BaseValue)
                .Field("ScaleValue", &BuffSetup::ScaleValue);
        }
    };

    // A buff spell that adds several buffs; its own single buff is not used.
    class IMultipleBuffSpell : public virtual IBuffSpell
    {
    public:
        std::vector<BuffSetup> Buffs;
    };
} // namespace Scripts::Runtime::Spells
