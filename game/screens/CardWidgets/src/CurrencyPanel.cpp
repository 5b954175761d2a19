#include "game/CardWidgets/CurrencyPanel.h"

#include "engine/core/Transform.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Screens/Rewards/RewardHelper.h"

namespace Scripts::Runtime::Screens
{
    using Korvel::Framework::Core::Messages;

    namespace
    {
        constexpr float IconAcceleration = 0.9f;
    }

    void CurrencyPanel::OnEnable()
    {
        if (m_Subscribed)
            return;
        Messages::Subscribe(Events::ChannelId::CURRENCY_CHANGE_UI, {this, &CurrencyPanel::OnCurrencyChange});
        m_Subscribed = true;
    }

    void CurrencyPanel::OnDisable()
    {
        Unsubscribe();
    }

    void CurrencyPanel::OnDestroy()
    {
        Unsubscribe();
    }

    void CurrencyPanel::Unsubscribe()
    {
        if (!m_Subscribed)
            return;
        Messages::Unsubscribe(Events::ChannelId::CURRENCY_CHANGE_UI, {this, &CurrencyPanel::OnCurrencyChange});
        m_Subscribed = false;
    }

    CurrencyDisplay* CurrencyPanel::Display(const Korvel::Framework::Currencies::GameCurrency& currency) const
    {
        for (const Engine::ObjectRef<CurrencyDisplay>& candidate : CurrencuDisplays)
            if (candidate && candidate->_Stat != nullptr && *candidate->_Stat == currency)
                return candidate.Get();
        return nullptr;
    }

    void CurrencyPanel::OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change,
                                         Engine::Vector3 fromPosition)
    {
        if (change == nullptr || change->Currency.Get() == nullptr)
            return;
        const auto& currency = *change->Currency.Get();
        CurrencyDisplay* display = Display(currency);
        if (display == nullptr)
            return;
        if (fromPosition == Engine::Vector3{})
        {
            display->ChangeCurrency(*change);
            return;
        }
        const Engine::Transform* target =
            display->_StatIcon ? display->_StatIcon->Owner()->GetTransform() : display->Owner()->GetTransform();
        const auto* sprite = currency.Icon.Get();
        Engine::ObjectRef<CurrencyDisplay> landing(display);
        Scripts::UI::Rewards::RewardHelper::SpawnRewardGraphics(
            fromPosition, target->Position(), sprite != nullptr ? sprite->Sprite() : nullptr,
            [landing, arrived = *change]
            {
                if (CurrencyDisplay* shown = landing.Get())
                    shown->ChangeCurrency(arrived);
            },
            IconAcceleration, 1);
    }
} // namespace Scripts::Runtime::Screens
