/*
 * Takes one screen through its life: loading an instance, registering the widgets below it,
 * showing, hiding, updating and de-initialising. Initialize has to succeed before a show, because
 * the show path goes through RequireScreen, which throws without a live instance. The coroutines
 * receive the item as a shared pointer, so it stays alive while they are suspended. m_Visible,
 * m_TopScreen and m_IsScreenOnStack record where the screen stands and decide which hooks run.
 * Callers that wait for a show or a hide sleep on m_Change, and Changed wakes them to look at
 * those flags again.
 */
#include "framework/Screens/Core/ScreenItemBase.h"

#include "engine/async/Awaiters.h"
#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeNames.h"
#include "engine/runtime/Time.h"
#include "framework/Core/IStarteable.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/Core/IScreenBackground.h"
#include "framework/Screens/Core/IScreenContext.h"
#include "framework/Screens/Core/IScreenLoader.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/Screen.h"
#include "framework/Screens/ScreenWidget.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Korvel::Framework::Screens::Core
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        constexpr const char* NullWidget =
            "Registering NULL widget!!! It might be invalid widget script on prefab... (abstract class?)";
        constexpr const char* AsyncInitBySyncCall = "You are Initializing Widget with Async Init by sync call. It "
                                                    "might cause some issues!!! Use InstantiateWidgetAsync!!!";
        constexpr const char* NotInitialized = "You are doing something wrong! Screen is not initialized yet. Wait "
                                               "for it!!!";
        constexpr const char* HiddenAsyncWhileNotVisible = "Screen is closed asynchronously so it has to be "
                                                           "visible!!! If you see this something is in deep shit!!!";
    } // namespace

    ScreenItemBase::ScreenItemBase(const Engine::TypeInfo& screenType) : m_ScreenType(screenType) {}

    // Keeps plain addresses, so the three objects must outlive their use here. Clearing
    // m_Initialized makes the next Initialize load an instance instead of returning early.
    void ScreenItemBase::SetDependencies(IScreenHolder& screenHolder, IScreenContext& sceneContext,
                                         IScreenLoader& screenLoader)
    {
        m_ScreenHolder = &screenHolder;
        m_Context = &sceneContext;
        m_ScreenLoader = &screenLoader;
        m_Initialized = false;
    }

    // The flag falls before the signal, so a woken waiter finds the operation ended when it tests
    // its loop condition again.
    void ScreenItemBase::EndShowOperation()
    {
        m_ShowOperationState = false;
        Changed();
    }

    // Leaves m_ShowOperationState as it is: waiters rethrow the stored exception only from inside
    // their loop, that is, while the operation still counts as running.
    void ScreenItemBase::ReportException(std::exception_ptr exception)
    {
        m_OperationException = std::move(exception);
        Changed();
    }

    void ScreenItemBase::Changed()
    {
        // m_Change is emptied before the result is set. A waiter that resumes at once and waits
        // again then creates a new source, rather than awaiting one that has already completed.
        // With nobody waiting this does nothing.
        if (auto change = std::exchange(m_Change, std::nullopt))
            change->TrySetResult();
    }

    // Drops the exception of the previous operation first; otherwise a wait on the new one would
    // rethrow the old failure.
    void ScreenItemBase::BeginOperation(bool addOnTop)
    {
        m_OperationException = nullptr;
        m_AddOnTop = addOnTop;
        m_ShowOperationState = true;
    }

    IScreenView* ScreenItemBase::GetScreen() const
    {
        return m_Screen.Get();
    }

    bool ScreenItemBase::IsTransparent() const
    {
        return RequireScreen().IsTransparent();
    }

    bool ScreenItemBase::OnCanHideScreen(bool isTopScreen)
    {
        return RequireScreen().OnCanHideScreen(isTopScreen);
    }

    IScreenLoader& ScreenItemBase::Loader() const
    {
        if (m_ScreenLoader == nullptr)
            throw std::logic_error("The screen item of " + Engine::Reflect::TypeNames::Full(m_ScreenType) +
                                   " has no screen loader.");
        return *m_ScreenLoader;
    }

    // For callers that cannot go on without the instance. The reference reads as null both before
    // a load and after the object was destroyed; paths that must survive a destroyed screen, such
    // as HideInternal, read m_Screen themselves.
    Screen& ScreenItemBase::RequireScreen() const
    {
        Screen* screen = m_Screen.Get();
        if (screen == nullptr)
            throw std::logic_error("The screen " + Engine::Reflect::TypeNames::Full(m_ScreenType) +
                                   " is not loaded, or it was destroyed.");
        return *screen;
    }

    // Answers None without a context, so the Sync and Async branches of the callers can
    // dereference m_Context without a check of their own.
    IScreenContext::Kind ScreenItemBase::KindOf(Engine::Object& target) const
    {
        return m_Context != nullptr ? m_Context->KindOf(target) : IScreenContext::Kind::None;
    }

    // Returns a copy because the hooks called during a walk may register or unregister widgets,
    // which would invalidate iterators into m_Widgets. A widget added meanwhile is not visited,
    // and one destroyed meanwhile reads as null, hence the Get() test in the loops.
    ScreenItemBase::WidgetList ScreenItemBase::WidgetsToWalk() const
    {
        return m_Widgets ? *m_Widgets : WidgetList{};
    }

    // Skips destroyed widgets, so the result can be shorter than the list. The raw pointers are
    // good only as long as the widgets live.
    std::vector<ScreenWidget*> ScreenItemBase::Widgets() const
    {
        std::vector<ScreenWidget*> widgets;
        if (m_Widgets)
            for (const auto& widget : *m_Widgets)
                if (ScreenWidget* live = widget.Get())
                    widgets.push_back(live);
        return widgets;
    }

    // --- loading ---

    Engine::Task<> ScreenItemBase::Initialize()
    {
        return RunInitialize(Self());
    }

    // Loads the instance, initialises the screen, then its widgets, and calls the screen's OnStart
    // last, when the widgets are ready. Once it has succeeded, further calls return at once.
    Engine::Task<> ScreenItemBase::RunInitialize(std::shared_ptr<ScreenItemBase> self)
    {
        if (self->m_Initialized)
            co_return;
        Screen* loaded = co_await self->LoadInstance(self->m_ScreenHolder->GetTransform());
        if (loaded == nullptr)
            throw std::logic_error("The screen " + Engine::Reflect::TypeNames::Full(self->m_ScreenType) +
                                   " could not be loaded.");
        // Stored before the try block, because AbandonInstance finds the instance to destroy
        // through m_Screen.
        self->m_Screen = loaded;
        // Turns true only after the context has finished with the screen, so that a screen whose
        // own initialisation threw is not de-initialised.
        bool screenInitialized = false;
        try
        {
            self->m_Visible = false;
            self->m_TopScreen = false;
            loaded->SetScreenProviders(self->m_ScreenHolder, self.get());
            // Widgets registered during the load are not set up one by one; RunShowAsync sets them
            // all up together and then turns the flag on.
            self->m_AutoSetupNewWidgets = false;
            IScreenBackground* background = loaded->GetComponent<IScreenBackground>();
            self->m_ScreenBackground = background;
            self->m_HasBackgroundRenderer = background != nullptr;
            if (background != nullptr)
                background->Init();
            std::vector<ScreenWidget*> widgets = loaded->GetComponentsInChildren<ScreenWidget>(true);
            switch (self->KindOf(*loaded))
            {
            case IScreenContext::Kind::Sync:
                self->m_Context->Initialize(*loaded);
                screenInitialized = true;
                break;
            case IScreenContext::Kind::Async:
                co_await self->m_Context->InitializeAsync(*loaded);
                screenInitialized = true;
                break;
            case IScreenContext::Kind::None:
                break;
            }
            co_await RegisterWidgets(self, std::move(widgets));
            if (auto* starteable = dynamic_cast<Korvel::Framework::Core::IStarteable*>(loaded))
                starteable->OnStart();
            // Set as the last step, so a load that failed anywhere above is tried again by the
            // next Initialize.
            self->m_Initialized = true;
        }
        catch (...)
        {
            self->AbandonInstance(screenInitialized);
            throw;
        }
    }

    // Undoes a failed load in reverse: the widgets still listed, then the screen if it got that
    // far, then the object itself. With widgets W1 and Bad where Bad throws, Bad has already left
    // the list, so W1 and the screen are de-initialised and Bad is not.
    void ScreenItemBase::AbandonInstance(bool screenInitialized)
    {
        // A half-initialised instance could still listen to messages; the next show loads anew.
        for (const auto& widget : WidgetsToWalk())
            if (ScreenWidget* live = widget.Get(); live != nullptr && m_Context != nullptr)
                m_Context->DeInitialize(*live);
        if (m_Widgets)
            m_Widgets->clear();
        Screen* screen = m_Screen.Get();
        if (screen != nullptr && screenInitialized && m_Context != nullptr)
            m_Context->DeInitialize(*screen);
        if (screen != nullptr)
            Engine::Destroy(screen->Owner());
        m_Screen.Reset();
        m_ScreenBackground.Reset();
        m_HasBackgroundRenderer = false;
    }

    // Starts from an empty list, so widgets of an earlier instance are not carried over. A
    // widget's failure comes out of the await and reaches the catch block of RunInitialize.
    Engine::Task<> ScreenItemBase::RegisterWidgets(std::shared_ptr<ScreenItemBase> self,
                                                   std::vector<ScreenWidget*> widgets)
    {
        if (self->m_Widgets)
            self->m_Widgets->clear();
        else
            self->m_Widgets.emplace().reserve(widgets.size());
        std::vector<Engine::Task<>> registrations;
        registrations.reserve(widgets.size());
        for (ScreenWidget* widget : widgets)
            registrations.push_back(RegisterWidgetAsync(self, widget, false));
        co_await Engine::WhenAll(std::move(registrations));
    }

    // Lists the widget, initialises it through the context, starts it and, if the screen has
    // already been set up, sets it up too. A null widget is logged and skipped. bySyncCall changes
    // nothing but the error logged for an asynchronous widget.
    Engine::Task<> ScreenItemBase::RegisterWidgetAsync(std::shared_ptr<ScreenItemBase> self, ScreenWidget* widget,
                                                       bool bySyncCall)
    {
        if (!self->m_Widgets)
            self->m_Widgets.emplace();
        if (widget == nullptr)
        {
            LoggingConfiguration::GetLogger<ScreenItemBase>().Error(NullWidget);
            co_return;
        }
        // Listed before the initialisation, so the order of the list is the order of registration
        // even when an asynchronous widget finishes late.
        self->m_Widgets->emplace_back(widget);
        widget->SetWidgetProvider(self.get());
        try
        {
            switch (self->KindOf(*widget))
            {
            case IScreenContext::Kind::Sync:
                self->m_Context->Initialize(*widget);
                break;
            case IScreenContext::Kind::Async:
                // A synchronous caller gets control back without waiting and may use the widget
                // too early. That is logged, and the initialisation still goes ahead.
                if (bySyncCall)
                    LoggingConfiguration::GetLogger<ScreenItemBase>().Error(AsyncInitBySyncCall);
                co_await self->m_Context->InitializeAsync(*widget);
                break;
            case IScreenContext::Kind::None:
                break;
            }
        }
        catch (...)
        {
            // Only initialised widgets stay listed, so that a failed load undoes exactly those.
            if (self->m_Widgets)
                std::erase(*self->m_Widgets, Engine::ObjectRef<ScreenWidget>(widget));
            throw;
        }
        if (auto* starteable = dynamic_cast<Korvel::Framework::Core::IStarteable*>(widget))
            starteable->OnStart();
        // After RunShowAsync has copied the list for its setup pass, a newcomer would be missed,
        // so it is set up here.
        if (self->m_AutoSetupNewWidgets)
            co_await widget->SetupBeforeShow();
    }

    // Nobody awaits the task, so the caller learns neither when the widget is ready nor whether
    // its initialisation failed.
    void ScreenItemBase::RegisterWidget(ScreenWidget* widget)
    {
        RegisterWidgetAsync(Self(), widget, true).Forget();
    }

    // The context de-initialises the widget even if it was not in the list. Before the first
    // registration there is no list, and the call returns without doing anything, whatever it was
    // given.
    void ScreenItemBase::UnregisterWidget(ScreenWidget* widget)
    {
        if (!m_Widgets)
            return;
        if (widget == nullptr)
        {
            LoggingConfiguration::GetLogger<ScreenItemBase>().Error(NullWidget);
            return;
        }
        auto found = std::find(m_Widgets->begin(), m_Widgets->end(), widget);
        if (found != m_Widgets->end())
            m_Widgets->erase(found);
        if (m_Context != nullptr)
            m_Context->DeInitialize(*widget);
    }

    // Registers the copy first and then, on request, the widgets inside it. The search below the
    // copy can return the copy itself, which is left out so that it is not registered twice.
    ScreenWidget* ScreenItemBase::InstantiateScreenWidget(const ScreenWidget* original, Engine::Transform* parent,
                                                          bool worldPositionStays, bool registerChildWidgets)
    {
        if (original == nullptr)
            throw std::invalid_argument("Value cannot be null. (Parameter 'original')");
        ScreenWidget* copy =
            Engine::Instantiate(original, parent != nullptr ? parent->Owner() : nullptr, worldPositionStays);
        RegisterWidget(copy);
        if (registerChildWidgets && copy != nullptr)
            for (ScreenWidget* inner : copy->GetComponentsInChildren<ScreenWidget>(true))
                if (inner != copy)
                    RegisterWidget(inner);
        return copy;
    }

    // Gathers the inner widgets before the first hook runs, then hides, cleans up and unregisters
    // each one. The object is destroyed only afterwards, so the hooks still work on live widgets.
    void ScreenItemBase::DestroyScreenWidget(ScreenWidget* widget)
    {
        if (widget == nullptr)
            return;
        std::vector<ScreenWidget*> widgets{widget};
        for (ScreenWidget* inner : widget->GetComponentsInChildren<ScreenWidget>(true))
            if (inner != widget)
                widgets.push_back(inner);
        for (ScreenWidget* each : widgets)
        {
            each->Hide(false, false);
            each->CleanUp();
            UnregisterWidget(each);
        }
        Engine::Destroy(widget->Owner());
    }

    // Asks the holder to close the screen by its type and drops the returned operation, so the
    // caller does not wait for the close. Without a holder nothing happens.
    void ScreenItemBase::CloseParentScreen()
    {
        if (m_ScreenHolder != nullptr)
            (void)m_ScreenHolder->Close(m_ScreenType);
    }

    // --- showing and hiding ---

    Engine::Task<> ScreenItemBase::ShowAsync()
    {
        return RunShowAsync(Self());
    }

    // Draws the background, sets up the screen and then its widgets, and only then makes anything
    // visible. The fade comes last, as it needs the active object. A screen that goes in below the
    // top gets neither the background call nor the fade.
    Engine::Task<> ScreenItemBase::RunShowAsync(std::shared_ptr<ScreenItemBase> self)
    {
        if (IScreenBackground* background = self->m_ScreenBackground.Get(); background != nullptr && self->m_AddOnTop)
            co_await background->RenderBackground(self->m_ScreenType);
        self->m_IsScreenOnStack = true;
        co_await self->RequireScreen().SetupBeforeShow(self->ScreenData.get());
        // The data is released once the screen's own setup has finished with it, before the
        // widgets of the pass below are set up.
        if (self->ScreenData != nullptr)
            self->ScreenData->CleanUp();
        // Switched on just before the list is copied: widgets registered earlier are in the copy,
        // and later ones set themselves up in RegisterWidgetAsync.
        self->m_AutoSetupNewWidgets = true;
        std::vector<Engine::Task<>> setups;
        for (const auto& widget : self->WidgetsToWalk())
            if (ScreenWidget* live = widget.Get())
                setups.push_back(live->SetupBeforeShow());
        co_await Engine::WhenAll(std::move(setups));
        // Position 0 is the top of the stack and 1 the place directly below it.
        self->ShowInternal(self->m_AddOnTop, self->m_AddOnTop ? 0 : 1);
        if (self->m_AddOnTop)
            co_await self->RequireScreen().FadeIn();
    }

    // Shows the screen without setup or fade, and draws the background whether or not the screen
    // will be on top.
    void ScreenItemBase::ShowInstant(bool willBeOnTop, int stackPositionFromTop)
    {
        if (IScreenBackground* background = m_ScreenBackground.Get())
            background->RenderBackgroundInstant(m_ScreenType);
        m_IsScreenOnStack = true;
        ShowInternal(willBeOnTop, stackPositionFromTop);
    }

    // Places the object among its siblings, runs the show hooks if the screen was hidden, and
    // reports the stack change in either case. For a visible screen only the place, the top flag
    // and that report change.
    void ScreenItemBase::ShowInternal(bool willBeOnTop, int stackPositionFromTop)
    {
        Screen& screen = RequireScreen();
        Engine::SceneObject* object = screen.Owner();
        if (stackPositionFromTop == 0)
        {
            object->SetAsLastSibling();
        }
        else if (Engine::SceneObject* parent = object->Parent())
        {
            // Positions count down from the last sibling. With 5 children and position 1 the index
            // is 5 - 1 - 1 = 3, just below the top one at index 4.
            object->SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1 - stackPositionFromTop);
        }
        if (!m_Visible)
        {
            // Activated before the hooks, so that Show runs on an active object.
            object->SetActive(true);
            m_Visible = true;
            screen.Show(willBeOnTop);
            for (const auto& widget : WidgetsToWalk())
                if (ScreenWidget* live = widget.Get())
                    live->Show(willBeOnTop);
        }
        m_TopScreen = willBeOnTop;
        // On top the hook receives 0, whatever position was passed in.
        screen.StackChange(true, willBeOnTop ? 0 : stackPositionFromTop);
    }

    // Announces a coming hide, and only for a visible screen. The second argument tells the hook
    // whether the screen was on top, which is position 0.
    void ScreenItemBase::BeforeHide(bool stayOnStack, int stackPositionFromTop)
    {
        if (!m_Visible)
            return;
        if (Screen* screen = m_Screen.Get())
            screen->BeforeHide(stayOnStack, stackPositionFromTop == 0);
    }

    Engine::Task<> ScreenItemBase::HideAsync(int stackPositionFromTop)
    {
        return RunHideAsync(Self(), stackPositionFromTop);
    }

    // Fades out while the object is still active, since HideInternal deactivates it. The stack
    // flag falls before Changed, so callers in WaitForHideAsync see the screen gone.
    Engine::Task<> ScreenItemBase::RunHideAsync(std::shared_ptr<ScreenItemBase> self, int stackPositionFromTop)
    {
        // Logged only; the hide below still runs to its end.
        if (!self->m_Visible || !self->m_TopScreen)
            LoggingConfiguration::GetLogger<ScreenItemBase>().Error(HiddenAsyncWhileNotVisible);
        if (Screen* screen = self->m_Screen.Get())
            co_await screen->FadeOut();
        self->HideInternal(false, stackPositionFromTop);
        self->CleanUpShown();
        self->m_IsScreenOnStack = false;
        self->Changed();
    }

    // With stayOnStack the screen is merely covered: it keeps its contents and no waiter is woken,
    // because WaitForHideAsync waits for the screen to leave the stack. Otherwise it is also
    // cleaned up and the waiters are woken.
    void ScreenItemBase::HideInstant(bool stayOnStack, int stackPositionFromTop)
    {
        if (!m_Initialized)
            throw std::logic_error(NotInitialized);
        HideInternal(stayOnStack, stackPositionFromTop);
        if (!stayOnStack)
            CleanUpShown();
        m_IsScreenOnStack = stayOnStack;
        if (!stayOnStack)
            Changed();
    }

    void ScreenItemBase::HideInternal(bool isOnStack, int stackPositionFromTop)
    {
        Screen* screen = m_Screen.Get();
        // The instance was destroyed from elsewhere: no hook can run, but the flags must still say
        // hidden.
        if (screen == nullptr)
        {
            m_TopScreen = false;
            m_Visible = false;
            return;
        }
        Engine::SceneObject* object = screen->Owner();
        // A screen leaving the stack moves to the front of the siblings, so it does not sit among
        // those whose places ShowInternal counts from the end.
        if (!isOnStack)
            object->SetAsFirstSibling();
        m_TopScreen = false;
        // Reported even for a screen that is already hidden: one that was covered gets a stack
        // change here but no second Hide.
        screen->StackChange(false, stackPositionFromTop);
        if (m_Visible)
        {
            // Widgets hide before their screen, the reverse of the show, and the object is
            // deactivated after all of these hooks.
            for (const auto& widget : WidgetsToWalk())
                if (ScreenWidget* live = widget.Get())
                    live->Hide(isOnStack, stackPositionFromTop == 0);
            screen->Hide(isOnStack, stackPositionFromTop == 0);
            m_Visible = false;
            object->SetActive(false);
        }
    }

    // Releases what a show prepared: widgets first, then the screen, then the background drawn for
    // this screen type. Destroyed parts are skipped.
    void ScreenItemBase::CleanUpShown()
    {
        for (const auto& widget : WidgetsToWalk())
            if (ScreenWidget* live = widget.Get())
                live->CleanUp();
        if (Screen* screen = m_Screen.Get())
            screen->CleanUp();
        if (IScreenBackground* background = m_ScreenBackground.Get())
            background->CleanUp(m_ScreenType);
    }

    // Runs only for a screen that is both on the stack and visible, so a covered one gets no
    // updates. The screen comes first, and a widget it registers during its update already takes
    // part in this pass.
    void ScreenItemBase::OnUpdate(float time)
    {
        if (!m_IsScreenOnStack || !m_Visible)
            return;
        Screen* screen = m_Screen.Get();
        if (screen == nullptr)
            return;
        screen->ScreenUpdate(time, m_TopScreen);
        if (!m_Widgets || m_Widgets->empty())
            return;
        // Over the widgets listed when the pass began; a hook may change the list.
        m_UpdatePass.assign(m_Widgets->begin(), m_Widgets->end());
        for (const auto& widget : m_UpdatePass)
            if (ScreenWidget* live = widget.Get())
                live->UpdateInternal(time, m_TopScreen);
        m_UpdatePass.clear();
    }

    // Ends the item's tie to the context: widgets first, then the screen. The instance is not
    // destroyed and m_Initialized stays set. Calling it on an item that never loaded throws, with
    // the type name in the message.
    void ScreenItemBase::DeInitialize()
    {
        if (!m_Initialized)
            throw std::logic_error(std::string(NotInitialized) + " " + Engine::Reflect::TypeNames::Full(m_ScreenType));
        if (IScreenBackground* background = m_ScreenBackground.Get())
            background->CleanUp(m_ScreenType);
        for (const auto& widget : WidgetsToWalk())
            if (ScreenWidget* live = widget.Get(); live != nullptr && m_Context != nullptr)
                m_Context->DeInitialize(*live);
        if (m_Widgets)
            m_Widgets->clear();
        if (Screen* screen = m_Screen.Get(); screen != nullptr && m_Context != nullptr)
            m_Context->DeInitialize(*screen);
        // From here KindOf answers None and UnregisterWidget no longer calls the context, until
        // SetDependencies supplies one.
        m_Context = nullptr;
    }

    // --- waiting ---

    Engine::Task<Screen*> ScreenItemBase::WaitForShowScreen()
    {
        return WaitForShowAsync(Self());
    }

    Engine::Task<Screen*> ScreenItemBase::WaitForHideScreen()
    {
        return WaitForHideAsync(Self());
    }

    // Sleeps until the next Changed without owning the item, so a waiter alone does not keep it
    // alive. The caller moves its pointer in and gets it back as the result.
    Engine::Task<std::shared_ptr<ScreenItemBase>> ScreenItemBase::AfterNextChange(std::shared_ptr<ScreenItemBase> self,
                                                                                  int64_t began)
    {
        // Waiters that arrive before the same change share one source and wake together.
        if (!self->m_Change)
            self->m_Change.emplace();
        // A task held locally, because Changed takes m_Change out of the item before completing
        // it.
        const Engine::Task<> change = self->m_Change->GetTask();
        const std::weak_ptr<ScreenItemBase> item = self;
        self.reset();
        co_await change;
        // The change came from the item itself, so it is still there.
        self = item.lock();
        // Holds the waiter back until an update after the frame in which the wait began, even if
        // the change came within that frame.
        co_await Engine::NextUpdateAfter(began);
        co_return self;
    }

    // Returns at once when no operation is running. The result is null if the screen is not there,
    // for instance after a failed load.
    Engine::Task<Screen*> ScreenItemBase::WaitForShowAsync(std::shared_ptr<ScreenItemBase> self)
    {
        const int64_t began = Engine::Time::FrameCount();
        while (self->m_ShowOperationState)
        {
            if (self->m_OperationException)
                std::rethrow_exception(self->m_OperationException);
            self = co_await AfterNextChange(std::move(self), began);
        }
        co_return self->m_Screen.Get();
    }

    Engine::Task<Screen*> ScreenItemBase::WaitForHideAsync(std::shared_ptr<ScreenItemBase> self)
    {
        const int64_t began = Engine::Time::FrameCount();
        // Also waits while the screen is on the stack, so a screen hidden only because another
        // covers it does not end the wait.
        while (self->m_ShowOperationState || self->m_IsScreenOnStack)
        {
            if (self->m_OperationException)
                std::rethrow_exception(self->m_OperationException);
            self = co_await AfterNextChange(std::move(self), began);
        }
        co_return self->m_Screen.Get();
    }
} // namespace Korvel::Framework::Screens::Core
