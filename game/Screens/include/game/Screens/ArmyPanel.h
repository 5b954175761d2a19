#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnitStack;
}

namespace Scripts::Runtime::Screens
{
    // A row of unit stacks: an army, or the creatures it lost.
    class ArmyPanel : public Engine::Behaviour<ArmyPanel>
    {
    public:
        using Stack = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitStack>;

        void Create(std::vector<Stack> army) { m_Stacks = std::move(army); }
        void Clear() { m_Stacks.clear(); }
        const std::vector<Stack>& Stacks() const { return m_Stacks; }

    private:
        std::vector<Stack> m_Stacks;
    };
} // namespace Scripts::Runtime::Screens
