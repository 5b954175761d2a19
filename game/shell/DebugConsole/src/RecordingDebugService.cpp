/*
 * Keeps debug entries in lists under group names and opens a screen that is handed this service.
 * The registration calls do nothing but fill m_Groups, while ShowScreen loads the screen's
 * template, makes one instance and then shows and refreshes it. Later calls reuse that instance
 * for as long as m_Screen still yields it.
 */
#include "game/DebugConsole/RecordingDebugService.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/DebugConsole/DebugScreen.h"

#include <utility>

namespace Scripts::Runtime::DebugService
{
    void RecordingDebugService::ShowScreen()
    {
        if (m_Screen.Get() == nullptr)
        {
            // Blocks until the load ends, so the screen can be made within this same call. A null
            // result and an object without the component both end in the error below, and m_Screen
            // stays empty, so the next call tries again.
            const auto loaded = Engine::Catalog::Current()
                                    .LoadAsync<Engine::SceneObject>(DebugScreen::TemplateAddress)
                                    .WaitForCompletion();
            const DebugScreen* prefab = loaded != nullptr ? loaded->GetComponent<DebugScreen>() : nullptr;
            if (prefab == nullptr)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<RecordingDebugService>().Error(
                    "The debug screen's template '{}' did not load.", DebugScreen::TemplateAddress);
                return;
            }
            m_Screen = Engine::Instantiate(prefab);
            m_Screen->Init(*this);
        }
        // Shown first, so the panels are laid out as they are made.
        m_Screen->Show();
        m_Screen->Refresh();
    }

    void RecordingDebugService::CloseScreen()
    {
        if (DebugScreen* screen = m_Screen.Get())
            screen->CloseScreen();
    }

    void RecordingDebugService::RegisterGenericKey(const std::string& group, const std::string& name,
                                                   Engine::Delegate<void()> callback)
    {
        RegisterKeyAction(group, std::make_shared<GenericKeyAction<>>(this, name, std::move(callback)));
    }

    void RecordingDebugService::RegisterKeyAction(const std::string& group, std::shared_ptr<KeyAction> action)
    {
        // A null action is dropped before the group is looked up, so it leaves m_Groups untouched.
        if (action != nullptr)
            m_Groups[group].push_back(std::move(action));
    }

    void RecordingDebugService::RegisterLabel(const std::string& group, const std::string& text)
    {
        m_Groups[group].push_back(std::make_shared<KeyLabel>(text));
    }

    void RecordingDebugService::RemoveGroup(const std::string& group)
    {
        m_Groups.Remove(group);
    }
} // namespace Scripts::Runtime::DebugService
