/*
 * Shows an amount of a currency with its icon and marks whether the player owns enough of it.
 * Initialize fetches the inventory, and SetCurrencyChange reads it at each call, so the marking
 * holds for that moment.
 */
#include "game/CardWidgets/CurrencyChangeView.h"

#include "engine/assets/SpriteAsset.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Utils/IntExtensions.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    namespace Format = Scripts::Runtime::Utils::IntExtensions;

    void CurrencyChangeView::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Nothing is redrawn here: a change set earlier keeps its look until it is set again.
        m_CurrencyInventory = context.ServiceLocator().Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
    }

    void CurrencyChangeView::SetShowCurrentValue(bool shown)
    {
        showCurrent = shown;
        // Redraws from the stored change. The argument is m_Currency itself, so the assignment
        // inside copies it onto itself.
        SetCurrencyChange(m_Currency);
    }

    void CurrencyChangeView::SetCurrencyChange(const Korvel::Framework::Currencies::CurrencyChange& change)
    {
        m_Currency = change;
        const auto* currency = m_Currency.Currency.Get();
        if (auto* icon = Icon.Get())
        {
            const auto* sprite = currency != nullptr ? currency->Icon.Get() : nullptr;
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        auto* text = Value.Get();
        if (text == nullptr)
            return;
        const std::string amount = Format::WhiteSpaceFormat(m_Currency.Value);
        text->SetText(amount);
        // Unknown before the view is initialized, or without a currency: nothing owned.
        const int32_t owned =
            m_CurrencyInventory != nullptr && currency != nullptr ? (*m_CurrencyInventory)[*currency] : 0;
        // Owning exactly the amount is enough: 50 covers 50.
        const bool enough = owned >= m_Currency.Value;
        if (showCurrent)
        {
            const std::string have = Format::WhiteSpaceFormat(owned);
            // With 30 owned of 50 this gives a red 30 and a white /50. When there is enough, only
            // the owned part is tagged, and the slash and amount take the label's own colour.
            text->SetText(enough ? " <color=white>" + have + "</color>/" + amount
                                 : " <color=red>" + have + "</color><color=white>/" + amount + "</color>");
            return;
        }
        // Without the owned count there are no tags, so the whole label carries the colour.
        text->SetColor(enough ? Engine::Color::White() : NotEnough);
    }
} // namespace Scripts::Runtime::Screens
