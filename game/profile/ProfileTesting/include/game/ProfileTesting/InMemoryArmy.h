#pragma once

#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/ProfileTesting/PlayerArmyStub.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // The player's army held in memory: the pool of stacks (an added stack merges as the real
    // army's does), the card records GetCardArmy hands out, the slots and one score however it
    // is measured; a card's change is ignored. Healing goes to HealingService, a stub that heals
    // nothing unless a test points it at its own; with none the army throws as the real one does
    // before it starts.
    class InMemoryArmy : public PlayerArmyStub
    {
    public:
        ENGINE_DECLARE_BASES(InMemoryArmy, PlayerArmyStub);

        InMemoryArmy() = default;
        // The healing points into the army itself.
        InMemoryArmy(const InMemoryArmy&) = delete;
        InMemoryArmy& operator=(const InMemoryArmy&) = delete;

        Scripts::Runtime::Units::UnitCardArmy Stacks;
        std::vector<Scripts::Runtime::Player::ArmyStackCard> Cards;
        Scripts::Runtime::Player::IPlayerArmyHealingSubservice* HealingService = &m_NoHealing;
        int32_t Slots = 0;
        int64_t Score = 0;

        // The card record of the unit, or null.
        const Scripts::Runtime::Player::ArmyStackCard* Find(int32_t unitId) const
        {
            const auto found =
                std::find_if(Cards.begin(), Cards.end(), [unitId](const auto& card) { return card.Id == unitId; });
            return found != Cards.end() ? &*found : nullptr;
        }
        // The unit's stack: its card record's, else the pool's stack of its template; or null.
        std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> StackOf(int32_t unitId) const
        {
            if (const auto* card = Find(unitId))
                return card->Stack;
            for (const auto& stack : Stacks.Army())
                if (stack->UnitTemplate() != nullptr && stack->UnitTemplate()->Id() == unitId)
                    return stack;
            return nullptr;
        }

        Scripts::Runtime::Units::UnitCardArmy& Army() override { return Stacks; }
        Scripts::Runtime::Player::IPlayerArmyHealingSubservice& Healing() override
        {
            if (HealingService == nullptr)
                throw std::logic_error("the army's healing is not set up");
            return *HealingService;
        }
        // New records every call, as the real service builds them.
        std::vector<Scripts::Runtime::Player::ArmyStackCard> GetCardArmy() override { return Cards; }
        void AddStack(std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack) override
        {
            Stacks.AddStack(std::move(stack));
        }
        int32_t GetArmySlots() const override { return Slots; }
        int64_t GetArmyScore() const override { return Score; }
        int64_t GetArmyScore(int32_t) const override { return Score; }
        int64_t GetArmyScore(const std::vector<const Scripts::Runtime::Units::IUnitTemplateCondition*>&) const override
        {
            return Score;
        }
        int64_t GetArmyScore(
            const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>*,
            const std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain>>&) const override
        {
            return Score;
        }

    private:
        PlayerArmyHealingStub m_NoHealing;
    };
} // namespace Scripts::Testing
