#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/PlayerArmy/IPlayerArmyHealingSubservice.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitConditions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    class ZelvanUnitCard;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class UnitBuffCombatModificator;
}
namespace Scripts::Runtime::Units
{
    class UnitTemplateConstrain;
}

namespace Scripts::Runtime::Player
{
    // One stack of the army with the owned card it was made from.
    struct ArmyStackCard
    {
        int32_t Id = 0;
        std::shared_ptr<Cards::Units::ZelvanUnitCard> Card;
        std::shared_ptr<Units::CardUnitStack> Stack;
    };

    // The player's pool of unit stacks. The stacks are shared: hero armies and healing timers
    // hold the very same objects.
    class IPlayerArmy : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerArmy, Korvel::Framework::Core::IService);

        virtual Units::UnitCardArmy& Army() = 0;
        // std::logic_error before the service is initialized.
        virtual IPlayerArmyHealingSubservice& Healing() = 0;
        virtual std::vector<ArmyStackCard> GetCardArmy() = 0;
        // Merges into a stack of the same unit or appends; saves.
        virtual void AddStack(std::shared_ptr<Units::CardUnitStack> stack) = 0;
        // The stack of the card takes the card's current template.
        virtual void ChangeVariant(const Cards::Units::ZelvanUnitCard& card, int32_t newVariant) = 0;
        // The stack of the card takes its current template and copies and gains countChange
        // creatures (no floor); saves.
        virtual void ChangeStack(const Cards::Units::ZelvanUnitCard& card, int32_t countChange) = 0;
        // The unit slots of the best arena rank reached.
        virtual int32_t GetArmySlots() const = 0;
        // The sum of the best stacks' scores (full strength, not current count).
        virtual int64_t GetArmyScore() const = 0;
        virtual int64_t GetArmyScore(int32_t bestUnits) const = 0;
        // Only stacks whose template meets none of the conditions count.
        virtual int64_t GetArmyScore(const std::vector<const Units::IUnitTemplateCondition*>& constraints) const = 0;
        // Stacks no constraint excludes, each rated with the buffs of every modificator whose
        // condition it meets; without modificators the plain score of those stacks.
        virtual int64_t GetArmyScore(
            const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>*
                unitBuffs,
            const std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>& unitConstrain) const = 0;
    };

    // What the healing saves through.
    class IPlayerArmyDataSubservice
    {
    public:
        virtual ~IPlayerArmyDataSubservice() = default;
        virtual void FlushData() = 0;
    };
} // namespace Scripts::Runtime::Player
