/*
 * Holds the preview of a reward whose amount lies in a range, and the lookup of rewards by a
 * value. Previews with the same id can be added together into one range; the lookup scans its
 * configured ranges in order.
 */
#include "framework/Extensions/StringExtensions.h"
#include "framework/MetaRewards/RangeBasedRewards.h"
#include "framework/MetaRewards/RangeRewardPreview.h"

#include "engine/core/MathCs.h"

namespace Korvel::Framework::MetaRewards
{
    RangeRewardPreview::RangeRewardPreview(int32_t previewId, std::shared_ptr<RewardType> type,
                                           std::shared_ptr<Engine::Render::Sprite> itemIcon,
                                           Engine::Vector2Int possibleAmounts)
        : m_RewardPreviewId(previewId), m_Type(std::move(type)), m_PossibleAmounts(possibleAmounts),
          m_ItemIcon(std::move(itemIcon))
    {
    }

    std::string RangeRewardPreview::RewardName() const
    {
        return Core::Extensions::StringExtensions::AsText(PossibleAmounts(), "-");
    }

    bool RangeRewardPreview::CanMerge(const Interfaces::IMergeable* other) const
    {
        const auto* preview = dynamic_cast<const RangeRewardPreview*>(other);
        return preview != nullptr && preview->m_RewardPreviewId == m_RewardPreviewId;
    }

    // Adds the other range to this one in place, end by end: 5-10 and 2-4 become 7-14. Only the
    // class is checked here, not the id, so ask CanMerge first. Null or another class leaves this
    // preview unchanged.
    Interfaces::IMergeable* RangeRewardPreview::Merge(Interfaces::IMergeable* other)
    {
        if (const auto* preview = dynamic_cast<const RangeRewardPreview*>(other))
        {
            const Engine::Vector2Int mine = PossibleAmounts();
            const Engine::Vector2Int theirs = preview->PossibleAmounts();
            SetPossibleAmounts(
                {Engine::MathCs::WrappingAdd(mine.x, theirs.x), Engine::MathCs::WrappingAdd(mine.y, theirs.y)});
        }
        return this;
    }

    Currencies::GameCurrencyRewards RangeBasedRewards::GetRewardsInRange(float value) const
    {
        // Both ends count as inside and the first match wins, so the order of the rows matters:
        // with 0 to 10 followed by 10 to 20, the value 10 gets the first row's rewards. A value in
        // no range gets empty rewards.
        for (const auto& range : _RangeRewards)
            if (range.RangeStart <= value && value <= range.RangeEnd)
                return range.Rewards;
        return {};
    }
} // namespace Korvel::Framework::MetaRewards
