#pragma once

#include "game/PlayerArmy/IPlayerArmy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // The player's army as a test needs it: the pool and the healing are the test's own, the
    // army has no cards, no slots and no score, and every change is ignored. A test derives from
    // it and answers only what it looks at.
    class PlayerArmyStub : public Scripts::Runtime::Player::IPlayerArmy
    {
    public:
        ENGINE_DECLARE_BASES(PlayerArmyStub, IPlayerArmy);

        std::vector<Scripts::Runtime::Player::ArmyStackCard> GetCardArmy() override { return {}; }
        void AddStack(std::shared_ptr<Scripts::Runtime::Units::CardUnitStack>) override {}
        void ChangeVariant(const Scripts::Runtime::Cards::Units::ZelvanUnitCard&, int32_t) override {}
        void ChangeStack(const Scripts::Runtime::Cards::Units::ZelvanUnitCard&, int32_t) override {}
        int32_t GetArmySlots() const override { return 0; }
        int64_t GetArmyScore() const override { return 0; }
        int64_t GetArmyScore(int32_t) const override { return 0; }
        int64_t GetArmyScore(const std::vector<const Scripts::Runtime::Units::IUnitTemplateCondition*>&) const override
        {
            return 0;
        }
        int64_t GetArmyScore(
            const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>*,
            const std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain>>&) const override
        {
            return 0;
        }
    };
} // namespace Scripts::Testing
