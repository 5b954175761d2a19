/*
 * Shows the highest-priority error among the pushed entries and hides the popup when none is left.
 * Push and Pop edit the list, then Refresh copies its front into the current entry and updates the
 * labels from it. The retry button removes the displayed entry and then runs its callback.
 */
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace Scripts::Runtime::Boothstrap
{
    void ZelvanStandAloneErrorPopup::Awake()
    {
        if (Engine::UI::Button* button = m_RetryButton.Get())
        {
            // m_Wired records that the listener was added, so OnDestroy removes only what was
            // really attached here.
            button->onClick.AddListener(Engine::Delegate<void()>(this, &ZelvanStandAloneErrorPopup::OnRetryPressed));
            *m_Wired = true;
        }
        // An entry pushed before the popup first came up keeps it on display.
        if (m_Entries->empty())
            Owner()->SetActive(false);
    }

    void ZelvanStandAloneErrorPopup::OnDestroy()
    {
        if (Engine::UI::Button* button = m_RetryButton.Get(); button != nullptr && *m_Wired)
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &ZelvanStandAloneErrorPopup::OnRetryPressed));
        m_Entries->clear();
        m_CurrentEntry->reset();
    }

    void ZelvanStandAloneErrorPopup::Push(const void* instigator, int32_t priority, TextReference caption,
                                          TextReference message, std::function<void()> retryCallback)
    {
        // Instigators and priorities are both unique in the list. With A at priority 5 and B at
        // priority 3, pushing A at 3 removes both and leaves just the new entry.
        std::erase_if(*m_Entries,
                      [&](const Entry& entry) { return entry.Instigator == instigator || entry.Priority == priority; });
        m_Entries->push_back(
            Entry{instigator, priority, std::move(caption), std::move(message), std::move(retryCallback)});
        // Descending order puts the entry to display at the front, where Refresh takes it.
        std::stable_sort(m_Entries->begin(), m_Entries->end(),
                         [](const Entry& a, const Entry& b) { return a.Priority > b.Priority; });
        Refresh();
    }

    void ZelvanStandAloneErrorPopup::Pop(const void* instigator)
    {
        std::erase_if(*m_Entries, [&](const Entry& entry) { return entry.Instigator == instigator; });
        Refresh();
    }

    void ZelvanStandAloneErrorPopup::Refresh()
    {
        // The caller's change to the list stands even when there is no live owner to update.
        if (IsDestroyed() || Owner() == nullptr)
            return;
        if (m_Entries->empty())
        {
            m_CurrentEntry->reset();
            Owner()->SetActive(false);
            return;
        }
        *m_CurrentEntry = m_Entries->front();
        const Entry& current = **m_CurrentEntry;
        if (Engine::UI::Text* caption = m_CaptionLabel.Get())
            caption->SetText(current.Caption.Value());
        if (Engine::UI::Text* message = m_MessageLabel.Get())
            message->SetText(current.Message.Value());
        // An entry without a callback hides the button, as a press would have nothing to run.
        if (Engine::UI::Button* button = m_RetryButton.Get())
            button->Owner()->SetActive(static_cast<bool>(current.RetryCallback));
        Owner()->SetActive(true);
    }

    void ZelvanStandAloneErrorPopup::OnRetryPressed()
    {
        if (!m_CurrentEntry->has_value())
            return;
        // The entry goes before its callback runs, so a callback may push a new one.
        std::function<void()> callback = (*m_CurrentEntry)->RetryCallback;
        // Copied out, like the callback, because Refresh replaces or resets the current entry
        // before either is last used.
        const void* instigator = (*m_CurrentEntry)->Instigator;
        std::erase_if(*m_Entries, [&](const Entry& entry) { return entry.Instigator == instigator; });
        Refresh();
        if (callback)
            callback();
    }
} // namespace Scripts::Runtime::Boothstrap
