#pragma once

#include "framework/Commands/ICommandEventJournal.h"
#include "framework/Core/IStarteable.h"
#include "game/Backend/IFeatureFlagsChangeListener.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CommandLogging/ILoggingConfigService.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    class IFeatureFlagsService;
    class IRemoteLogger;
} // namespace Scripts::Runtime::Backend

namespace Scripts::Runtime::Commands
{
    class ICommandService;

    // Installs the command journal in the container's start pass and again whenever the flag
    // "remote_logs" changes: on, the remote journal over the backend's logger; off, the crash-report
    // breadcrumbs. Each switch installs a new journal, whose ids start again at 1.
    class LoggingConfigService final : public ILoggingConfigService,
                                       public Boothstrap::IInitializableContext,
                                       public Korvel::Framework::Core::IStarteable,
                                       public Backend::IFeatureFlagsChangeListener
    {
    public:
        ENGINE_DECLARE_BASES(LoggingConfigService, ILoggingConfigService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        static constexpr const char* RemoteLogsFlag = "remote_logs";

        // Hands every call to each journal in order; the ids are those of the first journal alone.
        class MultipleCommandEventJournal final : public Korvel::Framework::Commands::ICommandEventJournal
        {
        public:
            using Command = Korvel::Framework::Commands::Command;
            using HashString = Korvel::HashString;

            // At least one journal.
            explicit MultipleCommandEventJournal(
                std::vector<std::shared_ptr<Korvel::Framework::Commands::ICommandEventJournal>> journals);

            int32_t GetUniqueEventId() override;
            void Record_CommandProcessing(int32_t eventId, Command& command) override;
            void Record_CommandDisposed(int32_t eventId, Command& command) override;
            void Record_CommandNotPlaned(int32_t eventId, Command& command) override;
            void Record_CommandPlaned(int32_t eventId, Command& command) override;
            void Record_CommandExecute(int32_t eventId, Command& command, const HashString& category) override;
            void Record_CommandException(int32_t eventId, Command& command, const HashString& category,
                                         std::exception_ptr exception) override;
            void Record_CommandCloseException(int32_t eventId, Command& command, std::exception_ptr exception) override;
            void Record_CategoryProcessing(int32_t eventId, const HashString& category) override;
            void Record_CategoryFinished(int32_t categoryProcessId, const HashString& category) override;
            void Record_CommandExecutionFinished(int32_t runningCommandJournalId, Command& runningCommand,
                                                 const HashString& category) override;

        private:
            std::vector<std::shared_ptr<Korvel::Framework::Commands::ICommandEventJournal>> m_Journals;
        };

        // Takes the command service, the remote logger and the feature flags (std::logic_error when
        // one is missing) and listens to the flags.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Stops listening and takes its journal out of the command service, which must not keep
        // a journal that dies with this service.
        void DeInitialize() override;
        void OnStart() override;
        void HandleFeatureFlagChanged(const std::string& flagKey, bool newValue) override;

        // The journal installed last; null before the start pass.
        Korvel::Framework::Commands::ICommandEventJournal* Journal() const { return m_Journal.get(); }

    private:
        void Install(bool remote);

        ICommandService* m_CommandService = nullptr;
        Backend::IRemoteLogger* m_RemoteLogger = nullptr;
        Backend::IFeatureFlagsService* m_FeatureFlagsService = nullptr;
        std::unique_ptr<Korvel::Framework::Commands::ICommandEventJournal> m_Journal;
    };
} // namespace Scripts::Runtime::Commands
