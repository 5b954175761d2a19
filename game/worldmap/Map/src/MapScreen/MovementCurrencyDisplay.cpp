/*
 * Shows the held amount of one currency with its icon and caption, and reacts to changes of that
 * currency. The inventory is fetched in initialisation, and amounts are read from it afresh
 * whenever they are displayed, not cached here. Gains on a visible display are animated after a
 * delay, while other changes are written at once. Clicks on the plus button go out through one
 * event shared by all displays.
 */
#include "game/Map/MapScreen/MovementCurrencyDisplay.h"

#include "engine/core/SceneObject.h"
#include "framework/Components/ITextAditionAnimation.h"
#include "framework/Extensions/MonoExtensions.h"
#include "game/Currencies/ICurrencyInventory.h"

#include <string>

namespace Scripts::UI::MapScreen
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;

    Engine::Event<MovementCurrencyDisplay*, const GameCurrency*>& MovementCurrencyDisplay::OnCurrencyPlusClicked()
    {
        // A function-local static, created on the first call; listeners get the display as an
        // argument to tell which one was clicked.
        static Engine::Event<MovementCurrencyDisplay*, const GameCurrency*> clicked;
        return clicked;
    }

    void MovementCurrencyDisplay::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_CurrencyInventory = context.ServiceLocator().Get<Runtime::Currencies::ICurrencyInventory>();
    }

    void MovementCurrencyDisplay::OnStart()
    {
        if (m_Stat == nullptr)
            return;
        if (Engine::UI::Image* icon = m_StatIcon.Get())
            icon->SetSprite(m_Stat->Icon.Get() != nullptr ? m_Stat->Icon->Sprite() : nullptr);
        if (Engine::UI::Text* label = m_Label.Get())
            label->SetText(m_Stat->GetCaption());
    }

    void MovementCurrencyDisplay::OnShow(bool isOnTop)
    {
        (void)isOnTop;
        ShowCount(Held(m_Stat));
    }

    void MovementCurrencyDisplay::ChangeCurrency(const CurrencyChange& change)
    {
        const GameCurrency* currency = change.Currency.Get();
        // Currencies are matched by id, so a different object describing the same currency still
        // counts.
        if (currency != nullptr && m_Stat != nullptr && currency->Id() == m_Stat->Id())
            ChangeStat(change.Value);
    }

    void MovementCurrencyDisplay::ChangeStat(int32_t value)
    {
        // Losses, zero changes and displays that are not active in the hierarchy skip the
        // animation and show the current amount directly.
        if (!Owner()->ActiveInHierarchy() || value <= 0)
        {
            ShowCount(Held(m_Stat));
            return;
        }
        // The display may be gone by the time the delay has passed, so the callback holds a
        // reference it can test instead of a raw pointer.
        Engine::ObjectRef<MovementCurrencyDisplay> self(this);
        Korvel::Framework::Core::Extensions::MonoExtensions::Execute(
            this,
            [self, value]
            {
                MovementCurrencyDisplay* display = self.Get();
                if (display == nullptr)
                    return;
                const int32_t held = display->Held(display->m_Stat);
                Engine::UI::Text* count = display->m_StatCount.Get();
                auto* animation =
                    count != nullptr
                        ? count->Owner()->GetComponent<Korvel::Framework::Components::ITextAditionAnimation>()
                        : nullptr;
                // The amount read here already includes the gain, so the count starts below it:
                // holding 20 after gaining 5 animates from 15 by 5.
                if (animation != nullptr)
                    animation->AnimateAddCount(held - value, value);
                else
                    display->ShowCount(held);
            },
            AddDelay);
    }

    void MovementCurrencyDisplay::PlusClick()
    {
        OnCurrencyPlusClicked().Invoke(this, m_Stat);
    }

    // Yields 0 without a currency or before an inventory has been set, so callers need no checks
    // of their own.
    int32_t MovementCurrencyDisplay::Held(const GameCurrency* currency) const
    {
        return currency != nullptr && m_CurrencyInventory != nullptr ? (*m_CurrencyInventory)[*currency] : 0;
    }

    void MovementCurrencyDisplay::ShowCount(int32_t count)
    {
        Engine::UI::Text* text = m_StatCount.Get();
        if (text == nullptr)
            return;
        // The text goes through the animation component when there is one, and is set directly
        // otherwise.
        if (auto* animation = text->Owner()->GetComponent<Korvel::Framework::Components::ITextAditionAnimation>())
            animation->SetCount(count);
        else
            text->SetText(std::to_string(count));
    }
} // namespace Scripts::UI::MapScreen
