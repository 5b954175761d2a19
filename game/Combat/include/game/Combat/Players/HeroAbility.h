#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IHeroAbilityEffect;
}

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // The designer set-up of one hero ability.
    class HeroAbilitySetup
    {
    public:
        virtual ~HeroAbilitySetup() = default;
        virtual int UnlockRank() const = 0;
        // The runtime effects of the ability at that level.
        virtual std::vector<std::shared_ptr<IHeroAbilityEffect>> CreateAbilityEffects(int level) const = 0;
    };

    // An ability a hero owns.
    struct HeroAbility
    {
        std::shared_ptr<HeroAbilitySetup> Settings;
        int32_t AbilityLevel = 0;
        bool Unlocked = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
