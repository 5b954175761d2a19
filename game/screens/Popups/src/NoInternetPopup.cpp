/*
 * Keeps a notice on screen until the connection is marked as back. Setup clears that flag, and a
 * hide is refused while it is false. Both fades tween the alpha of one group.
 */
#include "game/Popups/NoInternetPopup.h"

#include "engine/tween/Shortcuts.h"
#include "engine/ui/AlphaGroup.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    Engine::Task<> NoInternetPopup::OnSetupBeforeShow(std::string text)
    {
        SetText(text);
        InternetAvailable = false;
        co_return;
    }

    void NoInternetPopup::SetText(const std::string& text)
    {
        if (Engine::UI::Text* dialog = m_DialogText.Get())
            dialog->SetText(text);
    }

    bool NoInternetPopup::OnCanHideScreen(bool)
    {
        return InternetAvailable;
    }

    Engine::Task<> NoInternetPopup::OnFadeIn()
    {
        Engine::UI::AlphaGroup* group = m_CanvasGroup.Get();
        // Without a group the fade ends at once, so the transition is not held up.
        if (group == nullptr)
            co_return;
        group->SetAlpha(0);
        Engine::Tween fade = Engine::Tweening::FadeTo(group, 1.0f, FadeSeconds);
        fade.Ease(Engine::Ease::OutExpo).Play();
        co_await fade.Completion();
    }

    Engine::Task<> NoInternetPopup::OnFadeOut()
    {
        Engine::UI::AlphaGroup* group = m_CanvasGroup.Get();
        if (group == nullptr)
            co_return;
        // Starts from the current alpha, unlike the fade in, which first sets it to 0.
        Engine::Tween fade = Engine::Tweening::FadeTo(group, 0.0f, FadeSeconds);
        fade.Ease(Engine::Ease::OutExpo).Play();
        co_await fade.Completion();
    }
} // namespace Scripts::Runtime::Screens::Popups
