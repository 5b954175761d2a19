#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::AI::Brains
{
    using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
    using UnitList = std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*>;

    // Which enemy the computer side goes for: the units that qualify, then one of a given set
    // (callers usually filter the first before they hand it to the second).
    class ITargetUnitSelector
    {
    public:
        virtual ~ITargetUnitSelector() = default;
        virtual UnitList GetTargets(BattleContext& battleContext) = 0;
        // Null for an empty set.
        virtual External_Assets::HexCombat::Scripts::Core::IUnit* SelectTarget(const UnitList& targets,
                                                                               BattleContext& battleContext) = 0;
    };

    // Only a base: used directly it fails with std::logic_error.
    class TargetUnitSelectorBase : public ITargetUnitSelector,
                                   public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        UnitList GetTargets(BattleContext& battleContext) override;
        External_Assets::HexCombat::Scripts::Core::IUnit* SelectTarget(const UnitList& targets,
                                                                       BattleContext& battleContext) override;
    };
} // namespace Scripts::AI::Brains
