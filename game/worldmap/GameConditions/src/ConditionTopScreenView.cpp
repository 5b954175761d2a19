/*
 * Tests whether the screen on top of the stack is of a listed type, and treats that as a demand or
 * as a ban depending on m_ConditionScreenType. IsTrue asks the locator for the holder on each
 * call, so a change of holder is picked up. GetStatus calls IsTrue itself, so it too depends on
 * SetContexts having run.
 */
#include "game/GameConditions/ConditionTopScreenView.h"

#include "framework/Screens/IScreen.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/ShortTypeName.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <algorithm>
#include <string>
#include <typeindex>

namespace Scripts::Runtime::Commands::Conditions
{
    void ConditionTopScreenView::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_ScreenHolderLocator = &RequiredService<Screens::IScreenHolderLocator>(locator, TypeName());
    }

    bool ConditionTopScreenView::IsTrue()
    {
        if (ContextUnset(m_ScreenHolderLocator, TypeName()))
            return false;
        Korvel::Framework::Screens::IScreenHolder* holder = m_ScreenHolderLocator->GetScreenHolder();
        Korvel::Framework::Screens::IScreenView* top = nullptr;
        // With no holder, an empty stack or a null top, the answer is false in both modes, so
        // Limit is not met merely because no screen is there.
        if (holder == nullptr || !holder->TryGetTopOnStack(top) || top == nullptr)
            return false;
        // The null check above must come first, because typeid reads the object to find its
        // dynamic type. The match is exact: a screen derived from a listed type does not count as
        // listed.
        const std::type_index topType(typeid(*top));
        const bool listed =
            std::any_of(m_Screens.begin(), m_Screens.end(),
                        [&](const Engine::TypeInfo* screen) { return screen != nullptr && screen->Id() == topType; });
        switch (m_ConditionScreenType)
        {
        case ConditionScreenType::Prerequisite:
            return listed;
        case ConditionScreenType::Limit:
            return !listed;
        }
        return false;
    }

    void ConditionTopScreenView::GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status)
    {
        std::string text = std::string(TypeName()) + "[";
        for (size_t i = 0; i < m_Screens.size(); ++i)
        {
            if (i > 0)
                text += ", ";
            if (m_Screens[i] != nullptr)
                text += ShortTypeName(*m_Screens[i]);
        }
        status.push_back({text + "]", IsTrue(), std::nullopt});
    }
} // namespace Scripts::Runtime::Commands::Conditions
