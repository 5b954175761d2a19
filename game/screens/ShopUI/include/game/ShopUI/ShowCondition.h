#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Conditions/ConditionInstances.h"

namespace Scripts::UI::ShopScreen
{
    class EventShopPanel;

    // Shows and hides an event shop panel with the object it sits on.
    class EventShopShowHideDelegate : public Engine::Behaviour<EventShopShowHideDelegate>
    {
    public:
        Engine::ObjectRef<EventShopPanel> ShopPanel;

    protected:
        void OnEnable() override;
        void OnDisable() override;
    };

    // Switches a scene object on exactly while its condition set holds. The scene decides when
    // it is asked.
    class ShowCondition : public Engine::Behaviour<ShowCondition, Korvel::Framework::Screens::ScreenWidget>,
                          public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ShowCondition, Korvel::Framework::Screens::ScreenWidget,
                             Runtime::Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::SceneObject> Target;
        Runtime::Conditions::ConditionCollection Condition;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Evaluate();

    private:
        Runtime::Conditions::ConditionInstances m_Condition;
    };
} // namespace Scripts::UI::ShopScreen
