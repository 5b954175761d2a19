#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"

#include <string>

namespace Scripts::Runtime::Screens::Popups
{
    // A message about the missing connection, faded in and out, that the stack cannot hide until
    // something says the internet is back.
    class NoInternetPopup : public Korvel::Framework::Screens::ScreenView<NoInternetPopup, std::string>
    {
    public:
        static constexpr float FadeSeconds = 0.25f;

        Engine::ObjectRef<Engine::UI::Text> m_DialogText;
        // False after every set-up.
        bool InternetAvailable = false;

        void SetText(const std::string& text);
        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        Engine::Task<> OnSetupBeforeShow(std::string text) override;
        Engine::Task<> OnFadeIn() override;
        Engine::Task<> OnFadeOut() override;
    };
} // namespace Scripts::Runtime::Screens::Popups
