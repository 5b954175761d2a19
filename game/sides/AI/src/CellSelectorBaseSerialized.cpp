/*
 * Builds a chain of cell selectors from registered kind names, innermost first, and yields null if
 * a name is unknown or its kind cannot fill its place in the chain.
 */
#include "game/AI/NodeTree/CellSelectorBaseSerialized.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/AI/NodeTree/GraphKinds.h"

namespace Scripts::AI::NodeTree
{
    using Engine::Reflect::TypeRegistry;

    std::shared_ptr<Brains::ICellSelector> CellSelectorBaseSerialized::GetInstance() const
    {
        RegisterGraphKinds();
        const auto outer = TypeRegistry::Find<CellSelectorKind>(selector);
        if (!outer)
            return nullptr;
        if (children.empty())
            return outer->Create ? outer->Create() : nullptr;

        std::shared_ptr<Brains::ICellSelector> inner;
        // Walks backwards because each Wrap needs a finished inner selector: with children
        // [second, third], third is created, second wraps it, and selector wraps second.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
        {
            const auto kind = TypeRegistry::Find<CellSelectorKind>(*child);
            if (!kind)
                return nullptr;
            if (inner == nullptr)
                inner = kind->Create ? kind->Create() : nullptr;
            else
                inner = kind->Wrap ? kind->Wrap(std::move(inner)) : nullptr;
            if (inner == nullptr)
                return nullptr;
        }
        return outer->Wrap ? outer->Wrap(std::move(inner)) : nullptr;
    }

    void CellSelectorBaseSerialized::AdjustDistance(int rootDistance)
    {
        if (static_cast<int>(children.size()) - 1 < rootDistance)
        {
            // Adds at most one entry per call, to both lists together: with 2 children, a
            // rootDistance of 2 gives 3.
            children.emplace_back();
            childIndex.push_back(0);
        }
    }
} // namespace Scripts::AI::NodeTree
