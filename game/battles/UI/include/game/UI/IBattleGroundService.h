#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    struct BattleEnvironmentSetup;
    struct CombatSetup;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::UI
{
    // The picture behind the battle grid and the avatars of the sides' heroes.
    class IBattleGroundService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IBattleGroundService, Korvel::Framework::Core::IService);

        // Starts loading the arena's battleground; returns at once.
        virtual void PreLoadBattleGround(
            const std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup>&
                enviromentSetup) = 0;
        virtual void ShowBattleGround(const External_Assets::HexCombat::Scripts::Core::CombatSetup& combatSetup) = 0;
        // Hides everything and releases the loaded picture.
        virtual void Hide() = 0;
        // Releases the loaded picture only.
        virtual void Unload() = 0;
    };
} // namespace Scripts::UI
