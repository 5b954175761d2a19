#include "framework/PersistentComponents/PersistentMonoBehaviour.h"

#include "framework/Core/ILocator.h"

namespace Korvel::Framework::Persistence::detail
{
    void KeepUnreadableStoredText(IPersistentService& service, const std::string& key, const std::string& text)
    {
        if (text.empty())
            return;
        const std::string side = key + "_corrupt";
        try
        {
            service.SaveData(side, text);
            Engine::Console::Warning("The stored text of " + key + " is kept under " + side + ".");
        }
        catch (const std::exception& error)
        {
            Engine::Console::Warning("The unreadable stored text of " + key + " could not be kept: " + error.what());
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
