#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "framework/Commands/Command.h"
#include "game/BoothstrapCore/INoInternetPrompter.h"
#include "game/Commands/Commands/NoInternetPrompt.h"
#include "game/Commands/Commands/NoInternetTexts.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/GameConditions/ConditionIsInternetReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    struct CombatEndedArgs;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Korvel::Framework::Core
{
    class IConnectivityService;
}

namespace Scripts::Runtime::Analytics
{
    class IAnalyticsEventProvider;
}

namespace Scripts::Runtime::Boothstrap
{
    class ZelvanStandAloneErrorPopup;
}

namespace Scripts::Runtime::Commands::Commands
{
    // Where the game's connection problems meet the command pipeline. A part of the game that runs
    // into one pushes itself as an instigator with a prompt: the prompt goes up in the stand-alone
    // error popup, is reported to analytics, and the command's condition turns on. Run by the
    // pipeline, the command holds it (nothing else starts) until every instigator has popped.
    // Apart from the pipeline, WaitForConnectionAsync holds the start flow until the connectivity
    // service reports a connection. The application-quit token ends every wait normally.
    class NoInternetCommand final : public Korvel::Framework::Commands::Command, public Boothstrap::INoInternetPrompter
    {
    public:
        ENGINE_DECLARE_BASES(NoInternetCommand, Boothstrap::INoInternetPrompter);

        using AnalyticsResolver = std::function<Analytics::IAnalyticsEventProvider*()>;

        // Repeatable, not blocking, gated by its own ConditionIsInternetReady (off at first).
        // Listens to map entry and exit and to battle start and end until it is destroyed.
        NoInternetCommand(int32_t priority, const std::vector<TutorialCommands::CommandCategories>& categories,
                          NoInternetTexts texts, Boothstrap::ZelvanStandAloneErrorPopup* errorPopup,
                          AnalyticsResolver analyticsResolver, Engine::CancellationToken cancellationToken);
        ~NoInternetCommand() override;

        // Registers a problem: the instigator is kept once, the prompt is tracked and shown, and the
        // condition turns on; the first instigator's arrival publishes NO_INTERNET_AVAILABLE unless
        // the player is on the map or in a battle.
        void Push(const void* instigator, const NoInternetPrompt& prompt) override;
        // Withdraws the instigator's problem.
        void Pop(const void* instigator) override;

        // Completes at once without a service or when connected; otherwise shows the network-error
        // prompt (priority 0, no retry) until the service reports a connection or the application
        // quits, then takes it away.
        Engine::Task<> WaitForConnectionAsync(const Korvel::Framework::Core::IConnectivityService* connectivity);

        std::string_view TypeName() const override { return "NoInternetCommand"; }

        const std::vector<const void*>& Instigators() const { return m_Instigators; }
        bool ForceProcess() const { return m_ForceProcess; }

        // The first 100 UTF-16 units, or 97 of them and "..." for a longer text.
        static std::string TrimForAnalytics(const std::string& value);

    protected:
        // Finishes on the first frame on which no instigator is left or the application quits.
        Engine::Task<> OnExecuteAsync() override;

    private:
        void SetEnabled(bool state);
        void TrackConnectivityError(const NoInternetPrompt& prompt);

        // Shows the prompt until `ended` completes, then takes it away.
        static Engine::Task<> BlockAsync(Engine::ObjectRef<Boothstrap::ZelvanStandAloneErrorPopup> popup,
                                         NoInternetTexts texts, const void* instigator, bool inform,
                                         Engine::Task<> ended);
        // Until, at an update phase, no instigator is left or the application has quit.
        static Engine::Task<> UntilNoInstigatorOrQuit(std::weak_ptr<NoInternetCommand> command,
                                                      std::shared_ptr<Conditions::ConditionIsInternetReady> ready,
                                                      Engine::Task<> quit, Engine::CancellationRegistration quitting);
        // Completes when the last instigator pops.
        Engine::Task<> InstigatorsGone();
        static void ShowConnectionError(Boothstrap::ZelvanStandAloneErrorPopup* popup, const NoInternetTexts& texts,
                                        const void* instigator, bool state);

        void OnMapEnter(int32_t fromMap, int32_t toMap);
        void OnMapLeft(int32_t map);
        void OnBattleStarted(External_Assets::HexCombat::Scripts::Core::BattleContext* battle);
        void OnBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs result);

        bool m_ForceProcess = true;
        NoInternetTexts m_Texts;
        Engine::ObjectRef<Boothstrap::ZelvanStandAloneErrorPopup> m_ErrorPopup;
        Engine::CancellationToken m_CancellationToken;
        std::vector<const void*> m_Instigators;
        AnalyticsResolver m_AnalyticsResolver;
        Analytics::IAnalyticsEventProvider* m_Analytics = nullptr;
        // The execute condition, held here too so that a wait can read it after the command is gone.
        std::shared_ptr<Conditions::ConditionIsInternetReady> m_InternetReady;
        // Completed when the last instigator pops, while a run waits for it.
        std::optional<Engine::TaskCompletionSource<>> m_InstigatorsGone;
    };
} // namespace Scripts::Runtime::Commands::Commands
