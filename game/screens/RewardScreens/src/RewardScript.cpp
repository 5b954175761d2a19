/*
 * Displays one currency reward with icon, caption and amount, and announces it to the UI when
 * claimed. SetReward stores the change that Multiply and the claim methods read later, so it comes
 * first. Claiming publishes a message on the UI currency channel with the screen object's
 * position, and does not itself alter a balance.
 */
#include "game/RewardScreens/RewardScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Core/Messages.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "game/Events/ChannelId.h"

#include <string>

namespace Scripts::Runtime::Screens::Rewards
{
    using Korvel::Framework::Currencies::CurrencyChange;

    std::string RewardScript::CountText(const CurrencyChange& reward)
    {
        const auto* currency = reward.Currency.Get();
        // Just the currency with this id gets the shortened large number form. Others, and a
        // missing currency, show the plain value.
        if (currency != nullptr && currency->Id() == LargeNumberCurrencyId)
            return Korvel::Framework::Core::Helpers::StringHelper::ToLargeNumberString(
                static_cast<int64_t>(reward.Value), 1);
        return std::to_string(reward.Value);
    }

    // Null when the counting text is missing, which callers check before use.
    Engine::UI::Text* RewardScript::CountLabel() const
    {
        auto* counting = _RewardCountText.Get();
        return counting != nullptr ? counting->GetText() : nullptr;
    }

    void RewardScript::SetReward(const CurrencyChange& reward)
    {
        m_Reward = reward;
        const auto* currency = reward.Currency.Get();
        if (Engine::UI::Image* icon = RewardIcon.Get())
        {
            // A missing currency or icon clears the sprite, so a reused view does not keep the
            // previous picture.
            const Engine::SpriteAsset* sprite = currency != nullptr ? currency->Icon.Get() : nullptr;
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        if (Engine::UI::Text* description = RewardDescriptionText.Get())
            description->SetText(currency != nullptr ? currency->GetCaption() : std::string());
        if (Engine::UI::Text* count = CountLabel())
        {
            count->SetText(CountText(reward));
            // Restores the scale, since an earlier claim with hide may have shrunk the label to
            // zero.
            count->Owner()->GetTransform()->SetLocalScale({1, 1, 1});
        }
    }

    // Spells the repeats out instead of multiplying: a value of 50 with times 3 reads "50 + 50 +
    // 50". With times at 1 or below the text stays as it is. It extends whatever the label shows,
    // so a second call adds to the first until SetReward writes the text anew.
    void RewardScript::Multiply(int times)
    {
        Engine::UI::Text* count = CountLabel();
        if (count == nullptr)
            return;
        std::string text = count->GetText();
        for (int added = 1; added < times; ++added)
            text += " + " + std::to_string(m_Reward.Value);
        count->SetText(text);
    }

    void RewardScript::ClaimReward(Engine::Transform* destination, bool hide)
    {
        (void)destination;
        // The shrinking is a tween that runs on after the call, so the message below goes out
        // without waiting for it.
        if (hide)
            if (Engine::UI::Text* count = CountLabel())
                Engine::Tweening::ScaleTo(count->Owner()->GetTransform(), Engine::Vector3{0, 0, 0}, ClaimHideSeconds);
        ClaimView();
    }

    void RewardScript::ClaimView()
    {
        CurrencyChange change;
        change.Currency = m_Reward.Currency;
        change.Value = m_Reward.Value;
        Engine::Vector3 from = Owner()->GetTransform()->Position();
        // The icon is the preferred origin, with the object's own position as the fallback.
        if (Engine::UI::Image* icon = RewardIcon.Get())
            from = icon->Owner()->GetTransform()->Position();
        // The message carries the address of a local variable, so receivers must copy what they
        // need and not keep the pointer.
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                                                   from);
    }

    // Sends the same message as ClaimReward but leaves the count label at its size.
    void RewardScript::ClaimRewardSilent()
    {
        ClaimView();
    }
} // namespace Scripts::Runtime::Screens::Rewards
