#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BattleHub/Navigation/GameNavigation.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Conditions/ConditionCollection.h"

#include <optional>

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::UI::Navigation
{
    // One tab of the navigation bar: shown while its designer condition holds, and opening its
    // screen through the owning screen's stack when tapped.
    class NavigationItem
        : public Korvel::Framework::Screens::ScreenWidget,
          public Korvel::Framework::Core::IInitializable<Scripts::Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        // Designer fields. The tab value only names the tab; nothing reads it.
        GameNavigation m_NavigationTab = GameNavigation::Battle;
        Conditions::ConditionCollection m_UnlockCondition;
        Engine::ObjectRef<Engine::UI::Button> m_Button;

        // Subclasses that override it call this first.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Opens the tab's screen; nothing while the stack is empty.
        void ShowScreen();
        // Made from the designer set the first time it is asked for, then kept.
        Conditions::ConditionInstances& UnlockCondition();

        virtual const Engine::TypeInfo& GetScreenType() const = 0;
        // Each refresh of the owning bar; fromMainScreen when a main screen's bar refreshed it.
        virtual void OnRefreshedByBar(bool fromMainScreen) { (void)fromMainScreen; }

    protected:
        NavigationItem() = default;
        NavigationItem(const NavigationItem&) = default;

        virtual void OnShowScreen() = 0;
        Korvel::Framework::Screens::IScreenHolder* ScreenHolder() const;

    private:
        Engine::Transient<std::optional<Conditions::ConditionInstances>> m_Condition;
    };
} // namespace Scripts::Runtime::UI::Navigation
