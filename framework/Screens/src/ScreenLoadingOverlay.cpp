/*
 * Covers the view while a screen is being prepared: it comes to the front, draws an optional
 * background for the screen's type and fades in. Show starts a coroutine that may still be
 * suspended when Hide runs, and the two meet in m_Visible: Hide clears it, and ShowAsync tests it
 * after its awaits. Init has to run first, as it looks up the background and sets the starting
 * state.
 */
#include "framework/Screens/ScreenLoadingOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/CoreHelpers/UIExtensions.h"
#include "framework/Screens/Core/IScreenBackground.h"
#include "framework/Screens/Core/ScreenItemBase.h"

namespace Korvel::Framework::Screens
{
    void ScreenLoadingOverlay::Init()
    {
        if (Owner() != nullptr)
            Owner()->SetActive(false);
        *m_Visible = false;
        SetAlpha(0);
        // The background is optional; without one the flag stays false, and neither Show nor Hide
        // touches it.
        Core::IScreenBackground* background = GetComponent<Core::IScreenBackground>();
        *m_ScreenBackground = background;
        *m_HasBackgroundRenderer = background != nullptr;
        if (background != nullptr)
            background->Init();
    }

    void ScreenLoadingOverlay::Show(const Engine::TypeInfo& descriptor, Core::IScreenItem& screenItem)
    {
        // Held weakly, since the item may go away before the show ends. An item of another class
        // leaves the pointer empty, and the background answer taken now is used instead.
        std::weak_ptr<Core::ScreenItemBase> item;
        if (auto* known = dynamic_cast<Core::ScreenItemBase*>(&screenItem))
            item = known->weak_from_this();
        ShowAsync(&descriptor, std::move(item), screenItem.HasOwnBackground()).Forget();
    }

    Engine::Task<> ScreenLoadingOverlay::ShowAsync(const Engine::TypeInfo* descriptor,
                                                   std::weak_ptr<Core::ScreenItemBase> item, bool hadOwnBackground)
    {
        if (Owner() != nullptr)
            Owner()->SetAsLastSibling();
        *m_Visible = true;
        // The type is noted before the await, so a Hide that arrives during the drawing knows
        // which background to clean up.
        if (*m_HasBackgroundRenderer)
        {
            *m_Type = descriptor;
            if (Core::IScreenBackground* background = *m_ScreenBackground)
                co_await background->RenderBackground(*descriptor);
        }
        // False if Hide ran while the background was drawn; the overlay then stays inactive and
        // goes straight to the cleanup.
        if (*m_Visible)
        {
            if (Owner() != nullptr)
                Owner()->SetActive(true);
            if (m_FadeIn)
                co_await UIExtensions::FadeInAlpha_Task(m_CanvasGroup.Get(), m_FadeInTime, 0, 1);
            else
                SetAlpha(1);
            if (*m_Visible)
                co_return;
        }
        // Hidden before the show finished: the background drawn for the screen goes, unless the
        // screen draws its own.
        const auto shown = item.lock();
        // Asks the item again if it still exists, as its answer may have changed since Show.
        const bool ownBackground = shown != nullptr ? shown->HasOwnBackground() : hadOwnBackground;
        if (Core::IScreenBackground* background = *m_ScreenBackground;
            *m_HasBackgroundRenderer && background != nullptr && !ownBackground)
            background->CleanUp(*descriptor);
    }

    void ScreenLoadingOverlay::Hide(bool hasOwnBackground)
    {
        *m_Visible = false;
        // The type is still null when nothing was drawn, for example in a Hide before any Show.
        if (Core::IScreenBackground* background = *m_ScreenBackground;
            *m_HasBackgroundRenderer && background != nullptr && !hasOwnBackground && *m_Type != nullptr)
            background->CleanUp(**m_Type);
        SetAlpha(0);
        if (Owner() != nullptr)
            Owner()->SetActive(false);
    }

    void ScreenLoadingOverlay::SetAlpha(float alpha)
    {
        if (auto* group = m_CanvasGroup.Get())
            group->SetAlpha(alpha);
    }
} // namespace Korvel::Framework::Screens
