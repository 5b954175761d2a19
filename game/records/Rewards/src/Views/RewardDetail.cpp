/*
 * Fills the name, value and icon of a reward detail view, with later updates that touch the value
 * text alone.
 */
#include "game/Rewards/Views/RewardDetail.h"

#include <utility>

namespace Scripts::Runtime::Rewards::Views
{
    void RewardDetail::SetDetails(const std::string& rewardName, const std::string& rewardValue,
                                  std::shared_ptr<Engine::Render::Sprite> rewardIcon)
    {
        if (Engine::UI::Text* name = RewardName.Get())
            name->SetText(rewardName);
        if (Engine::UI::Text* value = RewardValue.Get())
            value->SetText(rewardValue);
        RewardIcon->SetSprite(std::move(rewardIcon));
    }

    void RewardDetail::RefreshValue(const std::string& rewardValue)
    {
        RewardValue->SetText(rewardValue);
    }

    // Also activates the object that owns the text, which SetDetails and RefreshValue do not, so a
    // value hidden earlier is turned on again.
    void RewardDetail::SetCount(const std::string& count)
    {
        Engine::UI::Text* value = RewardValue.Get();
        if (value == nullptr)
            return;
        value->SetText(count);
        value->Owner()->SetActive(true);
    }
} // namespace Scripts::Runtime::Rewards::Views
