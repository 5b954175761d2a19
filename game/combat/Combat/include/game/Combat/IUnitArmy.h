#pragma once

#include "game/Combat/IUnitTemplate.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    // What every army offers whatever its stack type, so a hero can hand its army out
    // without naming the stack type.
    class IUnitArmyBase
    {
    public:
        virtual ~IUnitArmyBase() = default;
        // Drops every stack that has no creature left.
        virtual void RemoveDead() = 0;
        // Drops the (first) stack of the given unit template.
        virtual void Remove(const IUnitTemplate* unit) = 0;
    };

    // An ordered army of stacks of type S (an IUnitStack).
    template <typename S> class IUnitArmy : public IUnitArmyBase
    {
    public:
        // The ordered list of stacks itself.
        virtual std::vector<std::shared_ptr<S>>& Army() = 0;
        // Adds a stack, merging it with a stack of the same unit template.
        virtual void AddStack(std::shared_ptr<S> stack) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
