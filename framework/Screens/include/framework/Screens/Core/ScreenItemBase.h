#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "framework/Screens/Core/IScreenContext.h"
#include "framework/Screens/Core/IScreenItem.h"
#include "framework/Screens/IWidgetProvider.h"
#include "framework/Screens/Screen.h"
#include "framework/Screens/ScreenData.h"
#include "framework/Screens/ScreenWidget.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::UI
{
    class LayoutRect;
}

namespace Korvel::Framework::Screens::Core
{
    class IScreenBackground;

    // What ScreenItem<TScreen> does that does not depend on its screen class: it loads the
    // single screen, initialises it and its widgets with the context, runs every show and hide
    // and keeps the widgets, serves as their widget provider, and is the show operation.
    //
    // Items are owned through std::shared_ptr (by the stack, and by whoever waits on one).
    class ScreenItemBase : public IScreenItem,
                           public IWidgetProvider,
                           public std::enable_shared_from_this<ScreenItemBase>
    {
    public:
        // The data record of a screen with data; made by the stack at its first show with data.
        std::unique_ptr<IScreenData> ScreenData;

        void SetDependencies(IScreenHolder& screenHolder, IScreenContext& sceneContext,
                             IScreenLoader& screenLoader) override;
        void BeginOperation(bool addOnTop) override;
        void EndShowOperation() override;
        bool AddOnTop() const override { return m_AddOnTop; }
        void ReportException(std::exception_ptr exception) override;
        const Engine::TypeInfo& GetScreenType() const override { return m_ScreenType; }
        bool IsInitialized() const override { return m_Initialized; }
        bool HasOwnBackground() const override { return m_HasBackgroundRenderer; }
        IScreenView* GetScreen() const override;
        bool IsTransparent() const override;
        bool OnCanHideScreen(bool isTopScreen) override;
        void SetOnTop(bool isOnTop) override { m_TopScreen = isOnTop; }

        Engine::Task<> Initialize() override;
        Engine::Task<> ShowAsync() override;
        void ShowInstant(bool willBeOnTop, int stackPositionFromTop) override;
        void BeforeHide(bool stayOnStack, int stackPositionFromTop) override;
        Engine::Task<> HideAsync(int stackPositionFromTop) override;
        void HideInstant(bool stayOnStack, int stackPositionFromTop) override;
        void OnUpdate(float time) override;
        void DeInitialize() override;

        void CloseParentScreen() override;
        IScreenHolder* GetScreenHolder() override { return m_ScreenHolder; }
        ScreenWidget* InstantiateScreenWidget(const ScreenWidget* original, Engine::Transform* parent,
                                              bool worldPositionStays, bool registerChildWidgets) override;
        void DestroyScreenWidget(ScreenWidget* widget) override;

        // The registered widgets, in registration order.
        std::vector<ScreenWidget*> Widgets() const;

    protected:
        explicit ScreenItemBase(const Engine::TypeInfo& screenType);

        // A new, inactive instance of the screen class under the parent, or null.
        virtual Engine::Task<Screen*> LoadInstance(Engine::UI::LayoutRect* parent) = 0;

        IScreenLoader& Loader() const;
        // The loaded instance (null before, and after a failed first load).
        Screen* LoadedScreen() const { return m_Screen.Get(); }
        Engine::Task<Screen*> WaitForShowScreen();
        Engine::Task<Screen*> WaitForHideScreen();

    private:
        using WidgetList = std::vector<Engine::ObjectRef<ScreenWidget>>;

        std::shared_ptr<ScreenItemBase> Self() { return shared_from_this(); }
        // The loaded screen; std::logic_error when there is none (or it was destroyed).
        Screen& RequireScreen() const;
        IScreenContext::Kind KindOf(Engine::Object& target) const;
        // A copy of the widget list to walk (the hooks may change the list).
        WidgetList WidgetsToWalk() const;

        static Engine::Task<> RunInitialize(std::shared_ptr<ScreenItemBase> self);
        static Engine::Task<> RunShowAsync(std::shared_ptr<ScreenItemBase> self);
        static Engine::Task<> RunHideAsync(std::shared_ptr<ScreenItemBase> self, int stackPositionFromTop);
        static Engine::Task<> RegisterWidgets(std::shared_ptr<ScreenItemBase> self, std::vector<ScreenWidget*> widgets);
        // `bySyncCall`: the fire-and-forget form, which warns before an asynchronous initialisation.
        static Engine::Task<> RegisterWidgetAsync(std::shared_ptr<ScreenItemBase> self, ScreenWidget* widget,
                                                  bool bySyncCall);
        static Engine::Task<Screen*> WaitForShowAsync(std::shared_ptr<ScreenItemBase> self);
        static Engine::Task<Screen*> WaitForHideAsync(std::shared_ptr<ScreenItemBase> self);
        // Until the next change the waits look at, then on at the update phase of a frame after
        // `began`. The item is held weakly meanwhile: an item that goes takes the wait with it.
        static Engine::Task<std::shared_ptr<ScreenItemBase>> AfterNextChange(std::shared_ptr<ScreenItemBase> self,
                                                                             int64_t began);
        // The show ended, a failure was reported or the screen left the stack.
        void Changed();

        void RegisterWidget(ScreenWidget* widget);
        void UnregisterWidget(ScreenWidget* widget);
        void ShowInternal(bool willBeOnTop, int stackPositionFromTop);
        void HideInternal(bool isOnStack, int stackPositionFromTop);
        void CleanUpShown();
        // After a failed first load: undoes what was initialised and destroys the instance.
        void AbandonInstance(bool screenInitialized);

        IScreenContext* m_Context = nullptr;
        const Engine::TypeInfo& m_ScreenType;
        // Screens and widgets whose objects were destroyed by other means are skipped.
        Engine::ObjectRef<Screen> m_Screen;
        // Made on first use.
        std::optional<WidgetList> m_Widgets;
        // Reused by the per-frame pass.
        WidgetList m_UpdatePass;
        IScreenLoader* m_ScreenLoader = nullptr;
        IScreenHolder* m_ScreenHolder = nullptr;
        Engine::ObjectRef<IScreenBackground> m_ScreenBackground;
        bool m_HasBackgroundRenderer = false;
        bool m_AutoSetupNewWidgets = false;
        bool m_Visible = false;
        bool m_TopScreen = false;
        bool m_Initialized = false;
        bool m_ShowOperationState = false;
        bool m_AddOnTop = false;
        bool m_IsScreenOnStack = false;
        std::exception_ptr m_OperationException;
        // Completed by the next change, while a wait looks for one.
        std::optional<Engine::TaskCompletionSource<>> m_Change;
    };
} // namespace Korvel::Framework::Screens::Core
