/*
 * Connects the general screen stack to the game: it loads the settings and services the stack
 * needs, refuses screens that have no template and passes on changes of the top screen. Initialize
 * has to run first, and m_ThisHolder being set is how the other methods tell that it did. A show
 * arrives in two steps, AddItem and then QueueShow; AddItem marks an item without a template, and
 * QueueShow ends that item's show with a reported failure instead of handing it to the stack.
 */
#include "game/Screens/ZelvanScreenHolder.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Core/Guard.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "game/BoothstrapCore/ICommandService.h"
#include "game/Screens/ScreenHolderLocator.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Screens
{
    using Korvel::Framework::Screens::Core::IScreenItem;
    using Korvel::Framework::Screens::Core::IScreenSettingsAssetProvider;

    // Throws std::logic_error when the screen settings, the input blocker or the locator is
    // missing, so a wrong setup stops at start and not at the first screen.
    void ZelvanScreenHolder::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ThisHolder = this;
        auto* screenSettings = dynamic_cast<IScreenSettingsAssetProvider*>(Settings::SettingsManager::ScreenSettings());
        if (screenSettings == nullptr)
            throw std::logic_error("The settings record \"Screens\" is missing or is not a ScreenSettings record: no "
                                   "screen can be loaded.");
        *m_ScreenSettings = screenSettings;
        *m_ScreenLoader = std::make_unique<Korvel::Framework::Screens::ScreenLoaderAsset>(*screenSettings);
        *m_ExceptionsHandler = std::make_unique<ScreenExceptionsHandler>();
        Korvel::Framework::Screens::InputBlocker* blocker = m_InputBlocker.Get();
        if (blocker == nullptr)
            throw std::logic_error("The screen holder '" + Name() + "' has no input blocker.");
        // The base receives the loader and the handler by dereferencing the owned objects, so both
        // have to be created before this call.
        Korvel::Framework::Screens::ScreenHolder<Boothstrap::IZelvanGameContext>::Initialize(
            context, **m_ScreenLoader, *blocker, **m_ExceptionsHandler);

        auto* commands = context.ServiceLocator().Get<Commands::ICommandService>();
        Korvel::Framework::Core::Guard::ThrowIfNull(commands);
        *m_CommandService = commands;
        auto* locator = dynamic_cast<ScreenHolderLocator*>(context.ServiceLocator().Get<IScreenHolderLocator>());
        if (locator == nullptr)
            throw std::logic_error("The screen holder needs the ScreenHolderLocator service, and there is none.");
        // Published last, when the stack and the command service are ready for whoever asks the
        // locator.
        locator->SetScreenHolder(this);
    }

    // Throws before Initialize instead of returning a holder that cannot show anything.
    Korvel::Framework::Screens::IScreenHolder& ZelvanScreenHolder::InitializedHolder() const
    {
        Korvel::Framework::Screens::IScreenHolder* holder = *m_ThisHolder;
        if (holder == nullptr)
            throw std::logic_error("The screen holder is not initialized: the first screen cannot be shown.");
        return *holder;
    }

    // Needs both an asset reference in the settings and its key in the current catalog, so a
    // screen that is listed but whose asset is not there counts as having no template. Before
    // Initialize the answer is false.
    bool ZelvanScreenHolder::HasTemplate(const Engine::TypeInfo& screenType) const
    {
        IScreenSettingsAssetProvider* screenSettings = *m_ScreenSettings;
        if (screenSettings == nullptr)
            return false;
        const Engine::AssetRef* reference = screenSettings->GetScreenAsset(screenType);
        return reference != nullptr && Engine::Catalog::Current().Contains(reference->Key());
    }

    void ZelvanScreenHolder::AddItem(std::shared_ptr<IScreenItem> item,
                                     Korvel::Framework::Core::DependencyDescriptor<IScreenItem> descriptor)
    {
        // Before Initialize the stack itself refuses the item.
        if (*m_ThisHolder != nullptr && !HasTemplate(item->GetScreenType()))
        {
            *m_ItemWithoutTemplate = item;
            // Nothing reaches the stack. The item is remembered in a single slot, so its QueueShow
            // has to follow before another item without a template is added.
            return;
        }
        Korvel::Framework::Screens::ScreenHolderBase::AddItem(std::move(item), std::move(descriptor));
    }

    void ZelvanScreenHolder::QueueShow(std::shared_ptr<IScreenItem> item)
    {
        // The exchange empties the slot whichever item comes, so a mark lasts for one QueueShow.
        // The slot is weak and does not keep the item alive: an item that is gone locks to null
        // and does not match a live one.
        if (std::exchange(*m_ItemWithoutTemplate, {}).lock() == item)
        {
            RefuseShow(*item);
            return;
        }
        Korvel::Framework::Screens::ScreenHolderBase::QueueShow(std::move(item));
    }

    // Gives a refused item the same ending as a failed show. The exception is built without being
    // thrown, since the handler needs just the pointer to it.
    void ZelvanScreenHolder::RefuseShow(IScreenItem& item)
    {
        const auto failure = std::make_exception_ptr(
            std::invalid_argument("The screen " + Engine::Reflect::TypeNames::Full(item.GetScreenType()) +
                                  " has no template yet: it is not shown."));
        // Logged and reported like a show that failed on the stack; nothing is rethrown here.
        bool rethrow = false;
        (*m_ExceptionsHandler)->HandleException(item, failure, "Show", rethrow);
        // The stack never saw this item, so its show operation has to be ended here; the failure
        // is reported first, so the item has it by then.
        item.EndShowOperation();
    }

    void ZelvanScreenHolder::SetInputBlocker(bool active)
    {
        if (auto* blocker = m_InputBlocker.Get())
            blocker->SetBlocker(active);
    }

    void ZelvanScreenHolder::OnTopScreenChanged(const Engine::TypeInfo* fromScreen,
                                                const Engine::TypeInfo* newTopScreen)
    {
        // Without a previous screen, as at the first show, neither the commands nor the listeners
        // are told. A null newTopScreen is passed on as it is.
        if (fromScreen == nullptr)
            return;
        if (Commands::ICommandService* commands = *m_CommandService)
            commands->OnScreenChange(fromScreen, newTopScreen);
        // Listeners run after the command service has handled the change.
        m_OnScreenChange->Invoke(fromScreen, newTopScreen);
    }

    void ZelvanScreenHolder::OnDestroy()
    {
        Korvel::Framework::Screens::ScreenHolderBase::DeInitialize();
    }
} // namespace Scripts::Runtime::Screens
