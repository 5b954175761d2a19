/*
 * Puts the graphic of a reward chest on the assigned image, and does nothing when there is none.
 */
#include "game/RewardScreens/ChestView.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void ChestView::SetChest(const Korvel::Framework::MetaRewards::RewardChest::RewardChest& chest)
    {
        if (Engine::UI::Image* image = ChestImage.Get())
            image->SetSprite(chest.Graphic());
    }
} // namespace Scripts::Runtime::Screens::Rewards
