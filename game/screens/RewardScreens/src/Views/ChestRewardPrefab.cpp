/*
 * Presents a chest reward by the name and icon of its chest type, or a preview by its own name and
 * icon.
 */
#include "game/RewardScreens/Views/ChestRewardPrefab.h"

#include "game/Rewards/ChestRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void ChestRewardPrefab::SetupDetails(const IRewardAmount& reward)
    {
        const auto* amount = dynamic_cast<const Scripts::Runtime::Rewards::ChestRewardAmount*>(&reward);
        const auto* chest = amount != nullptr ? amount->Chest.Get() : nullptr;
        const auto* type = chest != nullptr && chest->Chest != nullptr ? chest->Chest->Type.Get() : nullptr;
        auto* detail = RewardDetail.Get();
        // Without a resolvable chest type nothing is written, so the details keep their former
        // content; a missing icon alone only gives a null sprite.
        if (detail == nullptr || type == nullptr)
            return;
        detail->SetDetails("", type->DisplayName(), type->Icon.Get() != nullptr ? type->Icon.Get()->Sprite() : nullptr);
    }

    void ChestRewardPrefab::SetupDetails(const IRewardPreview& preview)
    {
        if (auto* detail = RewardDetail.Get())
            detail->SetDetails("", preview.RewardName(), preview.ItemIcon());
    }
} // namespace Scripts::Runtime::Screens::Rewards
