#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionEntry.h"
#include "game/Conditions/ConditionInstances.h"
#include "game/Rewards/ConditionType.h"

#include <utility>
#include <vector>

namespace Scripts::Runtime::Conditions
{
    // A designer's condition set inside its owner's settings (an adventure map pool, a
    // navigation tab, the auto-heal offer): the entries and how they combine. Each entry names
    // its definition's class in "$type".
    class ConditionCollection
    {
    public:
        ConditionCollection() = default;
        ConditionCollection(Rewards::ConditionType type, std::vector<ConditionEntry> conditions)
            : m_ConditionType(type), m_Conditions(std::move(conditions))
        {
        }

        ConditionInstances Instantiate() const { return ConditionInstances(m_ConditionType, m_Conditions); }

        Rewards::ConditionType ConditionType() const { return m_ConditionType; }
        const std::vector<ConditionEntry>& Entries() const { return m_Conditions; }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ConditionCollection;
            return Engine::Reflect::Record<T>("ConditionCollection")
                .Field("m_ConditionType", &T::m_ConditionType)
                .Field("m_Conditions", &T::m_Conditions);
        }

        Rewards::ConditionType m_ConditionType = Rewards::ConditionType::And;
        std::vector<ConditionEntry> m_Conditions;
    };
} // namespace Scripts::Runtime::Conditions
