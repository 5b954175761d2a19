#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "game/Screens/IScreenHolder.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // The game's screen holder, as far as the start needs it: it shows the first screen, the
    // battle hub. The screen stack with its other screens comes with the screen framework;
    // until then a request for another screen is only logged.
    class ZelvanScreenHolder : public Engine::Behaviour<ZelvanScreenHolder>,
                               public Korvel::Framework::Core::IService,
                               public IScreenHolder,
                               public IScreenChange
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanScreenHolder, Korvel::Framework::Core::IService, IScreenHolder, IScreenChange);

        static constexpr const char* BattleHubScreen = "ui/screens/BattleHubScreen";

        // Shows the battle hub; completes when it is shown.
        Engine::Task<> ShowFirstScreen(Engine::CancellationToken token);
        Engine::Task<> Show(const std::string& id, const void* data, bool addOnTop,
                            Engine::CancellationToken token) override;
        Engine::Event<const std::string&, const std::string&>& OnScreenChange() override { return *m_OnScreenChange; }

        // The top screen's id; empty before the first screen.
        const std::string& TopScreen() const { return *m_Top; }
        Engine::SceneObject* TopScreenObject() const { return m_TopObject->Get(); }

        // Designer field: where screens are placed (a canvas).
        Engine::ObjectRef<Engine::SceneObject> m_ScreenParent;

    private:
        void SetTop(const std::string& id, Engine::SceneObject* screen);

        Engine::Transient<Engine::Event<const std::string&, const std::string&>> m_OnScreenChange;
        Engine::Transient<std::string> m_Top;
        Engine::Transient<Engine::ObjectRef<Engine::SceneObject>> m_TopObject;
    };

    // Finds the screen holder among the loaded scenes.
    class ScreenHolderLocator final : public IScreenHolderLocator
    {
    public:
        ENGINE_DECLARE_BASES(ScreenHolderLocator, IScreenHolderLocator);

        ZelvanScreenHolder* GetScreenHolder() const override;
    };

    // The screen templates that exist so far (the battle hub).
    void RegisterScreenTemplates();
} // namespace Scripts::Runtime::Screens

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Screens::ZelvanScreenHolder>()
{
    using T = Scripts::Runtime::Screens::ZelvanScreenHolder;
    return Record<T>("ZelvanScreenHolder").Field("m_ScreenParent", &T::m_ScreenParent);
}
