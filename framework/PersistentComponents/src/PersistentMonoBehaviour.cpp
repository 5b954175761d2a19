/*
 * Keeps unreadable stored text from being lost, and looks up the storage backend and the
 * persistence manager in a game context. The templates in the headers call these plain functions.
 * A null lookup result makes them fall back, to a preferences backend of their own or to the
 * manager they were given, if there is one.
 */
#include "framework/PersistentComponents/PersistentMonoBehaviour.h"

#include "framework/Core/ILocator.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Persistence::detail
{
    void KeepUnreadableStoredText(IPersistentService& service, const std::string& key, const std::string& text)
    {
        if (text.empty())
            return;
        const std::string side = key + "_corrupt";
        // A failing write ends as a warning, so the Load that called this still returns false
        // instead of throwing.
        try
        {
            service.SaveData(side, text);
            LoggingConfiguration::GetLogger("Korvel.Framework.Persistence")
                .Warning("The stored text of {} is kept under {}.", key, side);
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger("Korvel.Framework.Persistence")
                .Warning("The unreadable stored text of {} could not be kept: {}", key, error.what());
        }
    }

    IPersistentService* ContextService(const Core::IGameContext* context)
    {
        if (context == nullptr)
            return nullptr;
        return context->ServiceLocator().Get<IPersistentService>();
    }
} // namespace Korvel::Framework::Persistence::detail

#include "framework/PersistentComponents/PersistenceScriptableObjectBase.h"

namespace Korvel::Framework::Persistence::detail
{
    IPersistenceManager* ContextManager(const Core::IGameContext* context)
    {
        if (context == nullptr)
            return nullptr;
        return context->ServiceLocator().Get<IPersistenceManager>();
    }
} // namespace Korvel::Framework::Persistence::detail
