/*
 * Holds a caller until the connection is back, with an error entry on the popup meanwhile. The
 * public method settles the cases that need no wait and hands the others to a coroutine, which
 * pushes the entry, checks the service once a frame and pops the entry through a scope guard. The
 * connectivity pointer doubles as the key that ties the push to the pop.
 */
#include "game/Commands/NoInternetCommand.h"

#include "engine/async/Awaiters.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"

namespace Scripts::Runtime::Commands
{
    NoInternetCommand::NoInternetCommand(int32_t priority, std::vector<CommandCategories> categories,
                                         NoInternetTexts texts, Boothstrap::ZelvanStandAloneErrorPopup* errorPopup,
                                         AnalyticsResolver analyticsResolver,
                                         Engine::CancellationToken cancellationToken)
        : m_Priority(priority), m_Categories(std::move(categories)), m_Texts(std::move(texts)),
          m_ErrorPopup(errorPopup), m_AnalyticsResolver(std::move(analyticsResolver)),
          m_CancellationToken(std::move(cancellationToken))
    {
    }

    namespace
    {
        // Pops the entry however the wait ends.
        struct PopOnExit
        {
            // Held as an object reference, not a raw pointer, because the popup may be destroyed
            // while the wait is suspended.
            Engine::ObjectRef<Boothstrap::ZelvanStandAloneErrorPopup> Popup;
            // Must be the same pointer that was given to Push, since Pop is told which entry to
            // remove by it.
            const void* Instigator;
            ~PopOnExit()
            {
                if (auto* popup = Popup.Get())
                    popup->Pop(Instigator);
            }
        };

        // Takes its texts, token and popup reference by value, so they live in the coroutine and
        // the command itself isn't touched across frames. The connectivity service is a raw
        // pointer and must outlive the wait.
        Engine::Task<> WaitUntilConnected(const Korvel::Framework::Core::IConnectivityService* connectivity,
                                          Engine::ObjectRef<Boothstrap::ZelvanStandAloneErrorPopup> popup,
                                          Korvel::Framework::Core::Localization::TextReference caption,
                                          Korvel::Framework::Core::Localization::TextReference message,
                                          Engine::CancellationToken token)
        {
            if (auto* shown = popup.Get())
                shown->Push(connectivity, 0, caption, message);
            // Its destructor also runs when cancellation leaves the loop by an exception, so the
            // entry doesn't stay up.
            PopOnExit pop{popup, connectivity};
            while (!connectivity->IsConnected() && !token.IsCancellationRequested())
                co_await Engine::NextFrame(token);
        }
    } // namespace

    Engine::Task<> NoInternetCommand::WaitForConnectionAsync(
        const Korvel::Framework::Core::IConnectivityService* connectivity)
    {
        // The null test comes first because the second operand dereferences the pointer. Neither
        // case touches the popup, so no error flashes up.
        if (connectivity == nullptr || connectivity->IsConnected())
            return Engine::Task<>::CompletedTask();
        return WaitUntilConnected(connectivity, Engine::ObjectRef<Boothstrap::ZelvanStandAloneErrorPopup>(m_ErrorPopup),
                                  m_Texts.Caption, m_Texts.NetworkError, m_CancellationToken);
    }
} // namespace Scripts::Runtime::Commands
