#pragma once

#include "game/Interaction/IPickupItem.h"

#include <memory>

namespace Scripts::Runtime::Interaction
{
    // A kind of item lying on the map and how many of it.
    class PickableItem final : public IPickupItem
    {
    public:
        PickableItem(std::shared_ptr<PickableItemType> mPickableItemType, int32_t mCount)
            : mPickableItemType(std::move(mPickableItemType)), m_Count(mCount)
        {
        }

        const PickableItemType* Type() const override { return mPickableItemType.get(); }
        const std::shared_ptr<PickableItemType>& SharedType() const { return mPickableItemType; }
        int32_t Count() const override { return m_Count; }

    private:
        std::shared_ptr<PickableItemType> mPickableItemType;
        int32_t m_Count;
    };
} // namespace Scripts::Runtime::Interaction
