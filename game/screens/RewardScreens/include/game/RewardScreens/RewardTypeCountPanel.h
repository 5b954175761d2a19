/*
 * Fills a list of reward-type rows by handing each preview to its row, while the generic base
 * panel holds the list handling.
 */
#pragma once

#include "framework/Components/Panels/GenericItemPanel.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "game/RewardScreens/RewardTypeCountRow.h"

#include <memory>

namespace Scripts::Runtime::Screens::Rewards
{
    // A list of reward-type rows, one per preview.
    class RewardTypeCountPanel final
        : public Engine::Behaviour<
              RewardTypeCountPanel,
              Korvel::Framework::Components::Panels::GenericItemPanel<
                  std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>, RewardTypeCountRow>>
    {
    protected:
        void SetupPrefab(const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>& item,
                         RewardTypeCountRow* view) override
        {
            // Both pointers are checked because the preview is dereferenced for the call. When
            // either is null nothing is written, and the row keeps the icon and text it already
            // had.
            if (item != nullptr && view != nullptr)
                view->SetRewardCount(*item);
        }
    };
} // namespace Scripts::Runtime::Screens::Rewards
