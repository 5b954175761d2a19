/*
 * Fills one row from a reward preview, with the icon of its type and a text made from its possible
 * amounts; a missing widget is skipped.
 */
#include "game/RewardScreens/RewardTypeCountRow.h"

#include "framework/Extensions/StringExtensions.h"
#include "framework/MetaRewards/RewardType.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void RewardTypeCountRow::SetRewardCount(const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& preview)
    {
        if (Engine::UI::Image* icon = TypeIcon.Get())
        {
            const auto type = preview.Type();
            const Engine::SpriteAsset* sprite = type != nullptr ? type->Icon.Get() : nullptr;
            // A preview without a type or icon sets a null sprite, so no earlier picture stays
            // behind.
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        if (Engine::UI::Text* label = Label.Get())
            label->SetText(
                Korvel::Framework::Core::Extensions::StringExtensions::AsText(preview.PossibleAmounts(), "-"));
    }
} // namespace Scripts::Runtime::Screens::Rewards
