#pragma once

#include "game/PlayerArmy/IPlayerArmy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Player::Testing
{
    // The player's army as a test needs it: the pool and the healing are the test's own, the
    // army has no cards, no slots and no score, and every change is ignored. A test derives from
    // it and answers only what it looks at.
    class PlayerArmyStub : public IPlayerArmy
    {
    public:
        ENGINE_DECLARE_BASES(PlayerArmyStub, IPlayerArmy);

        std::vector<ArmyStackCard> GetCardArmy() override { return {}; }
        void AddStack(std::shared_ptr<Units::CardUnitStack>) override {}
        void ChangeVariant(const Cards::Units::ZelvanUnitCard&, int32_t) override {}
        void ChangeStack(const Cards::Units::ZelvanUnitCard&, int32_t) override {}
        int32_t GetArmySlots() const override { return 0; }
        int64_t GetArmyScore() const override { return 0; }
        int64_t GetArmyScore(int32_t) const override { return 0; }
        int64_t GetArmyScore(const std::vector<const Units::IUnitTemplateCondition*>&) const override { return 0; }
        int64_t GetArmyScore(
            const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>*,
            const std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>&) const override
        {
            return 0;
        }
    };
} // namespace Scripts::Runtime::Player::Testing
