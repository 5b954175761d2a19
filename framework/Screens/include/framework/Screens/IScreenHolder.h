#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Screens/IScreenOperation.h"
#include "framework/Screens/ScreenData.h"
#include "framework/Screens/ScreenId.h"

#include <memory>
#include <type_traits>

namespace Engine::UI
{
    class LayoutRect;
}

namespace Korvel::Framework::Screens
{
    class IScreenView;

    namespace Core
    {
        class IScreenItem;
        class IScreenTransparency;
        template <typename TScreen> class ScreenItem;
    } // namespace Core

    // The screen stack as every caller sees it. Shows and closes are queued and run one at a
    // time; each call returns at once with its operation.
    class IScreenHolder
    {
    public:
        virtual ~IScreenHolder() = default;

        // The root under which screen instances are created.
        virtual Engine::UI::LayoutRect* GetTransform() const = 0;

        // The loaded TScreen when it is the top screen (onlyTopPosition) or anywhere on the
        // stack; null otherwise.
        template <typename TScreen> TScreen* GetOnStack(bool onlyTopPosition) const
        {
            return dynamic_cast<TScreen*>(GetOnStack(Engine::TypeInfo::Of<TScreen>(), onlyTopPosition));
        }
        virtual IScreenView* GetOnStack(const Engine::TypeInfo& screenType, bool onlyTopPosition) const = 0;

        // False (and null) when the stack is empty, else true and the top screen.
        virtual bool TryGetTopOnStack(IScreenView*& screen) const = 0;

        // Queues a show of TScreen: on top, or directly under the current top screen.
        template <typename TScreen>
        std::shared_ptr<IScreenOperation<TScreen>> Show(const ScreenId<TScreen>& id, bool addOnTop = true);
        template <typename TScreen, typename TData1>
        std::shared_ptr<IScreenOperation<TScreen>> Show(const ScreenId<TScreen, TData1>& id,
                                                        std::type_identity_t<TData1> data1, bool addOnTop = true);

        // Queues the close of that screen class.
        virtual std::shared_ptr<ICloseScreenOperation> Close(const Engine::TypeInfo& screenType) = 0;
        template <typename TScreen, typename... TData>
        std::shared_ptr<ICloseScreenOperation> Close(const ScreenId<TScreen, TData...>& id)
        {
            (void)id;
            return Close(Engine::TypeInfo::Of<TScreen>());
        }

        // Queues closing every screen above that screen class, which stays: fast closes them from
        // the lowest upward, each but the top one instantly; otherwise the top screen is closed,
        // animated, one after the other.
        virtual std::shared_ptr<ICloseScreenOperation> CloseUntil(const Engine::TypeInfo& type, bool fast = true) = 0;
        template <typename TScreen, typename... TData>
        std::shared_ptr<ICloseScreenOperation> CloseUntil(const ScreenId<TScreen, TData...>& id, bool fast = true)
        {
            (void)id;
            return CloseUntil(Engine::TypeInfo::Of<TScreen>(), fast);
        }

        // Switches the back key on or off.
        virtual void SetBackAction(bool enabled) = 0;
        // Whether the back key is on.
        virtual bool BackActionEnabled() const = 0;
        virtual void RegisterTransparency(Core::IScreenTransparency* receiver) = 0;
        virtual void UnregisterTransparency(Core::IScreenTransparency* receiver) = 0;

    protected:
        // For the templates above. FindItem: the item filed under that item class, or null.
        // AddItem: sets the new item's dependencies and registers it (std::logic_error before
        // the stack is initialised). QueueShow: enqueues the item and starts processing.
        virtual std::shared_ptr<Core::IScreenItem> FindItem(const Engine::TypeInfo& itemType) const = 0;
        virtual void AddItem(std::shared_ptr<Core::IScreenItem> item,
                             Korvel::Framework::Core::DependencyDescriptor<Core::IScreenItem> descriptor) = 0;
        virtual void QueueShow(std::shared_ptr<Core::IScreenItem> item) = 0;

    private:
        template <typename TScreen> std::shared_ptr<Core::ScreenItem<TScreen>> ItemOf();
    };
} // namespace Korvel::Framework::Screens

#include "framework/Screens/Core/ScreenItem.h"

namespace Korvel::Framework::Screens
{
    template <typename TScreen> std::shared_ptr<Core::ScreenItem<TScreen>> IScreenHolder::ItemOf()
    {
        using Item = Core::ScreenItem<TScreen>;
        if (auto found = std::dynamic_pointer_cast<Item>(FindItem(Engine::TypeInfo::Of<Item>())))
            return found;
        auto item = std::make_shared<Item>();
        AddItem(item, Korvel::Framework::Core::DependencyDescriptor<Core::IScreenItem>(item.get()));
        return item;
    }

    template <typename TScreen>
    std::shared_ptr<IScreenOperation<TScreen>> IScreenHolder::Show(const ScreenId<TScreen>& id, bool addOnTop)
    {
        (void)id;
        auto item = ItemOf<TScreen>();
        item->BeginOperation(addOnTop);
        QueueShow(item);
        return item;
    }

    template <typename TScreen, typename TData1>
    std::shared_ptr<IScreenOperation<TScreen>> IScreenHolder::Show(const ScreenId<TScreen, TData1>& id,
                                                                   std::type_identity_t<TData1> data1, bool addOnTop)
    {
        (void)id;
        auto item = ItemOf<TScreen>();
        if (item->ScreenData == nullptr)
            item->ScreenData = std::make_unique<ScreenData<TData1>>();
        static_cast<ScreenData<TData1>&>(*item->ScreenData).SetData(std::move(data1));
        item->BeginOperation(addOnTop);
        QueueShow(item);
        return item;
    }
} // namespace Korvel::Framework::Screens
