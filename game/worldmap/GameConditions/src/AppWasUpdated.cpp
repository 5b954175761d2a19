/*
 * Tells whether the app was updated, narrowed on request by the version it came from or the
 * version it has now. IsTrue reads the update service's data, and GetStatus puts the same question
 * into words. A version field of -1 is not asked about.
 */
#include "game/GameConditions/AppWasUpdated.h"

#include "engine/reflect/Enum.h"
#include "game/GameConditions/ConditionsExtensions.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/Tracking/VersionUpdateService.h"

#include <string>

namespace Scripts::Runtime::Commands::Conditions
{
    void AppWasUpdated::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_UpdateService = &RequiredService<Korvel::Tracking::Versions::IApplicationUpdateService>(locator, TypeName());
    }

    bool AppWasUpdated::IsTrue()
    {
        if (ContextUnset(m_UpdateService, TypeName()))
            return false;
        const auto& version = m_UpdateService->VersionData();
        if (!version.AppWasUpdated)
            return false;
        // The old version goes first: when both are set, m_Version is not looked at. LastVersion
        // is passed before m_FromVersion, so 8 and 10 ask how 8 stands to 10.
        if (m_FromVersion != -1)
            return Compare(m_FormVersionCondition, version.LastVersion, m_FromVersion);
        if (m_Version != -1)
            return version.CurrentVersion == m_Version;
        // Neither version was asked for, so any update will do.
        return true;
    }

    void AppWasUpdated::GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status)
    {
        std::string text = m_FromVersion == -1 ? "App Updated to " + std::to_string(m_Version)
                                               : "App Updated from " + std::to_string(m_FromVersion) + " (" +
                                                     Engine::Reflect::EnumToString(m_FormVersionCondition) + ")";
        status.push_back({std::move(text), IsTrue(), std::nullopt});
    }
} // namespace Scripts::Runtime::Commands::Conditions
