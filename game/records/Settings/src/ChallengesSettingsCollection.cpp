/*
 * Resolves the setting ids of the challenge system to the collections they point into. Each
 * GetCollection goes through Folder, which finds the challenge folder and has it construct its
 * four parts on first demand. A part that cannot be constructed stays null, and so does the
 * collection its ids resolve to. OnInitialize clears the parts, so the next lookup constructs them
 * again.
 */
#include "game/Settings/ChallengesSettingsCollection.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/BaseSettingsManager.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Settings
{
    namespace
    {
        ChallengesSettingsCollection* Folder()
        {
            // The folder itself may be absent; the callers then return null as well.
            auto* folder = Korvel::Framework::Settings::BaseSettingsManager::Get<ChallengesSettingsCollection>();
            if (folder != nullptr)
                folder->ConstructParts();
            return folder;
        }

        // A folder without the part is a folder without challenges, not a broken start; a part
        // that does not read is reported.
        template <typename T> T* ConstructOptional(ChallengesSettingsCollection& folder, const char* name)
        {
            auto log = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ChallengesSettingsCollection>();
            try
            {
                return folder.ConstructSettings<T>(name);
            }
            catch (const std::invalid_argument& missing)
            {
                // This handler has to come before the one for std::exception, which is the base
                // class and would otherwise take the missing part too and log it as an error.
                log.Debug("The challenge settings have no '{}': {}", name, missing.what());
            }
            catch (const std::exception& error)
            {
                log.Error("The challenge settings' '{}' cannot be read: {}", name, error.what());
            }
            // Both failures end in null instead of a throw, so one bad part does not keep the
            // others from being constructed.
            return nullptr;
        }
    } // namespace

    Korvel::Framework::Settings::ISettingsCollection* ChallengeSettingId::GetCollection() const
    {
        auto* folder = Folder();
        return folder != nullptr ? folder->Challenges : nullptr;
    }

    Korvel::Framework::Settings::ISettingsCollection* ChallengeSchedulerSettingId::GetCollection() const
    {
        auto* folder = Folder();
        return folder != nullptr ? folder->Schedulers : nullptr;
    }

    Korvel::Framework::Settings::ISettingsCollection* ChallengeStepPointsSettingsId::GetCollection() const
    {
        auto* folder = Folder();
        return folder != nullptr ? folder->ChallengeStepPoints : nullptr;
    }

    Korvel::Framework::Settings::ISettingsCollection* ChallengePointsSettingsId::GetCollection() const
    {
        auto* folder = Folder();
        return folder != nullptr ? folder->ChallengePointsCalculations : nullptr;
    }

    void ChallengesSettingsCollection::OnInitialize()
    {
        // Cleared together with the pointers: if the flag stayed set, ConstructParts would return
        // early and leave all four null.
        m_PartsConstructed = false;
        Challenges = nullptr;
        Schedulers = nullptr;
        ChallengeStepPoints = nullptr;
        ChallengePointsCalculations = nullptr;
    }

    void ChallengesSettingsCollection::ConstructParts()
    {
        if (m_PartsConstructed)
            return;
        // Set before the work, not after. A lookup made while a part is being constructed then
        // returns at once instead of recursing, and sees null for parts not assigned yet. A part
        // that failed is also not tried, or logged, again until OnInitialize resets the flag.
        m_PartsConstructed = true;
        Challenges = ConstructOptional<ChallengeSettingsCollection>(*this, ChallengesName);
        Schedulers = ConstructOptional<TimeSchedulerSettingsCollection>(*this, SchedulersName);
        ChallengeStepPoints = ConstructOptional<ChallengeStepPointsSettingsCollection>(*this, StepPointsName);
        ChallengePointsCalculations = ConstructOptional<ChallengePointsSettingsCollection>(*this, PointCalculatorsName);
    }
} // namespace Scripts::Runtime::Settings
