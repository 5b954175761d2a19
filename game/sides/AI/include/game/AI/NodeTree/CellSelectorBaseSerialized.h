#pragma once

#include "game/AI/Brains/CellSelectors.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::AI::NodeTree
{
    // A designer's description of a chain of cell selectors, named by kind: selector(child
    // 1(child 2(... last child()))), each link falling back on the next.
    class CellSelectorBaseSerialized : public Brains::CellSelectorBase
    {
    public:
        // The outermost selector's kind.
        std::string selector;
        // Kinds, outermost first.
        std::vector<std::string> children;
        // Kept for the authoring view only.
        std::vector<int> childIndex;

        // The chain described, or null when a kind is unknown or lacks the constructor its
        // place needs (none for the last link, one cell selector for the others).
        std::shared_ptr<Brains::ICellSelector> GetInstance() const;

        // Authoring: one empty child more when there are fewer than rootDistance + 1.
        void AdjustDistance(int rootDistance);
    };
} // namespace Scripts::AI::NodeTree
