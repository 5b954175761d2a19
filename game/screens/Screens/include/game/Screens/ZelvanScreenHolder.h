#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "framework/Core/IService.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "framework/Screens/InputBlocker.h"
#include "framework/Screens/ScreenHolder.h"
#include "framework/Screens/ScreenId.h"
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
    // subscribers, and shows the first screen, the battle hub. No loading overlay is shown. A
    // screen whose template does not exist yet is not shown: its show fails at once.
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

        // Whether the screen class has a template to be made from: a reference in the screen
        // registry that the asset catalogue knows. False before Initialize.
        bool HasTemplate(const Engine::TypeInfo& screenType) const;
        template <typename TScreen, typename... TData>
        bool HasTemplate(const Korvel::Framework::Screens::ScreenId<TScreen, TData...>& id) const
        {
            (void)id;
            return HasTemplate(Engine::TypeInfo::Of<TScreen>());
        }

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

        // A screen without template is neither filed nor queued: its show fails at once, so the
        // stack, its top and the items torn down at the end stay as they were.
        void AddItem(std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem> item,
                     Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Screens::Core::IScreenItem>
                         descriptor) override;
        void QueueShow(std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem> item) override;

    private:
        Korvel::Framework::Screens::IScreenHolder& InitializedHolder() const;
        void RefuseShow(Korvel::Framework::Screens::Core::IScreenItem& item);

        Engine::Transient<Korvel::Framework::Screens::IScreenHolder*> m_ThisHolder;
        Engine::Transient<Commands::ICommandService*> m_CommandService;
        Engine::Transient<Engine::Event<const Engine::TypeInfo*, const Engine::TypeInfo*>> m_OnScreenChange;
        Engine::Transient<std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset>> m_ScreenLoader;
        Engine::Transient<std::unique_ptr<ScreenExceptionsHandler>> m_ExceptionsHandler;
        Engine::Transient<Korvel::Framework::Screens::Core::IScreenSettingsAssetProvider*> m_ScreenSettings;
        // A show adds its new item and queues it at once: the item refused when added is the one
        // failed when queued.
        Engine::Transient<std::weak_ptr<Korvel::Framework::Screens::Core::IScreenItem>> m_ItemWithoutTemplate;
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
