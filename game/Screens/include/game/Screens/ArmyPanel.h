#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
    class IUnitStack;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Screens
{
    // A row of unit stacks: an army, or the creatures it lost. Each stack may show the icons of
    // battle rules that touch it.
    class ArmyPanel : public Engine::Behaviour<ArmyPanel>
    {
    public:
        using Stack = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitStack>;
        using Modification = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>;

        void Create(std::vector<Stack> army)
        {
            m_Stacks = std::move(army);
            m_Modifications.assign(m_Stacks.size(), {});
        }
        void Clear()
        {
            m_Stacks.clear();
            m_Modifications.clear();
        }
        const std::vector<Stack>& Stacks() const { return m_Stacks; }

        // Ignored for a position outside the row.
        void AddCombatModificator(size_t stack, Modification modification)
        {
            if (stack < m_Modifications.size() && modification != nullptr)
                m_Modifications[stack].push_back(std::move(modification));
        }
        const std::vector<std::vector<Modification>>& CombatModificators() const { return m_Modifications; }

    private:
        std::vector<Stack> m_Stacks;
        std::vector<std::vector<Modification>> m_Modifications;
    };
} // namespace Scripts::Runtime::Screens
