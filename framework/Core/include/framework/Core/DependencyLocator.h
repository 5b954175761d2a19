#pragma once

#include "framework/Core/ILocator.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Korvel::Framework::Core
{
    // Files each registered object under every declared base class and interface of the
    // class it is registered as (ENGINE_DECLARE_BASES, closed transitively), under
    // Engine::RootType, and under that class itself only with `registerDependenciesSelf`.
    // There is no duplicate check: an object registered twice is filed twice.
    //
    // The locator does not own what it holds; services live as long as their owner (the
    // game context and its installers) and must outlive the locator's use of them.
    template <typename TDependencyBase> class DependencyLocator : public ILocator<TDependencyBase>
    {
    public:
        using Descriptor = typename ILocator<TDependencyBase>::Descriptor;

        explicit DependencyLocator(bool registerDependenciesSelf) : m_RegisterDependenciesSelf(registerDependenciesSelf)
        {
        }

        // A null instance is refused with std::invalid_argument before anything is filed.
        void Register(Descriptor dependency) override
        {
            RequireInstance(dependency);
            File(dependency);
        }

        void Register(Descriptor dependency, std::string name) override
        {
            dependency.Name = std::move(name);
            Register(std::move(dependency));
        }

        // Files each element without a name, in order.
        void Register(const std::vector<Descriptor>& dependencies) override
        {
            for (const auto& dependency : dependencies)
                RequireInstance(dependency);
            for (const auto& dependency : dependencies)
                File(Unnamed(dependency));
        }

    protected:
        using Filed = typename ILocator<TDependencyBase>::Filed;

        static void RequireInstance(const Descriptor& dependency)
        {
            if (dependency.Object() == nullptr)
                throw std::invalid_argument("Value cannot be null. (Parameter 'dependency')");
        }

        static Descriptor Unnamed(Descriptor dependency)
        {
            dependency.Name.reset();
            return dependency;
        }

        void File(const Descriptor& dependency)
        {
            const Engine::TypeInfo& type = *dependency.Type();
            if (m_RegisterDependenciesSelf)
                m_DependencyMap[type.Id()].push_back(Filed{dependency.Object(), dependency});
            for (const auto& base : type.Bases())
                m_DependencyMap[base.Type->Id()].push_back(Filed{base.Cast(dependency.Object()), dependency});
        }

        const std::vector<Filed>* Find(const Engine::TypeInfo& type) const override
        {
            const auto found = m_DependencyMap.find(type.Id());
            return found != m_DependencyMap.end() ? &found->second : nullptr;
        }

        // Probed by key only, never walked.
        std::unordered_map<std::type_index, std::vector<Filed>> m_DependencyMap;
        bool m_RegisterDependenciesSelf;
    };
} // namespace Korvel::Framework::Core
