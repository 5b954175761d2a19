#pragma once

#include "engine/assets/DataAsset.h"
#include "game/Combat/BattleEnvironmentSetup.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    // The battle environment a map's definition names: the designers' copy, which battles copy
    // before they change anything in it.
    class BattleEnvironmentAsset final : public Engine::DataAssetOf<BattleEnvironmentAsset>
    {
    public:
        BattleEnvironmentSetup Setup;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
