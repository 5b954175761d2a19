/*
 * Ties a navigation tab to the card screen: it names that screen's type and, when shown, asks the
 * screen holder to open it on the army tab, doing nothing without a holder.
 */
#include "game/CardScreens/CardScreenNavigation.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/CardScreens/CardManagmentScreen.h"

namespace Scripts::Runtime::UI::Navigation
{
    using Scripts::Runtime::Screens::CardManagmentScreen;

    const Engine::TypeInfo& CardScreenNavigation::GetScreenType() const
    {
        return Engine::TypeInfo::Of<CardManagmentScreen>();
    }

    void CardScreenNavigation::OnShowScreen()
    {
        if (auto* holder = ScreenHolder())
            holder->Show(CardManagmentScreen::ID, Scripts::Runtime::CardScreens::CardNavigationTab::Army, true);
    }
} // namespace Scripts::Runtime::UI::Navigation
