#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <limits>

namespace Korvel::Framework::Scrolling::Infinity
{
    class InfinityScrollView;

    // A row of an infinite list; it learns the index of the item it shows on each re-bind.
    class InfinityBaseItem : public Engine::Behaviour<InfinityBaseItem>
    {
    public:
        int Index() const { return index; }
        virtual void Reload(InfinityScrollView* infinity, int _index)
        {
            (void)infinity;
            index = _index;
        }

    protected:
        int index = std::numeric_limits<int32_t>::min();
    };
} // namespace Korvel::Framework::Scrolling::Infinity
