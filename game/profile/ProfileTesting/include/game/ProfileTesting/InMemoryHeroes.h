#pragma once

#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // The player's heroes held in memory: the owned heroes, found by id or definition, and the
    // selected one, whose army takes and gives up the stacks of the player's army (when one is
    // given) as the real service's does, without a save.
    class InMemoryHeroes : public PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(InMemoryHeroes, PlayerHeroesStub);

        explicit InMemoryHeroes(InMemoryArmy* army = nullptr) : m_Army(army) {}

        std::vector<std::shared_ptr<CardsPlayerHero>> Owned;

        const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerHeroes() const override { return Owned; }

        bool TryToGetHero(const Hero& hero, std::shared_ptr<CardsPlayerHero>& found) const override
        {
            for (const auto& owned : Owned)
                if (owned->Hero() != nullptr && owned->Hero()->Id() == hero.Id())
                {
                    found = owned;
                    return true;
                }
            return false;
        }
        bool TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>& found) const override
        {
            for (const auto& owned : Owned)
                if (owned->CardId() == heroId)
                {
                    found = owned;
                    return true;
                }
            return false;
        }

        // Selects the owned hero; another keeps the selection.
        void ChangeHero(IPlayerHero* hero) override
        {
            for (const auto& owned : Owned)
                if (static_cast<IPlayerHero*>(owned.get()) == hero)
                    Selected = owned;
        }

        // The army's stack of the unit joins the selected hero's army once; the slot is kept.
        void AddUnitToHero(int32_t unitId, int32_t slot) override
        {
            if (Selected->FindStack(unitId) == nullptr && m_Army != nullptr)
                if (auto stack = m_Army->StackOf(unitId))
                    Selected->Units->Army().push_back(std::move(stack));
            Selected->StackPositions()[unitId] = slot;
        }
        void RemoveUnitFromHero(int32_t unitId) override
        {
            auto& stacks = Selected->Units->Army();
            stacks.erase(std::remove_if(stacks.begin(), stacks.end(),
                                        [unitId](const auto& stack) { return stack->UnitTemplate()->Id() == unitId; }),
                         stacks.end());
            Selected->StackPositions().erase(unitId);
        }
        std::vector<Scripts::Runtime::Player::ArmyStackCard> GetHeroCardArmy() override
        {
            std::vector<Scripts::Runtime::Player::ArmyStackCard> cards;
            if (Selected != nullptr)
                for (const auto& stack : Selected->Units->Army())
                    cards.push_back({stack->UnitTemplate()->Id(), nullptr, stack});
            return cards;
        }

    private:
        InMemoryArmy* m_Army;
    };
} // namespace Scripts::Testing
