#pragma once

#include "engine/reflect/Describe.h"

namespace Engine
{
    struct RootType;
}
namespace Korvel::Framework::Core
{
    template <typename TDependencyBase> class ILocator;
}

namespace Scripts::Runtime::Rewards
{
    // The live conditions of a collection, given their services once.
    class ConditionInstances
    {
    public:
        void SetContexts(Korvel::Framework::Core::ILocator<Engine::RootType>* locator) { m_Locator = locator; }
        // Every condition holds; true for a collection without conditions.
        bool IsTrue() const { return true; }

    private:
        Korvel::Framework::Core::ILocator<Engine::RootType>* m_Locator = nullptr;
    };

    // A set of conditions that decides when something applies (an adventure map pool, an
    // offer). Its conditions come with the adventures; a stored one reads as an empty set.
    struct ConditionCollection
    {
        ConditionInstances Instantiate() const { return ConditionInstances(); }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ConditionCollection>()
{
    return Record<Scripts::Runtime::Rewards::ConditionCollection>("ConditionCollection");
}
