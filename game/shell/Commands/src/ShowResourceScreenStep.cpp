/*
 * Explains to a player who cannot afford the cost in the currency popup what is missing, then
 * closes that popup. OnStartAsync waits until the popup is visible, asks CanPay, and shows an
 * avatar hint until the player clicks. When the popup is gone or the cost is covered, the step
 * ends without a hint.
 */
#include "game/Commands/TutorialCommands/ShowResourceScreenStep.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"

#include <typeinfo>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using Screens::Popups::CurrencyConfirmPopup;

    void ShowResourceScreenStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        TutorialStep::Initialize(context);
        m_ScreenHolderLocator = Tutorials::Detail::ServiceOf<Screens::IScreenHolderLocator>(context);
        m_CurrencyInventory = Tutorials::Detail::ServiceOf<Currencies::ICurrencyInventory>(context);
    }

    // Every entry of the cost has to be covered. With a cost of 100, holding 100 is enough and 99
    // is not; an empty cost can always be paid. A missing inventory or currency counts as unable
    // to pay, which leads to the hint.
    bool ShowResourceScreenStep::CanPay(const CurrencyConfirmPopup& popup) const
    {
        if (m_CurrencyInventory == nullptr)
            return false;
        for (const Korvel::Framework::Currencies::CurrencyChange& entry : popup.Data().Cost)
        {
            const auto* currency = entry.Currency.Get();
            if (currency == nullptr || (*m_CurrencyInventory)[*currency] < entry.Value)
                return false;
        }
        return true;
    }

    Engine::Task<> ShowResourceScreenStep::OnStartAsync()
    {
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr || triggerScreen == nullptr || holder->GetOnStack<CurrencyConfirmPopup>(true) == nullptr)
            co_return;
        // The popup can be closed during any of the waits below, so its existence is tested again
        // after each one.
        Engine::ObjectRef<CurrencyConfirmPopup> popup(triggerScreen);
        // Looks once per frame and also stops when the popup disappears, which would otherwise
        // keep the step waiting.
        while (popup.Get() != nullptr && !popup->Visible())
            co_await Engine::NextFrame();
        if (popup.Get() == nullptr || CanPay(*popup))
            co_return;

        auto* overlay = m_TutorialOverlay.Get();
        // A missing overlay and a hint of another type both give null here and end in the same
        // error.
        auto* hint = overlay != nullptr ? dynamic_cast<Tutorials::AvatarTutorialHint*>(overlay->WithHint()) : nullptr;
        if (hint == nullptr)
            throw std::bad_cast();
        hint->WithAvatar(Tutorials::Avatar::Castle).WithText(HintText());
        co_await overlay->WaitForAnyClick();
        // Fetched again because the holder may have changed while the step was waiting for the
        // click.
        holder = m_ScreenHolderLocator->GetScreenHolder();
        if (popup.Get() != nullptr && holder != nullptr)
            co_await holder->Close(CurrencyConfirmPopup::ID)->WaitForFinish();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
