#pragma once

#include "game/AI/Brains/ICellSelector.h"

#include <functional>
#include <memory>

// The closed sets of kinds a behaviour graph of the game may name, filed in the engine's type
// registry under their class names: the game's tasks and conditions, and the selectors and
// grid conditions their parameters hold.
namespace Scripts::AI::NodeTree
{
    // A selector or condition of base B made without arguments.
    template <typename B> struct GraphValueKind
    {
        std::function<std::shared_ptr<B>()> Create;
    };

    // A cell selector's two constructors; either may be missing.
    struct CellSelectorKind
    {
        std::function<std::shared_ptr<Brains::ICellSelector>()> Create;
        std::function<std::shared_ptr<Brains::ICellSelector>(std::shared_ptr<Brains::ICellSelector>)> Wrap;
    };

    // Files every kind (again after a registry reset); cheap when they are filed.
    void RegisterGraphKinds();
} // namespace Scripts::AI::NodeTree
