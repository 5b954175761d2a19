/*
 * Shows the pre-fight popup on the screen stack, waits for the player's choice and closes it.
 * Initialize must find the stack's locator before Show, which throws without a holder; Show keeps
 * the loaded popup for WaitForFinished.
 */
#include "game/PreFightPopup/PreFightPopupPrompt.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Screens::Popups
{
    void PreFightPopupPrompt::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // Later calls keep the locator already found.
        if (m_Screens == nullptr)
            m_Screens = context.ServiceLocator().Get<Scripts::Runtime::Screens::IScreenHolderLocator>();
    }

    Engine::Task<> PreFightPopupPrompt::Show(const Scripts::Runtime::Battle::PreFightScreenData& data)
    {
        auto* holder = m_Screens != nullptr ? m_Screens->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("No screen stack to show the pre-fight popup on.");
        // Cleared before the wait, so a failed show does not leave the popup of an earlier one
        // behind.
        m_Popup = Engine::ObjectRef<PreFightPopup>();
        auto operation = holder->Show(PreFightPopup::ID, data, true);
        PreFightPopup* popup = co_await operation->WaitForShow();
        if (popup == nullptr)
            throw std::runtime_error("The pre-fight popup could not be loaded.");
        m_Popup = Engine::ObjectRef<PreFightPopup>(popup);
    }

    Engine::Task<Scripts::Runtime::Battle::PreFightChoice> PreFightPopupPrompt::WaitForFinished()
    {
        PreFightPopup* popup = m_Popup.Get();
        // With no popup kept there is nothing to wait for, and the caller gets a default choice at
        // once.
        if (popup == nullptr)
            co_return Scripts::Runtime::Battle::PreFightChoice{};
        co_return co_await popup->WaitForFinished();
    }

    void PreFightPopupPrompt::Close()
    {
        // Closes by ID, so it does not need m_Popup.
        if (auto* holder = m_Screens != nullptr ? m_Screens->GetScreenHolder() : nullptr)
            holder->Close(PreFightPopup::ID);
    }
} // namespace Scripts::Screens::Popups
