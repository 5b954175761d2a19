#pragma once

#include "engine/core/TypeInfo.h"

namespace Scripts::Runtime::Interaction
{
    struct BattleSetup;
    struct HeroSetup;
} // namespace Scripts::Runtime::Interaction
namespace External_Assets::HexCombat::Scripts::Core
{
    struct BattleEnvironmentSetup;
    class BattleResult;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Map
{
    // An extension that takes part in the battles a map object starts: it may change the
    // battle's environment before the fight and look at the result afterwards.
    class IPreBattleMapExtension
    {
    public:
        ENGINE_DECLARE_BASES(IPreBattleMapExtension);
        virtual ~IPreBattleMapExtension() = default;

        virtual void PreBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                               const Runtime::Interaction::HeroSetup& heroSetup,
                               External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment) = 0;
        // result is null when the battle was called off before it started.
        virtual void PostBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                                const Runtime::Interaction::HeroSetup& heroSetup,
                                External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment,
                                const External_Assets::HexCombat::Scripts::Core::BattleResult* result) = 0;
    };
} // namespace Scripts::Runtime::Map
