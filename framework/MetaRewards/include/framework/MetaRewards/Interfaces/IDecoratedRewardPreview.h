#pragma once

#include "framework/MetaRewards/IImageDecorator.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    // A preview that restyles the image showing it.
    class IDecoratedRewardPreview : public virtual IRewardPreview
    {
    public:
        virtual const std::vector<std::shared_ptr<IImageDecorator>>& Decorators() const = 0;
    };
} // namespace Korvel::Framework::MetaRewards::Interfaces
