#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Sprite.h"
#include "framework/MetaRewards/Interfaces/IMergeable.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "framework/MetaRewards/RewardType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::Framework::MetaRewards
{
    // A reward's possible range for display. Previews with the same id merge (the type is not
    // compared): their ranges add up.
    class RangeRewardPreview : public virtual Interfaces::IRewardPreview, public Interfaces::IMergeable
    {
    public:
        ENGINE_DECLARE_BASES(RangeRewardPreview, Interfaces::IRewardPreview, Interfaces::IMergeable);

        RangeRewardPreview(int32_t previewId, std::shared_ptr<RewardType> type,
                           std::shared_ptr<Engine::Render::Sprite> itemIcon, Engine::Vector2Int possibleAmounts);

        int32_t RewardId() const override { return m_RewardPreviewId; }
        std::shared_ptr<RewardType> Type() const override { return m_Type; }
        Engine::Vector2Int PossibleAmounts() const override { return m_PossibleAmounts; }
        virtual void SetPossibleAmounts(Engine::Vector2Int possibleAmounts) { m_PossibleAmounts = possibleAmounts; }
        std::shared_ptr<Engine::Render::Sprite> ItemIcon() const final { return m_ItemIcon; }
        // "20 - 40", or the single number when both ends are equal.
        std::string RewardName() const final;
        bool CanMerge(const Interfaces::IMergeable* other) const final;
        // The ranges added component-wise; answers this preview.
        Interfaces::IMergeable* Merge(Interfaces::IMergeable* other) final;

        std::string ToString() const { return RewardName(); }

    private:
        int32_t m_RewardPreviewId = 0;
        std::shared_ptr<RewardType> m_Type;
        Engine::Vector2Int m_PossibleAmounts;
        std::shared_ptr<Engine::Render::Sprite> m_ItemIcon;
    };
} // namespace Korvel::Framework::MetaRewards
