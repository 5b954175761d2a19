#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Commands/Conditions/ConditionCompare.h"

#include <cstdint>
#include <vector>

namespace Korvel::Tracking::Versions
{
    class IApplicationUpdateService;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // This start is the first with a new build: any update, an update to one version, or an
    // update from a version compared with a constant. Never on a fresh install.
    class AppWasUpdated final : public Korvel::Framework::Conditions::Condition
    {
    public:
        AppWasUpdated() = default;
        explicit AppWasUpdated(int32_t toVersion) : m_Version(toVersion) {}
        AppWasUpdated(int32_t fromVersion, Korvel::Framework::Conditions::ConditionCompare condition)
            : m_FromVersion(fromVersion), m_FormVersionCondition(condition)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        // "App Updated to <version>" or "App Updated from <version> (<comparison>)".
        void GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status) override;
        std::string_view TypeName() const override { return "AppWasUpdated"; }

    private:
        const Korvel::Tracking::Versions::IApplicationUpdateService* m_UpdateService = nullptr;
        // -1: not set.
        int32_t m_Version = -1;
        int32_t m_FromVersion = -1;
        Korvel::Framework::Conditions::ConditionCompare m_FormVersionCondition =
            Korvel::Framework::Conditions::ConditionCompare::GREAT;
    };
} // namespace Scripts::Runtime::Commands::Conditions
