#pragma once

#include "game/Combat/IUnitArmy.h"
#include "game/Combat/IUnitTemplate.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // An ordered army of stacks of type S (an IUnitStack). The stack list is shared, so a
    // player set-up can fight with the army's own list rather than a copy of it.
    template <typename S> class BaseArmy : public IUnitArmy<S>
    {
    public:
        using StackList = std::vector<std::shared_ptr<S>>;

        BaseArmy() : m_Stacks(std::make_shared<StackList>()) {}

        // The stacks are taken as they are, in order, not copied.
        explicit BaseArmy(StackList stacks) : m_Stacks(std::make_shared<StackList>(std::move(stacks))) {}

        template <std::input_iterator Iterator>
        BaseArmy(Iterator first, Iterator last) : m_Stacks(std::make_shared<StackList>(first, last))
        {
        }

        // The army itself, not a copy.
        StackList& Army() override { return *m_Stacks; }
        const StackList& Army() const { return *m_Stacks; }
        const std::shared_ptr<StackList>& SharedStacks() const { return m_Stacks; }

        int Count() const { return static_cast<int>(m_Stacks->size()); }
        const std::shared_ptr<S>& operator[](int index) const { return m_Stacks->at(static_cast<size_t>(index)); }
        auto begin() const { return m_Stacks->begin(); }
        auto end() const { return m_Stacks->end(); }

        // Merges into the first stack of an equal template (counts add, unbounded), else
        // appends.
        void AddStack(std::shared_ptr<S> stack) override
        {
            if (stack == nullptr)
                return;
            for (const auto& existing : *m_Stacks)
            {
                if (existing != nullptr && TemplatesEqual(existing->UnitTemplate().get(), stack->UnitTemplate().get()))
                {
                    existing->SetCount(WrappingAdd(existing->Count(), stack->Count()));
                    return;
                }
            }
            m_Stacks->push_back(std::move(stack));
        }

        // Drops every stack whose count is below 1; the others keep their order.
        void RemoveDead() override
        {
            std::erase_if(*m_Stacks,
                          [](const std::shared_ptr<S>& stack) { return stack == nullptr || stack->Count() < 1; });
        }

        // Drops the first stack whose template has the given template's id.
        void Remove(const IUnitTemplate* unit) override
        {
            if (unit == nullptr)
                return;
            const int id = unit->Id();
            auto found = std::find_if(m_Stacks->begin(), m_Stacks->end(),
                                      [id](const std::shared_ptr<S>& stack) {
                                          return stack != nullptr && stack->UnitTemplate() != nullptr &&
                                                 stack->UnitTemplate()->Id() == id;
                                      });
            if (found != m_Stacks->end())
                m_Stacks->erase(found);
        }

    protected:
        // Counts add as unchecked 32-bit integers.
        static int WrappingAdd(int a, int b)
        {
            return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
        }

        std::shared_ptr<StackList> m_Stacks;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
