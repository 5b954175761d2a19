#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Players/AttackEffect.h"
#include "game/Players/HeroEffect.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // The designer set of hero effects a battle side carries: the effect assets it plays before
    // and after each of its units' plays and when one of them attacks, each list in order.
    class BasicEffects final : public Engine::DataAssetOf<BasicEffects>
    {
    public:
        BasicEffects() = default;
        BasicEffects(const BasicEffects&) = default;

        std::vector<Engine::AssetLink<HeroEffect>> OnBeforeUnitPlayEffects;
        std::vector<Engine::AssetLink<HeroEffect>> OnAfterUnitPlayEffects;
        std::vector<Engine::AssetLink<AttackEffect>> OnUnitPlayAttackEffects;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BasicEffects>("BasicEffects")
                .Field("OnBeforeUnitPlayEffects", &BasicEffects::OnBeforeUnitPlayEffects)
                .Field("OnAfterUnitPlayEffects", &BasicEffects::OnAfterUnitPlayEffects)
                .Field("OnUnitPlayAttackEffects", &BasicEffects::OnUnitPlayAttackEffects);
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
