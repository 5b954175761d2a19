/*
 * Runs a stack of screens whose last element is the top one. Shows and closes go into one queue,
 * and a single coroutine works them off in order while the input blocker is up. A show initializes
 * its item, puts it on the stack and then makes it visible; a close takes the item off first and
 * hides it afterwards. After either, the screens below the top are shown or hidden according to
 * the transparency of those above them. InitializeStack has to run before items can be added.
 */
#include "framework/Screens/ScreenHolder.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/DescribeException.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/Core/IScreenLoadingOverlay.h"
#include "framework/Screens/Core/IScreenTransparency.h"
#include "framework/Screens/IScreen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Screens
{
    namespace
    {
        // Room reserved up front; the vectors still grow beyond it.
        constexpr size_t StackCapacity = 64;
        constexpr size_t ReceiverCapacity = 16;

        void KeepUnderTheClosingScreen(Core::IScreenItem& newTop)
        {
            // The screens shown again below the new top were placed counting from the top of the
            // stack, while the closing screen is still the last child until it has faded: the one
            // right below the new top took the new top's place above it, and would be hit first.
            auto* screen = dynamic_cast<Engine::Component*>(newTop.GetScreen());
            Engine::SceneObject* object = screen != nullptr ? screen->Owner() : nullptr;
            if (object == nullptr || object->Parent() == nullptr)
                return;
            // The slot just below the last child: with 5 children the last one is at index 4, so
            // the new top goes to 3.
            object->SetSiblingIndex(static_cast<int>(object->Parent()->ChildCount()) - 2);
        }
    } // namespace

    ScreenHolderBase::ScreenHolderBase()
    {
        m_ScreenStack->reserve(StackCapacity);
        m_TransparencyReceivers->reserve(ReceiverCapacity);
        *m_TransparentStack = true;
    }

    // Of this class's own members only the two root transforms are taken over. The stack, the
    // queue and the items are not, so a copy needs its own InitializeStack.
    ScreenHolderBase::ScreenHolderBase(const ScreenHolderBase& other)
        : Engine::Component(other), IScreenHolder(other), Korvel::Framework::Core::IApplicationState(other),
          m_ScreenRootTransform(other.m_ScreenRootTransform),
          m_InputBlockerRootTransform(other.m_InputBlockerRootTransform)
    {
        m_ScreenStack->reserve(StackCapacity);
        m_TransparencyReceivers->reserve(ReceiverCapacity);
        *m_TransparentStack = true;
    }

    // --- set-up and tear-down ---

    void ScreenHolderBase::InitializeStack(std::unique_ptr<Core::IScreenContext> context,
                                           Core::IScreenLoader& screenLoader, Core::IInputBlocker& inputBlocker,
                                           Core::IScreenExceptionsHandler& exceptionsHandler)
    {
        *m_Context = std::move(context);
        *m_ScreenLoader = &screenLoader;
        *m_InputBlocker = &inputBlocker;
        *m_ExceptionsHandler = &exceptionsHandler;
        // The blocker is placed under its root and starts switched off; ProcessOperations raises
        // it when there is work.
        inputBlocker.SetParent(m_InputBlockerRootTransform.Get());
        inputBlocker.SetBlocker(false);
        *m_LoadingShown = false;
        *m_TransparentStack = true;
        *m_ProcessIsRunning = false;
        *m_BackActionEnabled = true;
        *m_Locator = std::make_unique<Core::ScreenLocator>(true);
        *m_ScreenLocator = m_Locator->get();
    }

    void ScreenHolderBase::DeInitialize()
    {
        // Without a locator InitializeStack never ran, and there is nothing to take down.
        if (*m_Locator == nullptr)
            return;
        // A copy, so that a hook that changes the stack cannot upset the loop, which goes from the
        // top (position 0) to the bottom.
        const std::vector<ItemPointer> stacked = *m_ScreenStack;
        const int count = static_cast<int>(stacked.size());
        for (int position = 0; position < count; ++position)
        {
            Core::IScreenItem& item = *stacked[static_cast<size_t>(count - 1 - position)];
            item.BeforeHide(false, position);
            item.HideInstant(false, position);
        }
        // Covers the items of the locator and not just the stacked ones, since an item can be
        // registered without being on the stack.
        const auto items = (*m_Locator)->GetAll<Core::IScreenItem>(true);
        (*m_ScreenLocator)->OnDestroy();
        for (Core::IScreenItem* item : *items)
        {
            // One item that never finished loading must not keep the others listening.
            try
            {
                item->DeInitialize();
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<ScreenHolderBase>().Error("{}", error.what());
            }
        }
    }

    void ScreenHolderBase::SetLoadingOverlay(Core::IScreenLoadingOverlay* screenLoadingOverlay)
    {
        *m_Loading = screenLoadingOverlay;
        if (screenLoadingOverlay != nullptr)
            screenLoadingOverlay->Init();
    }

    // --- items ---

    std::shared_ptr<Core::IScreenItem> ScreenHolderBase::FindItem(const Engine::TypeInfo& itemType) const
    {
        if (*m_Locator == nullptr)
            return nullptr;
        // The locator yields a plain pointer. It is matched against m_Items, which holds the
        // shared ones, so that the caller gets a share in the ownership.
        Core::IScreenItem* filed = (*m_Locator)->FindItem(itemType);
        for (const auto& item : *m_Items)
            if (item.get() == filed)
                return item;
        return nullptr;
    }

    void ScreenHolderBase::AddItem(std::shared_ptr<Core::IScreenItem> item,
                                   Korvel::Framework::Core::DependencyDescriptor<Core::IScreenItem> descriptor)
    {
        if (*m_ScreenLocator == nullptr)
            throw std::logic_error("The screen holder is not initialized: screens cannot be shown yet.");
        // Wired up before it is registered, so that whoever finds the item through the locator
        // gets one that has its dependencies.
        item->SetDependencies(*this, **m_Context, **m_ScreenLoader);
        m_Items->push_back(item);
        (*m_ScreenLocator)->Register(std::move(descriptor));
    }

    // --- the queue ---

    void ScreenHolderBase::QueueShow(std::shared_ptr<Core::IScreenItem> item)
    {
        // The item is itself the queued operation; ProcessOperations recognizes a show by casting
        // to IScreenItem.
        Enqueue(std::move(item));
    }

    // Returns before anything is closed. The operation is how the caller learns of the end:
    // ProcessOperations marks it done or gives it the exception.
    std::shared_ptr<ICloseScreenOperation> ScreenHolderBase::Close(const Engine::TypeInfo& screenType)
    {
        auto operation = std::make_shared<Core::CloseScreenOperation>();
        operation->SetScreenType(screenType);
        Enqueue(operation);
        return operation;
    }

    // Closes the screens above the given type and leaves that screen itself on the stack. With
    // fast set, only the top one is hidden through HideAsync.
    std::shared_ptr<ICloseScreenOperation> ScreenHolderBase::CloseUntil(const Engine::TypeInfo& type, bool fast)
    {
        auto operation = std::make_shared<Core::CloseUntilScreenOperation>();
        operation->SetScreenType(type);
        operation->SetType(fast);
        Enqueue(operation);
        return operation;
    }

    void ScreenHolderBase::Enqueue(std::shared_ptr<IScreenOperation<>> operation)
    {
        m_ScreenOperations->push_back(std::move(operation));
        StartProcessing();
    }

    // Called for each queued operation. If the loop is already running, the new call returns at
    // once and the running loop picks the operation up.
    void ScreenHolderBase::StartProcessing()
    {
        ProcessOperations(DestroyToken()).Forget();
    }

    void ScreenHolderBase::StopProcessing()
    {
        if (Core::IInputBlocker* blocker = *m_InputBlocker)
            blocker->SetBlocker(false);
        *m_ProcessIsRunning = false;
    }

    Engine::Task<> ScreenHolderBase::ProcessOperations(Engine::CancellationToken token)
    {
        // The flag keeps a second loop from starting, which would let two transitions change the
        // stack at the same time.
        if (*m_ProcessIsRunning || token.IsCancellationRequested())
            co_return;
        *m_ProcessIsRunning = true;
        if (Core::IInputBlocker* blocker = *m_InputBlocker)
            blocker->SetBlocker(true);
        while (!m_ScreenOperations->empty())
        {
            if (token.IsCancellationRequested())
                co_return;
            // Moved out and popped before it runs, so that operations queued by hooks meanwhile
            // line up behind it and the local pointer keeps this one alive.
            std::shared_ptr<IScreenOperation<>> operation = std::move(m_ScreenOperations->front());
            m_ScreenOperations->pop_front();
            if (auto item = std::dynamic_pointer_cast<Core::IScreenItem>(operation))
            {
                // Kept rather than thrown on directly, so that EndShowOperation runs after a
                // failed show as well as after a good one.
                std::exception_ptr escaped;
                try
                {
                    co_await ProcessShowOperation(item);
                }
                catch (...)
                {
                    escaped = std::current_exception();
                }
                item->EndShowOperation();
                if (escaped)
                {
                    // The handler asked for it to go on; the stack is left usable.
                    if (!token.IsCancellationRequested())
                        StopProcessing();
                    // This ends the loop. Operations still queued are taken up when the next
                    // Enqueue starts a new one.
                    std::rethrow_exception(escaped);
                }
            }
            else if (auto close = std::dynamic_pointer_cast<Core::CloseScreenOperation>(operation))
            {
                // A failing hook must not wedge the queue: the close reports it and the rest goes on.
                std::exception_ptr failure;
                try
                {
                    // A close-until also passes the cast to CloseScreenOperation, so it has to be
                    // told apart here; treated as a plain close it would remove the named screen
                    // instead of those above it.
                    if (auto until = std::dynamic_pointer_cast<Core::CloseUntilScreenOperation>(close))
                        co_await ProcessCloseUntilOperation(*until->ScreenType, until->FastClose);
                    else
                        co_await ProcessCloseOperation(*close->ScreenType);
                }
                catch (...)
                {
                    failure = std::current_exception();
                }
                if (failure)
                {
                    LoggingConfiguration::GetLogger<ScreenHolderBase>().Error("Closing a screen failed: {}",
                                                                              Engine::DescribeException(failure));
                    close->ReportException(failure);
                }
                else
                {
                    // Also reached when the close had nothing to do, for example because the type
                    // is not on the stack or the screen declined, so done means handled and not
                    // necessarily closed.
                    close->SetDone();
                }
            }
        }
        if (!token.IsCancellationRequested())
            StopProcessing();
    }

    // --- showing ---

    Engine::Task<> ScreenHolderBase::ProcessShowOperation(ItemPointer item)
    {
        const bool addOnTop = item->AddOnTop();
        // The top and the item's old index are noted before anything changes; UndoFailedShow needs
        // both to restore the stack.
        const ItemPointer topBefore = m_ScreenStack->empty() ? nullptr : m_ScreenStack->back();
        const int indexBefore = IndexOf(*item);
        try
        {
            // False means there is nothing to do: the screen is already on top, or already on the
            // stack when asked for beneath the top.
            if (!ProcessBeforeShow(*item, addOnTop))
                co_return;
            // Refused before the top is told it is no longer on top, so a refusal changes nothing.
            if (addOnTop && IndexOf(*item) == 0)
                throw std::logic_error("You are showing first screen again!! this is not allowed!!!");
            if (addOnTop && !m_ScreenStack->empty())
                m_ScreenStack->back()->SetOnTop(false);
            // Initialized before it goes on the stack, so a failure in here leaves the order of
            // the stack as it was.
            co_await item->Initialize();
            AddScreenToStack(item, addOnTop);
            co_await item->ShowAsync();
            ProcessAfterShow(*item, addOnTop);
            if (addOnTop)
                ChangeTopScreenCallback(*item);
        }
        catch (...)
        {
            UndoFailedShow(item, addOnTop, topBefore, indexBefore);
            bool rethrow = false;
            // The handler decides through rethrow whether the exception goes on to
            // ProcessOperations; unless it sets the flag, the failure ends here.
            if (Core::IScreenExceptionsHandler* handler = *m_ExceptionsHandler)
                handler->HandleException(*item, std::current_exception(), "Show", rethrow);
            if (rethrow)
                throw;
        }
    }

    // Puts the stack back as it was before the show. If the item was never added or never moved,
    // the order is left alone; a moved item returns to its old index and a new one is taken off
    // and hidden. With A, B, C on the stack, a failed show of B leaves A, C, B with indexBefore 1,
    // and B goes back between A and C.
    void ScreenHolderBase::UndoFailedShow(const ItemPointer& item, bool addOnTop, const ItemPointer& topBefore,
                                          int indexBefore)
    {
        auto& stack = *m_ScreenStack;
        const int index = IndexOf(*item);
        if (index >= 0 && index != indexBefore)
        {
            stack.erase(stack.begin() + index);
            if (indexBefore >= 0)
            {
                stack.insert(stack.begin() + indexBefore, item);
            }
            else
            {
                // Half shown: it leaves as if closed, so that nothing waits for it on the stack.
                try
                {
                    // The position matches where AddScreenToStack put the item: 0 on top, 1 right
                    // beneath the top.
                    item->BeforeHide(false, addOnTop ? 0 : 1);
                    item->HideInstant(false, addOnTop ? 0 : 1);
                }
                catch (const std::exception& error)
                {
                    LoggingConfiguration::GetLogger<ScreenHolderBase>().Error("{}", error.what());
                }
            }
        }
        // The top was told it is no longer on top before the show failed; without this the
        // back key and everything else that waits for the top screen would stay dead.
        if (topBefore != nullptr && !stack.empty() && stack.back() == topBefore)
            topBefore->SetOnTop(true);
        // The overlay may still be up from ProcessBeforeShow, as the normal path that hides it was
        // not reached.
        HideLoading(false);
    }

    bool ScreenHolderBase::ProcessBeforeShow(Core::IScreenItem& item, bool addOnTop)
    {
        // A screen shown beneath the top must not be on the stack yet, and it loads without the
        // overlay.
        if (!addOnTop)
            return PositionOf(item.GetScreenType()) < 0;
        if (!m_ScreenStack->empty() && m_ScreenStack->back()->GetScreenType() == item.GetScreenType())
            return false;
        // Only an item that still has to be initialized brings up the overlay.
        if (!item.IsInitialized())
        {
            *m_LoadingShown = true;
            if (Core::IScreenLoadingOverlay* overlay = *m_Loading)
                overlay->Show(item.GetScreenType(), item);
        }
        return true;
    }

    // Puts an item on the stack, moving it if it is already there. With A, B, C, showing B on top
    // gives A, C, B, while a new D shown beneath the top gives A, B, D, C. The bottom screen
    // cannot be moved.
    void ScreenHolderBase::AddScreenToStack(const ItemPointer& item, bool addOnTop)
    {
        auto& stack = *m_ScreenStack;
        const int index = IndexOf(*item);
        if (index == 0)
            throw std::logic_error("You are showing first screen again!! this is not allowed!!!");
        // The old entry goes first, so that an item is on the stack only once; IndexOf and the
        // closing code rely on that.
        if (index > 0)
            stack.erase(stack.begin() + index);
        if (addOnTop)
        {
            stack.push_back(item);
            return;
        }
        // Also guards the insert below, since end() - 1 is not valid on an empty vector.
        if (stack.empty())
            throw std::logic_error("A screen cannot be shown beneath the top screen while no screen is shown.");
        stack.insert(stack.end() - 1, item);
    }

    void ScreenHolderBase::ProcessAfterShow(Core::IScreenItem& item, bool addOnTop)
    {
        HideLoading(item.HasOwnBackground());
        // For a screen added beneath the top it is the top's transparency that counts, and the
        // walk then shows or hides the new screen along with the others.
        SetScreenTransparency(addOnTop ? item.IsTransparent() : m_ScreenStack->back()->IsTransparent());
        ProcessTransparency(true, item);
    }

    // Walks from the screen below the top to the bottom and shows screens until an opaque one
    // covers the rest. If the top and the next screen are transparent and the third is opaque, the
    // second and third are shown and the fourth is hidden. Each screen below the top gets its
    // calls every time, whatever its state was.
    void ScreenHolderBase::SetScreenTransparency(bool topScreenIsTransparent)
    {
        // A copy, because the show and hide hooks run inside the loop and may reach back into the
        // holder.
        const std::vector<ItemPointer> stack = *m_ScreenStack;
        const int count = static_cast<int>(stack.size());
        for (int index = count - 2; index >= 0; --index)
        {
            const int position = count - 1 - index;
            Core::IScreenItem& item = *stack[static_cast<size_t>(index)];
            if (topScreenIsTransparent)
            {
                item.ShowInstant(false, position);
            }
            else
            {
                item.BeforeHide(true, position);
                item.HideInstant(true, position);
            }
            // Once false it stays false: everything under an opaque screen is hidden, even a
            // transparent one.
            topScreenIsTransparent = topScreenIsTransparent && item.IsTransparent();
        }
    }

    // Keeps m_TransparentStack true only while all stacked screens are transparent, and tells the
    // receivers just when it changes. An added screen can only turn it false and a removed one
    // only true, so a full check is needed only on removal. The closed item must already be off
    // the stack by then.
    void ScreenHolderBase::ProcessTransparency(bool addNewScreen, Core::IScreenItem& item)
    {
        const bool old = *m_TransparentStack;
        if (addNewScreen)
        {
            if (old && !item.IsTransparent())
                *m_TransparentStack = false;
        }
        else if (!old)
        {
            *m_TransparentStack = std::all_of(m_ScreenStack->begin(), m_ScreenStack->end(),
                                              [](const ItemPointer& stacked) { return stacked->IsTransparent(); });
        }
        if (*m_TransparentStack == old)
            return;
        // A copy, so that a receiver may register or unregister from within its callback; the last
        // registered is told first.
        const std::vector<Core::IScreenTransparency*> receivers = *m_TransparencyReceivers;
        for (auto receiver = receivers.rbegin(); receiver != receivers.rend(); ++receiver)
            (*receiver)->SetTransparency(*m_TransparentStack);
    }

    void ScreenHolderBase::ChangeTopScreenCallback(Core::IScreenItem& item)
    {
        const auto& stack = *m_ScreenStack;
        // The new top is already on the stack, so the screen it replaced is right below it; null
        // for the first screen.
        const Engine::TypeInfo* fromScreen = stack.size() >= 2 ? &stack[stack.size() - 2]->GetScreenType() : nullptr;
        try
        {
            OnTopScreenChanged(fromScreen, &item.GetScreenType());
        }
        catch (const std::exception& error)
        {
            // The show is complete by now. An exception let through here would reach the catch in
            // ProcessShowOperation and undo it.
            LoggingConfiguration::GetLogger<ScreenHolderBase>().Error("{}", error.what());
        }
    }

    // --- closing ---

    bool ScreenHolderBase::CloseLastScreenOrHideLoading()
    {
        // The last screen is not closed: with fewer than two on the stack OnCloseLastScreen is
        // called instead, whatever type was asked for, and true tells the caller to stop.
        if (m_ScreenStack->size() < 2)
        {
            OnCloseLastScreen();
            return true;
        }
        HideLoading(false);
        return false;
    }

    void ScreenHolderBase::HideLoading(bool screenHasOwnBackground)
    {
        // The flag makes repeated calls harmless and keeps the overlay from getting a hide without
        // a show.
        if (!*m_LoadingShown)
            return;
        if (Core::IScreenLoadingOverlay* overlay = *m_Loading)
            overlay->Hide(screenHasOwnBackground);
        *m_LoadingShown = false;
    }

    Engine::Task<> ScreenHolderBase::ProcessCloseOperation(const Engine::TypeInfo& type)
    {
        if (CloseLastScreenOrHideLoading())
            co_return;
        const int position = PositionOf(type);
        if (position < 0)
            co_return;
        // A copy of the shared pointer: AtPosition returns a reference into the stack, and the
        // entry is erased during the close.
        ItemPointer item = AtPosition(position);
        // The screen itself may decline to be closed; it is told whether it is the top one.
        if (!item->OnCanHideScreen(position == 0))
            co_return;
        co_await CloseScreenInternal(position, item);
    }

    Engine::Task<> ScreenHolderBase::ProcessCloseUntilOperation(const Engine::TypeInfo& type, bool fast)
    {
        if (CloseLastScreenOrHideLoading())
            co_return;
        const int position = PositionOf(type);
        if (position < 0)
            co_return;
        if (!fast)
        {
            // One after another from the top, each with its own HideAsync. The next screen moves
            // up to position 0 each time, so the named one is reached after as many closes as its
            // position.
            for (int closed = 0; closed < position; ++closed)
                co_await CloseScreenInternal(0, AtPosition(0));
            co_return;
        }
        // From the deepest screen up, so the positions of those still to close stay valid. With A,
        // B, C, D and A as the target, B goes at position 2, C at 1, and D last at 0, the only one
        // hidden through HideAsync.
        for (int at = position - 1; at >= 0; --at)
            co_await CloseScreenInternal(at, AtPosition(at));
    }

    // Removes one screen and brings the rest in line. The item leaves the stack first, because the
    // new top and the transparency are worked out from what remains. The screens underneath are
    // made ready before the closing one fades, so that they are already there behind it.
    Engine::Task<> ScreenHolderBase::CloseScreenInternal(int stackPositionFromTop, ItemPointer item)
    {
        auto& stack = *m_ScreenStack;
        stack.erase(stack.begin() + IndexOf(*item));
        item->BeforeHide(false, stackPositionFromTop);
        const ItemPointer screenWillBeOnTop = stack.empty() ? nullptr : stack.back();
        // On top by now, yet given position 1, as the closing screen still takes the front place
        // until it has faded.
        if (stackPositionFromTop == 0 && screenWillBeOnTop != nullptr)
            screenWillBeOnTop->ShowInstant(true, 1);
        if (screenWillBeOnTop != nullptr)
            SetScreenTransparency(screenWillBeOnTop->IsTransparent());
        // After SetScreenTransparency on purpose, since that call places the lower screens anew.
        if (stackPositionFromTop == 0 && screenWillBeOnTop != nullptr)
            KeepUnderTheClosingScreen(*screenWillBeOnTop);
        ProcessTransparency(false, *item);
        const Engine::TypeInfo* closed = &item->GetScreenType();
        const Engine::TypeInfo* top = screenWillBeOnTop != nullptr ? &screenWillBeOnTop->GetScreenType() : nullptr;
        // A screen below the top goes without a fade, and as the top stays the same only
        // OnScreenClosed is called.
        if (stackPositionFromTop > 0)
        {
            item->HideInstant(false, stackPositionFromTop);
            OnScreenClosed(closed, top);
            co_return;
        }
        co_await item->HideAsync(0);
        // Called only once the fade is over, although the stack changed before it.
        OnTopScreenChanged(closed, top);
        OnScreenClosed(closed, top);
    }

    void ScreenHolderBase::CloseLast()
    {
        // Ignored while operations are running, so a back press during a transition does not queue
        // another close.
        if (*m_ProcessIsRunning || m_ScreenStack->empty())
            return;
        (void)Close(m_ScreenStack->back()->GetScreenType());
    }

    // --- queries ---

    int ScreenHolderBase::PositionOf(const Engine::TypeInfo& type) const
    {
        // Positions count from the top and indexes from the bottom: with 3 screens, index 2 is
        // position 0 and index 0 is position 2. The result is -1 if no screen has the type.
        const auto& stack = *m_ScreenStack;
        const int count = static_cast<int>(stack.size());
        for (int position = 0; position < count; ++position)
            if (stack[static_cast<size_t>(count - 1 - position)]->GetScreenType() == type)
                return position;
        return -1;
    }

    // Compares by identity and not by type; the index counts from the bottom, and -1 means not on
    // the stack.
    int ScreenHolderBase::IndexOf(const Core::IScreenItem& item) const
    {
        const auto& stack = *m_ScreenStack;
        for (size_t index = 0; index < stack.size(); ++index)
            if (stack[index].get() == &item)
                return static_cast<int>(index);
        return -1;
    }

    // The position must lie between 0 and the stack size less one, as there is no check here. The
    // reference holds only until the stack changes.
    const ScreenHolderBase::ItemPointer& ScreenHolderBase::AtPosition(int stackPositionFromTop) const
    {
        const auto& stack = *m_ScreenStack;
        return stack[stack.size() - 1 - static_cast<size_t>(stackPositionFromTop)];
    }

    IScreenView* ScreenHolderBase::GetOnStack(const Engine::TypeInfo& screenType, bool onlyTopPosition) const
    {
        const int position = PositionOf(screenType);
        // Null stands both for a type that is not on the stack and for one that is not on top when
        // only the top counts.
        if (position < 0 || (onlyTopPosition && position != 0))
            return nullptr;
        return AtPosition(position)->GetScreen();
    }

    bool ScreenHolderBase::TryGetTopOnStack(IScreenView*& screen) const
    {
        if (m_ScreenStack->empty())
        {
            screen = nullptr;
            return false;
        }
        screen = m_ScreenStack->back()->GetScreen();
        return true;
    }

    // --- transparency receivers, pause, frame ---

    void ScreenHolderBase::RegisterTransparency(Core::IScreenTransparency* receiver)
    {
        if (receiver == nullptr)
            return;
        auto& receivers = *m_TransparencyReceivers;
        // A receiver is kept once even if registered twice, but each call tells it the current
        // state, so it need not wait for the next change.
        if (std::find(receivers.begin(), receivers.end(), receiver) == receivers.end())
            receivers.push_back(receiver);
        receiver->SetTransparency(*m_TransparentStack);
    }

    void ScreenHolderBase::UnregisterTransparency(Core::IScreenTransparency* receiver)
    {
        // The list holds plain pointers, so a receiver has to be taken out before it is destroyed.
        std::erase(*m_TransparencyReceivers, receiver);
    }

    void ScreenHolderBase::ApplicationPause(bool pause)
    {
        // A resume without a pause before it changes nothing.
        if (!pause && !*m_WasPaused)
        {
            *m_WasPaused = false;
            return;
        }
        const bool hiding = pause && !*m_WasPaused;
        const std::vector<ItemPointer> stack = *m_ScreenStack;
        for (auto item = stack.rbegin(); item != stack.rend(); ++item)
        {
            const bool isOnTop = item == stack.rbegin();
            if (IScreenView* screen = (*item)->GetScreen())
            {
                // The screen is hidden as one that stays on the stack; the stack itself is not
                // touched.
                if (hiding)
                    screen->Hide(true, isOnTop);
                else
                    screen->Show(isOnTop);
            }
            // Nothing beneath the first opaque screen is visible, so the walk from the top ends
            // there.
            if (!(*item)->IsTransparent())
            {
                *m_WasPaused = hiding ? true : pause;
                break;
            }
        }
    }

    void ScreenHolderBase::Update()
    {
        // Noted before the screens are updated, so that what they do in this frame can be told
        // apart below; the pointers are only compared.
        const Core::IScreenItem* topBefore = m_ScreenStack->empty() ? nullptr : m_ScreenStack->back().get();
        const bool queuedBefore = !m_ScreenOperations->empty();
        if (Core::IScreenLocator* locator = *m_ScreenLocator)
            locator->OnUpdate(Engine::Time::DeltaTime());
        // A screen that answered the key itself this frame (the hub asks whether to leave) has
        // changed the stack already: the same press must not close what it just opened.
        const Core::IScreenItem* topAfter = m_ScreenStack->empty() ? nullptr : m_ScreenStack->back().get();
        // A request queued during the update counts only if the queue was empty before, as
        // otherwise a filled queue says nothing about this frame.
        const bool answered = topAfter != topBefore || (!queuedBefore && !m_ScreenOperations->empty());
        if (*m_BackActionEnabled && !answered && Engine::Input::GetKeyDown(Engine::Input::Key::Escape))
            CloseLast();
    }
} // namespace Korvel::Framework::Screens
