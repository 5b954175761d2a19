#include "game/CardWidgets/CurrencyDisplay.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"

#include "engine/tween/Shortcuts.h"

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

    void CurrencyDisplay::OnEnable()
    {
        // A catch-up lost with its tween would hold back every later one.
        *m_CatchUpQueued = false;
        Refresh();
        if (!m_Messages->Active())
            m_Messages->Add(Events::ChannelId::CURRENCY_CHANGE, {this, &CurrencyDisplay::OnWalletChange});
    }

    void CurrencyDisplay::OnDisable()
    {
        m_Messages->Stop();
    }

    void CurrencyDisplay::OnDestroy()
    {
        m_Messages->Stop();
    }

    void CurrencyDisplay::Refresh()
    {
        if (!m_Initialized)
            return;
        // The currency may have been given after the widget was initialized (an event shop's).
        if (auto* icon = _StatIcon.Get(); icon != nullptr && _Stat != nullptr && _Stat->Icon.Get() != nullptr)
            icon->SetSprite(_Stat->Icon.Get()->Sprite());
        *m_Shown = Owned();
        if (auto* count = StatCount.Get())
            count->SetCount(**m_Shown);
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
        const int32_t from = m_Shown->value_or(owned - change.Value);
        *m_Shown = owned;
        if (!m_AnimateChange)
            count->SetCount(owned);
        else if (owned != from)
            count->AnimateAddCount(from, owned - from);
    }

    void CurrencyDisplay::Landed(const Korvel::Framework::Currencies::CurrencyChange& change)
    {
        if (*m_Flying > 0)
            --*m_Flying;
        ChangeCurrency(change);
    }

    // A screen may fly the icon of a gain before or after the wallet takes it, or not at all:
    // once no icon is on its way the counter follows the wallet.
    void CurrencyDisplay::OnWalletChange(Korvel::Framework::Currencies::CurrencyChange* change)
    {
        if (change == nullptr || change->Value == 0 || !m_Initialized || *m_CatchUpQueued)
            return;
        const auto* currency = change->Currency.Get();
        if (currency == nullptr || _Stat == nullptr || currency->Id() != _Stat->Id())
            return;
        // Later, so that an icon the same change sends off is counted as on its way.
        *m_CatchUpQueued = true;
        Engine::ObjectRef<CurrencyDisplay> self(this);
        Engine::Tweening::DelayedCall(
            0,
            [self]
            {
                if (CurrencyDisplay* display = self.Get())
                    display->CatchUp();
            },
            true)
            .Target(this);
    }

    void CurrencyDisplay::CatchUp()
    {
        *m_CatchUpQueued = false;
        if (*m_Flying > 0 || !m_Shown->has_value() || **m_Shown == Owned())
            return;
        Korvel::Framework::Currencies::CurrencyChange change;
        change.Currency = _Stat;
        change.Value = Owned() - **m_Shown;
        ChangeCurrency(change);
    }

    void CurrencyDisplay::PlusClick()
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Shop::CURRENCY_REQUESTED, _Stat.get());
    }
} // namespace Scripts::Runtime::Screens
