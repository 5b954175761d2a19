/*
 * Takes what a chest's preview shows from the chest once, at construction, and answers each getter
 * from those stored values or from constants. The chest itself is not kept, so a later change of
 * its id does not reach the preview.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "framework/MetaRewards/RewardType.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // The preview of one chest: its kind's icon and name, the chest id, one of it.
    class ChestRewardPreview : public Korvel::Framework::MetaRewards::Interfaces::IRewardPreview
    {
    public:
        ENGINE_DECLARE_BASES(ChestRewardPreview, Korvel::Framework::MetaRewards::Interfaces::IRewardPreview);

        explicit ChestRewardPreview(const ZelvanRewardChest& chest) : m_RewardId(chest.Id())
        {
            // Without chest data the id is still set, while the icon stays null and the name
            // empty.
            if (chest.Chest == nullptr)
                return;
            m_ItemIcon = chest.Chest->Graphic();
            // A chest without a kind keeps its icon but has an empty name.
            if (const auto* type = chest.Chest->Type.Get())
                m_RewardName = type->DisplayName();
        }

        int32_t RewardId() const override { return m_RewardId; }
        // Left empty.
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> Type() const override { return nullptr; }
        // Lowest and highest amount are both 1.
        Engine::Vector2Int PossibleAmounts() const override { return {1, 1}; }
        std::shared_ptr<Engine::Render::Sprite> ItemIcon() const override { return m_ItemIcon; }
        std::string RewardName() const override { return m_RewardName; }

    private:
        int32_t m_RewardId = 0;
        std::shared_ptr<Engine::Render::Sprite> m_ItemIcon;
        std::string m_RewardName;
    };
} // namespace Scripts::Runtime::Rewards
