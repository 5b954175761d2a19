#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/CountingTextAnimation.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Interfaces/IIdentificable.h"

#include <cstdint>

namespace Engine
{
    class Transform;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // One currency row of a rewards list: the icon, "+50" and, when present, the currency's
    // caption. Claiming it sends the icon flying to the currency bar.
    class RewardScript : public Engine::Behaviour<RewardScript>,
                         public virtual Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        // The currency whose amounts are written in the large-number form.
        static constexpr int32_t LargeNumberCurrencyId = 4;
        static constexpr float ClaimHideSeconds = 0.3f;

        Engine::ObjectRef<Engine::UI::Image> RewardIcon;
        Engine::ObjectRef<Korvel::Framework::Components::CountingTexMeshProAnimation> _RewardCountText;
        Engine::ObjectRef<Engine::UI::Text> RewardDescriptionText;

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        const Korvel::Framework::Currencies::CurrencyChange& Reward() const { return m_Reward; }

        void SetReward(const Korvel::Framework::Currencies::CurrencyChange& reward);
        // "50 + 50 + 50" for three times; once or less changes nothing.
        void Multiply(int times);
        // The destination is not used: the currency bar answers the message itself.
        void ClaimReward(Engine::Transform* destination, bool hide);
        void ClaimView();
        void ClaimRewardSilent();

        // The count as shown before any multiplying.
        static std::string CountText(const Korvel::Framework::Currencies::CurrencyChange& reward);

    private:
        Engine::UI::Text* CountLabel() const;

        int32_t m_Id = 0;
        Korvel::Framework::Currencies::CurrencyChange m_Reward;
    };
} // namespace Scripts::Runtime::Screens::Rewards
