#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/IApplicationState.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IInitializeWithContextAsync.h"
#include "framework/Screens/Core/CloseScreenOperation.h"
#include "framework/Screens/Core/IScreenContext.h"
#include "framework/Screens/Core/IScreenItem.h"
#include "framework/Screens/Core/ScreenLocator.h"
#include "framework/Screens/IScreenHolder.h"

#include <deque>
#include <memory>
#include <vector>

namespace Korvel::Framework::Screens
{
    namespace Core
    {
        class IInputBlocker;
        class IScreenExceptionsHandler;
        class IScreenLoader;
        class IScreenLoadingOverlay;
        class IScreenTransparency;
    } // namespace Core

    // The stack of shown screens and popups (everything of ScreenHolder<TContext> but the type of
    // its context). Every show, close and close-until becomes an operation in a first-in,
    // first-out queue; the queue is processed one operation at a time behind the input blocker,
    // by a task that runs synchronously up to its first wait and ends when the holder's object is
    // destroyed. Index 0 of the stack is the bottom screen; a position counts from the top.
    //
    // Every frame it updates the visible screens and turns the back key (Escape pressed this
    // frame) into a close of the top screen. Nothing forwards the application's pause to it.
    class ScreenHolderBase : public Engine::Component,
                             public IScreenHolder,
                             public Korvel::Framework::Core::IApplicationState
    {
    public:
        // Designer fields: the parent of all screen instances, and of the input blocker.
        Engine::ObjectRef<Engine::UI::LayoutRect> m_ScreenRootTransform;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_InputBlockerRootTransform;

        Engine::UI::LayoutRect* GetTransform() const override { return m_ScreenRootTransform.Get(); }
        using IScreenHolder::GetOnStack;
        IScreenView* GetOnStack(const Engine::TypeInfo& screenType, bool onlyTopPosition) const override;
        bool TryGetTopOnStack(IScreenView*& screen) const override;
        using IScreenHolder::Close;
        std::shared_ptr<ICloseScreenOperation> Close(const Engine::TypeInfo& screenType) override;
        using IScreenHolder::CloseUntil;
        std::shared_ptr<ICloseScreenOperation> CloseUntil(const Engine::TypeInfo& type, bool fast = true) override;
        void SetBackAction(bool enabled) override { *m_BackActionEnabled = enabled; }
        bool BackActionEnabled() const override { return *m_BackActionEnabled; }
        // A receiver already registered is not added twice; either way it is told the value at once.
        void RegisterTransparency(Core::IScreenTransparency* receiver) override;
        void UnregisterTransparency(Core::IScreenTransparency* receiver) override;

        // The pause pass hides the top screens down to the first opaque one; the resume pass
        // shows them again. Only the screens are told; nothing else changes.
        void ApplicationPause(bool pause) override;
        void ApplicationFocus(bool focus) override { (void)focus; }

        // Whether the queue is being processed (the blocker is up).
        bool IsProcessing() const { return *m_ProcessIsRunning; }
        // The number of screens on the stack.
        int StackCount() const { return static_cast<int>(m_ScreenStack->size()); }

    protected:
        ScreenHolderBase();
        ScreenHolderBase(const ScreenHolderBase& other);

        // The collaborators must outlive the stack's use of them.
        void InitializeStack(std::unique_ptr<Core::IScreenContext> context, Core::IScreenLoader& screenLoader,
                             Core::IInputBlocker& inputBlocker, Core::IScreenExceptionsHandler& exceptionsHandler);
        // Hides every stacked screen instantly from the top down and de-initialises every item.
        void DeInitialize();
        // Stores the overlay and calls its Init.
        void SetLoadingOverlay(Core::IScreenLoadingOverlay* screenLoadingOverlay);

        // Asked to close while fewer than two screens are stacked (the last screen is never closed).
        virtual void OnCloseLastScreen() = 0;
        // After a show on top (fromScreen: the screen now directly under it, null when none) and
        // after the top screen closed (the closed screen and the new top).
        virtual void OnTopScreenChanged(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) = 0;
        // After every close, also of a screen that was not on top.
        virtual void OnScreenClosed(const Engine::TypeInfo* closedScreen, const Engine::TypeInfo* topScreen) = 0;

        void Update() override;

        std::shared_ptr<Core::IScreenItem> FindItem(const Engine::TypeInfo& itemType) const override;
        void AddItem(std::shared_ptr<Core::IScreenItem> item,
                     Korvel::Framework::Core::DependencyDescriptor<Core::IScreenItem> descriptor) override;
        void QueueShow(std::shared_ptr<Core::IScreenItem> item) override;

    private:
        using ItemPointer = std::shared_ptr<Core::IScreenItem>;

        void Enqueue(std::shared_ptr<IScreenOperation<>> operation);
        void StartProcessing();
        Engine::Task<> ProcessOperations(Engine::CancellationToken token);
        void StopProcessing();
        Engine::Task<> ProcessShowOperation(ItemPointer item);
        // After a show failed: the stack as before it, its top on top again, no loading overlay.
        void UndoFailedShow(const ItemPointer& item, bool addOnTop, const ItemPointer& topBefore, int indexBefore);
        void HideLoading(bool screenHasOwnBackground);
        bool ProcessBeforeShow(Core::IScreenItem& item, bool addOnTop);
        void AddScreenToStack(const ItemPointer& item, bool addOnTop);
        void ProcessAfterShow(Core::IScreenItem& item, bool addOnTop);
        void SetScreenTransparency(bool topScreenIsTransparent);
        void ProcessTransparency(bool addNewScreen, Core::IScreenItem& item);
        void ChangeTopScreenCallback(Core::IScreenItem& item);
        Engine::Task<> ProcessCloseOperation(const Engine::TypeInfo& type);
        Engine::Task<> ProcessCloseUntilOperation(const Engine::TypeInfo& type, bool fast);
        bool CloseLastScreenOrHideLoading();
        Engine::Task<> CloseScreenInternal(int stackPositionFromTop, ItemPointer item);
        void CloseLast();
        // The position from the top of the first item of the type, or -1.
        int PositionOf(const Engine::TypeInfo& type) const;
        int IndexOf(const Core::IScreenItem& item) const;
        const ItemPointer& AtPosition(int stackPositionFromTop) const;

        Engine::Transient<std::unique_ptr<Core::IScreenContext>> m_Context;
        Engine::Transient<std::unique_ptr<Core::ScreenLocator>> m_Locator;
        Engine::Transient<Core::IScreenLocator*> m_ScreenLocator;
        Engine::Transient<Core::IScreenLoader*> m_ScreenLoader;
        // Owns the items (the locator only files them).
        Engine::Transient<std::vector<ItemPointer>> m_Items;
        Engine::Transient<std::vector<ItemPointer>> m_ScreenStack;
        Engine::Transient<std::deque<std::shared_ptr<IScreenOperation<>>>> m_ScreenOperations;
        Engine::Transient<bool> m_ProcessIsRunning;
        Engine::Transient<std::vector<Core::IScreenTransparency*>> m_TransparencyReceivers;
        Engine::Transient<bool> m_TransparentStack;
        Engine::Transient<Core::IScreenLoadingOverlay*> m_Loading;
        Engine::Transient<bool> m_LoadingShown;
        Engine::Transient<Core::IInputBlocker*> m_InputBlocker;
        Engine::Transient<bool> m_BackActionEnabled;
        Engine::Transient<bool> m_WasPaused;
        Engine::Transient<Core::IScreenExceptionsHandler*> m_ExceptionsHandler;
    };

    // The context of a ScreenHolder<TContext>, as its items hand it to screens and widgets.
    template <typename TContext> class ScreenContext final : public Core::IScreenContext
    {
    public:
        explicit ScreenContext(TContext& context) : m_Context(&context) {}

        Kind KindOf(Engine::Object& target) const override
        {
            if (dynamic_cast<Korvel::Framework::Core::IInitializable<TContext>*>(&target) != nullptr)
                return Kind::Sync;
            if (dynamic_cast<Korvel::Framework::Core::IInitializeWithContextAsync<TContext>*>(&target) != nullptr)
                return Kind::Async;
            return Kind::None;
        }
        void Initialize(Engine::Object& target) override
        {
            if (auto* initializable = dynamic_cast<Korvel::Framework::Core::IInitializable<TContext>*>(&target))
                initializable->Initialize(*m_Context);
        }
        Engine::Task<> InitializeAsync(Engine::Object& target) override
        {
            if (auto* initializable =
                    dynamic_cast<Korvel::Framework::Core::IInitializeWithContextAsync<TContext>*>(&target))
                return initializable->Initialize(*m_Context);
            return Engine::Task<>::CompletedTask();
        }
        void DeInitialize(Engine::Object& target) override
        {
            if (auto* initializable = dynamic_cast<Korvel::Framework::Core::IInitializable<TContext>*>(&target))
                initializable->DeInitialize();
            else if (auto* asynchronous =
                         dynamic_cast<Korvel::Framework::Core::IInitializeWithContextAsync<TContext>*>(&target))
                asynchronous->DeInitialize();
        }

    private:
        TContext* m_Context;
    };

    // The screen stack of a game whose context is TContext; a subclass supplies the loader, the
    // input blocker and the exceptions handler, and the three hooks.
    template <typename TContext> class ScreenHolder : public ScreenHolderBase
    {
    protected:
        ScreenHolder() = default;
        ScreenHolder(const ScreenHolder&) = default;

        void Initialize(TContext& sceneContext, Core::IScreenLoader& screenLoader, Core::IInputBlocker& inputBlocker,
                        Core::IScreenExceptionsHandler& exceptionsHandler)
        {
            InitializeStack(std::make_unique<ScreenContext<TContext>>(sceneContext), screenLoader, inputBlocker,
                            exceptionsHandler);
        }
    };
} // namespace Korvel::Framework::Screens

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Screens::ScreenHolderBase>()
{
    using T = Korvel::Framework::Screens::ScreenHolderBase;
    return Record<T>("ScreenHolder")
        .Field("m_ScreenRootTransform", &T::m_ScreenRootTransform)
        .Field("m_InputBlockerRootTransform", &T::m_InputBlockerRootTransform);
}
