/*
 * Adds a list of image decorators to a range preview; both bases share one virtual IRewardPreview,
 * so the id, amounts and icon kept by the range base also answer for the decorated interface.
 */
#pragma once

#include "framework/MetaRewards/IImageDecorator.h"
#include "framework/MetaRewards/Interfaces/IDecoratedRewardPreview.h"
#include "framework/MetaRewards/RangeRewardPreview.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    // A range preview that restyles the image showing it.
    class DecoratedRewardTypePreview : public RangeRewardPreview, public Interfaces::IDecoratedRewardPreview
    {
    public:
        ENGINE_DECLARE_BASES(DecoratedRewardTypePreview, RangeRewardPreview, Interfaces::IDecoratedRewardPreview);

        using RangeRewardPreview::RangeRewardPreview;

        std::vector<std::shared_ptr<IImageDecorator>> Decorations;

        // Refers to the live member, so later changes to Decorations show through it and it must
        // not outlive this preview.
        const std::vector<std::shared_ptr<IImageDecorator>>& Decorators() const override { return Decorations; }
    };
} // namespace Korvel::Framework::MetaRewards
