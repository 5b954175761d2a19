/*
 * Copies armies stack by stack and edits the stack list of a card army. Both Clone methods go
 * through one template, which clones the stacks into a new list and builds a new army from it;
 * null slots stay null, so positions match the source. AddStack keeps one stack per unit template
 * by merging counts, and Remove looks a stack up by its template's id.
 */
#include "game/Units/UnitArmy.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    namespace
    {
        template <typename TArmy, typename TStack> std::shared_ptr<TArmy> CloneArmy(const TArmy& army)
        {
            typename TArmy::StackList stacks;
            stacks.reserve(army.Army().size());
            // static_pointer_cast does no runtime check, so TStack must be the type that the
            // stack's Clone really creates.
            for (const auto& stack : army.Army())
                stacks.push_back(stack != nullptr ? std::static_pointer_cast<TStack>(stack->Clone()) : nullptr);
            return std::make_shared<TArmy>(std::move(stacks));
        }
    } // namespace

    std::shared_ptr<UnitArmy> UnitArmy::Clone() const
    {
        return CloneArmy<UnitArmy, UnitStack>(*this);
    }

    std::shared_ptr<UnitCardArmy> UnitCardArmy::Clone() const
    {
        return CloneArmy<UnitCardArmy, CardUnitStack>(*this);
    }

    void UnitCardArmy::AddStack(std::shared_ptr<CardUnitStack> stack)
    {
        if (stack == nullptr)
            return;
        for (const auto& existing : Army())
        {
            if (existing != nullptr &&
                HexCore::TemplatesEqual(existing->UnitTemplate().get(), stack->UnitTemplate().get()))
            {
                // Two int counts could overflow, so the sum is 64-bit. With a MaxCount of 100, 70
                // plus 50 is stored as 100.
                const int64_t sum = static_cast<int64_t>(existing->Count()) + stack->Count();
                existing->SetCount(static_cast<int>(Engine::MathCs::Clamp<int64_t>(sum, 0, stack->MaxCount())));
                return;
            }
        }
        Army().push_back(std::move(stack));
    }

    void UnitCardArmy::Remove(int unitId)
    {
        auto& stacks = Army();
        auto found = std::find_if(stacks.begin(), stacks.end(),
                                  [unitId](const std::shared_ptr<CardUnitStack>& stack) {
                                      return stack != nullptr && stack->UnitTemplate() != nullptr &&
                                             stack->UnitTemplate()->Id() == unitId;
                                  });
        // An id that matches no stack leaves the army unchanged.
        if (found != stacks.end())
            stacks.erase(found);
    }
} // namespace Scripts::Runtime::Units
