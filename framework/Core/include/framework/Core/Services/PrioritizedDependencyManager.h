/*
 * AddStarteable gathers starters in one list of prioritized pointers, wrapping those that carry no
 * priority so that the list has a single element type. OnDependenciesInitialized then sorts that
 * list, and Start hands it to the base's Walk with a callback that calls OnStart. The sort must
 * come after the last AddStarteable and before Start, since a later addition simply goes to the
 * end.
 */
#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "framework/Core/Services/DependencyManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Framework::Services
{
    // The game's container: starts its services by descending priority. A starter without
    // a priority counts as 0; equal priorities keep registration order. Priorities are read
    // once, after the whole initialization pass.
    template <typename TDependencyBase, typename TContext>
    class PrioritizedDependencyManager : public DependencyManager<TDependencyBase, TContext>
    {
        using Base = DependencyManager<TDependencyBase, TContext>;

    public:
        PrioritizedDependencyManager(TContext& context, bool registerDependenciesSelf, bool enableTests)
            : Base(context, registerDependenciesSelf, enableTests)
        {
        }

        void Start() override
        {
            Base::Walk(m_StarteablePriorities, m_PrioritiesVersion, "start",
                       [](Core::Interfaces::IPrioritizedStarteable* starteable) { starteable->OnStart(); });
        }

        // A starter without a priority, seen as one with priority 0.
        class PrioritizedWrapper final : public Core::Interfaces::IPrioritizedStarteable
        {
        public:
            PrioritizedWrapper(Core::IStarteable* instance, int32_t priority)
                : m_instance(instance), m_priority(priority)
            {
            }

            int32_t Priority() const override { return m_priority; }
            void OnStart() override { m_instance->OnStart(); }

        private:
            // Not owned: the starter must outlive the wrapper.
            Core::IStarteable* m_instance;
            int32_t m_priority;
        };

    protected:
        void AddStarteable(Core::IStarteable* starteable) override
        {
            if (auto* prioritized = dynamic_cast<Core::Interfaces::IPrioritizedStarteable*>(starteable))
            {
                m_StarteablePriorities.push_back(prioritized);
            }
            else
            {
                // Each wrapper has its own heap allocation, so the raw pointer listed below stays
                // valid when m_Wrappers grows and moves its unique_ptrs.
                m_Wrappers.push_back(std::make_unique<PrioritizedWrapper>(starteable, 0));
                m_StarteablePriorities.push_back(m_Wrappers.back().get());
            }
            ++m_PrioritiesVersion;
        }

        void OnDependenciesInitialized() override
        {
            // Reads each priority once into a pair, so the comparator works on fixed numbers even
            // if Priority() were to change between calls; a changing key would break the ordering
            // std::stable_sort requires. Starters A, B, C with 0, 10, 0 come out as B, A, C.
            std::vector<std::pair<int32_t, Core::Interfaces::IPrioritizedStarteable*>> keyed;
            keyed.reserve(m_StarteablePriorities.size());
            for (auto* starteable : m_StarteablePriorities)
                keyed.emplace_back(starteable->Priority(), starteable);
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            std::vector<Core::Interfaces::IPrioritizedStarteable*> sorted;
            sorted.reserve(keyed.size());
            for (const auto& entry : keyed)
                sorted.push_back(entry.second);
            m_StarteablePriorities = std::move(sorted);
            ++m_PrioritiesVersion;
        }

        std::vector<Core::Interfaces::IPrioritizedStarteable*> m_StarteablePriorities;
        // Owns the wrappers listed in m_StarteablePriorities.
        std::vector<std::unique_ptr<PrioritizedWrapper>> m_Wrappers;
        // Goes up whenever m_StarteablePriorities is appended to or reordered; Start passes it to
        // Walk along with the list.
        uint64_t m_PrioritiesVersion = 0;
    };
} // namespace Korvel::Framework::Services
