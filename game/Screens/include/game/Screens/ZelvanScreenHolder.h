#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "framework/Core/IService.h"
#include "framework/Screens/InputBlocker.h"
#include "framework/Screens/ScreenHolder.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Screens/IScreenChange.h"
#include "game/Screens/ScreenExceptionsHandler.h"

#include <memory>
#include <stdexcept>

namespace Scripts::Runtime::Commands
{
    class ICommandService;
}

namespace Scripts::Runtime::Screens
{
    // The game's screen stack: it loads screens by class from the screen registry (the settings
    // record "Screens"), gives the stack its input blocker and the exceptions handler, reports
    // every change of the top screen after the first to the command service and to its
    // subscribers, and shows the first screen, the battle hub. No loading overlay is shown.
    class ZelvanScreenHolder
        : public Engine::Behaviour<ZelvanScreenHolder,
                                   Korvel::Framework::Screens::ScreenHolder<Boothstrap::IZelvanGameContext>>,
          public Korvel::Framework::Core::IService,
          public Boothstrap::IInitializableContext,
          public IScreenChange
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanScreenHolder, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext,
                             IScreenChange);

        // Designer field: the full-screen blocker.
        Engine::ObjectRef<Korvel::Framework::Screens::InputBlocker> m_InputBlocker;

        // Starts the stack and registers the holder in the screen-holder locator; std::logic_error
        // when the screen registry, the blocker, the command service or the locator is missing.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Shows the battle hub on top; completes once it is shown, and fails when it could not be.
        // Shows the game's first screen (the start passes the battle hub) and waits for it; the
        // start must not go on without it, so a show that fails or leaves no such screen on the
        // stack is an error.
        template <typename TFirstScreen> Engine::Task<> ShowFirstScreen()
        {
            Korvel::Framework::Screens::IScreenHolder& holder = InitializedHolder();
            auto operation = holder.Show(TFirstScreen::ID);
            TFirstScreen* first = co_await operation->WaitForShow();
            if (first == nullptr || holder.GetOnStack<TFirstScreen>(false) == nullptr)
                throw std::runtime_error("The first screen, the battle hub, could not be shown.");
        }
        // Switches the input blocker directly.
        void SetInputBlocker(bool active);

        Engine::Event<const Engine::TypeInfo*, const Engine::TypeInfo*>& OnScreenChange() override
        {
            return *m_OnScreenChange;
        }

    protected:
        void OnCloseLastScreen() override {}
        void OnTopScreenChanged(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) override;
        void OnScreenClosed(const Engine::TypeInfo* closedScreen, const Engine::TypeInfo* topScreen) override
        {
            (void)closedScreen;
            (void)topScreen;
        }
        // Tears the stack down.
        void OnDestroy() override;

    private:
        Korvel::Framework::Screens::IScreenHolder& InitializedHolder() const;

        Engine::Transient<Korvel::Framework::Screens::IScreenHolder*> m_ThisHolder;
        Engine::Transient<Commands::ICommandService*> m_CommandService;
        Engine::Transient<Engine::Event<const Engine::TypeInfo*, const Engine::TypeInfo*>> m_OnScreenChange;
        Engine::Transient<std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset>> m_ScreenLoader;
        Engine::Transient<std::unique_ptr<ScreenExceptionsHandler>> m_ExceptionsHandler;
    };
} // namespace Scripts::Runtime::Screens

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Screens::ZelvanScreenHolder>()
{
    using T = Scripts::Runtime::Screens::ZelvanScreenHolder;
    return Record<T>("ZelvanScreenHolder")
        .Base<Korvel::Framework::Screens::ScreenHolderBase>()
        .Field("m_InputBlocker", &T::m_InputBlocker);
}
