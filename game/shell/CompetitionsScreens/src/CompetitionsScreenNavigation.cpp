#include "game/CompetitionsScreens/CompetitionsScreenNavigation.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"

namespace Scripts::Runtime::UI::Navigation
{
    using Scripts::Runtime::Competitions::CompetitionsScreen;

    const Engine::TypeInfo& CompetitionsScreenNavigation::GetScreenType() const
    {
        return Engine::TypeInfo::Of<CompetitionsScreen>();
    }

    void CompetitionsScreenNavigation::OnShowScreen()
    {
        if (auto* holder = ScreenHolder())
            holder->Show(CompetitionsScreen::ID, true);
    }
} // namespace Scripts::Runtime::UI::Navigation
