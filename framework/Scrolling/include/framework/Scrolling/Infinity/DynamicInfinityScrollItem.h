#pragma once

#include "framework/Scrolling/Infinity/InfinityBaseItem.h"

namespace Korvel::Framework::Scrolling::Infinity
{
    // A row that a typed list hands its item to.
    template <typename T> class DynamicInfinityScrollItem : public InfinityBaseItem
    {
    public:
        virtual void ReloadData(const T& instance) = 0;
    };
} // namespace Korvel::Framework::Scrolling::Infinity
