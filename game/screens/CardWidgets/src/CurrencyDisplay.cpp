#include "game/CardWidgets/CurrencyDisplay.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Screens
{
    void CurrencyDisplay::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CurrencyInventory = context.ServiceLocator().Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        m_Initialized = true;
        if (auto* icon = _StatIcon.Get(); icon != nullptr && _Stat != nullptr)
        {
            const auto* sprite = _Stat->Icon.Get();
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
    }

    int32_t CurrencyDisplay::Owned() const
    {
        return m_CurrencyInventory != nullptr && _Stat != nullptr ? (*m_CurrencyInventory)[*_Stat] : 0;
    }

    void CurrencyDisplay::Refresh()
    {
        if (!m_Initialized)
            return;
        if (auto* count = StatCount.Get())
            count->SetCount(Owned());
    }

    void CurrencyDisplay::ChangeCurrency(const Korvel::Framework::Currencies::CurrencyChange& change)
    {
        const auto* currency = change.Currency.Get();
        if (currency == nullptr || _Stat == nullptr || currency->Id() != _Stat->Id())
            return;
        auto* count = StatCount.Get();
        if (count == nullptr)
            return;
        const int32_t owned = Owned();
        if (!m_AnimateChange)
            count->SetCount(owned);
        else
            count->AnimateAddCount(owned - change.Value, change.Value);
    }

    void CurrencyDisplay::PlusClick()
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Shop::CURRENCY_REQUESTED, _Stat.get());
    }
} // namespace Scripts::Runtime::Screens
