#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Map/Extensions/IPreBattleMapExtension.h"

namespace Scripts::Runtime::Map
{
    // The extensions of the loaded map, called around every battle a map object starts.
    class IMapExtensionsService : public virtual Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMapExtensionsService, Korvel::Framework::Core::IService);

        // Each active extension that takes part in battles, in activation order.
        virtual void PreBattle(const AI::Opponents::BattleSetup& battleSetup, const AI::Opponents::HeroSetup& heroSetup,
                               External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment) = 0;
        // result (null for a battle called off) is passed on as it is.
        virtual void PostBattle(const AI::Opponents::BattleSetup& battleSetup,
                                const AI::Opponents::HeroSetup& heroSetup,
                                External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment,
                                const External_Assets::HexCombat::Scripts::Core::BattleResult* result) = 0;
    };
} // namespace Scripts::Runtime::Map
