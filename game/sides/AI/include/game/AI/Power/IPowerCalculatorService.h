#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "game/AI/Power/IUnitPowerCalculator.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
    class IGamePlayHero;
    class IPlayerHero;
    class IUnitStack;
    class IUnitTemplate;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Units
{
    class UnitArmy;
}

namespace Scripts::AI::Power
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    using CombatModificationList = std::vector<std::shared_ptr<HexCore::ICombatModification>>;
    using StackScores = std::vector<std::pair<std::shared_ptr<HexCore::IUnitStack>, float>>;

    // The power scores the rest of the game fetches from the service locator.
    class IPowerCalculatorService
        // Virtual bases: one object may serve both the power scores and opponent generation.
        : public virtual Korvel::Framework::Core::IService,
          public virtual Korvel::Framework::Core::IInitializable<Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        ENGINE_DECLARE_BASES(IPowerCalculatorService, Korvel::Framework::Core::IService,
                             Korvel::Framework::Core::IInitializable<Runtime::Boothstrap::IZelvanGameContext>);

        // One creature.
        virtual float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int level) const = 0;
        // The stack with its current count.
        virtual float ComputeUnitScore(const HexCore::IUnitStack* unit, int level) const = 0;
        virtual float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level) const = 0;
        virtual float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level,
                                       const BuffList* buffs) const = 0;
        // Under a battle's modifications: 0 when a constraint excludes the unit.
        virtual float ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level,
                                       const CombatModificationList* combatModifications) const = 0;
        virtual int64_t ComputeHeroArmyScore(HexCore::IPlayerHero* player) const = 0;
        virtual int64_t ComputeHeroSpellBookScore(HexCore::IGamePlayHero* player) const = 0;
        virtual StackScores ComputeArmyScore(const Scripts::Runtime::Units::UnitArmy& army) const = 0;
    };
} // namespace Scripts::AI::Power
