/*
 * Keeps the set of instigators that report a connection problem and blocks while it isn't empty.
 * Push and Pop update the set, the error popup and the shared condition together; when the
 * condition turns on outside a map or battle, a message asks for processing. OnExecuteAsync then
 * waits until the last instigator is popped or the application quits. WaitForConnectionAsync is a
 * separate path that puts up its own popup entry and polls the connectivity service without
 * touching the set.
 */
#include "game/Commands/Commands/NoInternetCommand.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/WhenAny.h"
#include "engine/runtime/Time.h"
#include "engine/text/Utf16.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/Messages.h"
#include "game/Analytics/IAnalyticsEventProvider.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Events/ChannelId.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Commands::Commands
{
    using Events::ChannelId;
    using Korvel::Framework::Core::Messages;
    using TextReference = Korvel::Framework::Core::Localization::TextReference;
    using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
    using CombatEndedArgs = External_Assets::HexCombat::Scripts::Core::CombatEndedArgs;

    namespace
    {
        // The connection is polled at the update phase: the service tells only its registered
        // listeners of a change.
        Engine::Task<> UntilConnectedOrQuit(const Korvel::Framework::Core::IConnectivityService* connectivity,
                                            Engine::CancellationToken quit)
        {
            // Only the cancellation is swallowed, so a quit looks to BlockAsync like a restored
            // connection. Another exception still reaches the awaiting code, after the popup entry
            // is removed.
            try
            {
                // The lambda holds the bare service pointer, so the service has to outlive the
                // wait.
                co_await Engine::WaitUntil([connectivity] { return connectivity->IsConnected(); }, std::move(quit));
            }
            catch (const Engine::OperationCanceled&)
            {
                // Quitting is a normal end of the wait.
            }
        }
    } // namespace

    NoInternetCommand::NoInternetCommand(int32_t priority,
                                         const std::vector<TutorialCommands::CommandCategories>& categories,
                                         NoInternetTexts texts, Boothstrap::ZelvanStandAloneErrorPopup* errorPopup,
                                         AnalyticsResolver analyticsResolver,
                                         Engine::CancellationToken cancellationToken)
        : Command(priority, TutorialCommands::CategoryKeys(categories), true, false, true), m_Texts(std::move(texts)),
          m_ErrorPopup(errorPopup), m_CancellationToken(std::move(cancellationToken)),
          m_AnalyticsResolver(std::move(analyticsResolver)),
          m_InternetReady(std::make_shared<Conditions::ConditionIsInternetReady>())
    {
        m_Instigators.reserve(4);
        // Both members point to one condition object: SetEnabled writes it through m_Condition,
        // and OnExecuteAsync and its wait read it through m_InternetReady. Replacing one alone
        // would break that link.
        m_Condition = m_InternetReady;
        // The handlers are bound to the bare this pointer, so each subscription made here needs
        // its counterpart in the destructor.
        Messages::Subscribe(ChannelId::Map::MAP_ENTER, {this, &NoInternetCommand::OnMapEnter});
        Messages::Subscribe(ChannelId::Map::MAP_LEFT, {this, &NoInternetCommand::OnMapLeft});
        Messages::Subscribe(ChannelId::Combat::BATTLE_STARTED, {this, &NoInternetCommand::OnBattleStarted});
        Messages::Subscribe(ChannelId::Combat::BATTLE_FINISHED, {this, &NoInternetCommand::OnBattleFinished});
    }

    NoInternetCommand::~NoInternetCommand()
    {
        Messages::Unsubscribe(ChannelId::Map::MAP_ENTER, {this, &NoInternetCommand::OnMapEnter});
        Messages::Unsubscribe(ChannelId::Map::MAP_LEFT, {this, &NoInternetCommand::OnMapLeft});
        Messages::Unsubscribe(ChannelId::Combat::BATTLE_STARTED, {this, &NoInternetCommand::OnBattleStarted});
        Messages::Unsubscribe(ChannelId::Combat::BATTLE_FINISHED, {this, &NoInternetCommand::OnBattleFinished});
    }

    // On the map and in a battle a problem waits for the next main, map or card screen instead of
    // interrupting.
    void NoInternetCommand::OnMapEnter(int32_t, int32_t)
    {
        m_ForceProcess = false;
    }

    // Only the flag changes here. A problem pushed while it was false isn't announced by leaving
    // the map.
    void NoInternetCommand::OnMapLeft(int32_t)
    {
        m_ForceProcess = true;
    }

    void NoInternetCommand::OnBattleStarted(BattleContext*)
    {
        m_ForceProcess = false;
    }

    void NoInternetCommand::OnBattleFinished(CombatEndedArgs)
    {
        m_ForceProcess = true;
    }

    // An instigator is just an address used as a key and is listed once however often it pushes.
    // After two pushes and one Pop by the same instigator the list is empty again, though each
    // push is tracked and handed to the popup.
    void NoInternetCommand::Push(const void* instigator, const NoInternetPrompt& prompt)
    {
        if (std::find(m_Instigators.begin(), m_Instigators.end(), instigator) == m_Instigators.end())
            m_Instigators.push_back(instigator);
        TrackConnectivityError(prompt);
        TextReference message = prompt.Message;
        // The code goes only into the popup's text: "No network" with code "E7" becomes "No
        // network (E7)". An empty code counts as none, and analytics gets the message without the
        // suffix.
        if (prompt.ErrorCode.has_value() && !prompt.ErrorCode->empty())
            message = TextReference::Create(prompt.Message.Value() + " (" + *prompt.ErrorCode + ")");
        if (auto* popup = m_ErrorPopup.Get())
            popup->Push(instigator, prompt.Priority, prompt.Caption, message, prompt.RetryCallback);
        SetEnabled(!m_Instigators.empty());
    }

    // An unknown instigator leaves the list as it was, but the popup is still told.
    void NoInternetCommand::Pop(const void* instigator)
    {
        const auto found = std::find(m_Instigators.begin(), m_Instigators.end(), instigator);
        if (found != m_Instigators.end())
            m_Instigators.erase(found);
        if (auto* popup = m_ErrorPopup.Get())
            popup->Pop(instigator);
        // The condition must be switched off before the task below completes, because the woken
        // wait reads it again to decide whether to go on.
        SetEnabled(!m_Instigators.empty());
        // The source is moved out before it is completed, so a wait that begins again in response
        // gets a fresh one from InstigatorsGone instead of one already finished.
        if (m_Instigators.empty())
            if (auto gone = std::exchange(m_InstigatorsGone, std::nullopt))
                gone->TrySetResult();
    }

    // Waits share one source, created on first demand and completed by the next Pop that finds the
    // list empty.
    Engine::Task<> NoInternetCommand::InstigatorsGone()
    {
        if (!m_InstigatorsGone)
            m_InstigatorsGone.emplace();
        return m_InstigatorsGone->GetTask();
    }

    // Despite its name, the condition is enabled while there are instigators, not while the
    // connection is fine.
    void NoInternetCommand::SetEnabled(bool state)
    {
        // Only a change goes further: a second instigator joining an enabled condition publishes
        // no second message.
        if (state == m_Condition->IsTrue())
            return;
        if (auto* ready = dynamic_cast<Conditions::ConditionIsInternetReady*>(m_Condition.get()))
            ready->Enabled = state;
        // The command service answers by processing NoInternetPopup.
        if (state && m_ForceProcess)
            Messages::Publish(ChannelId::NO_INTERNET_AVAILABLE);
    }

    void NoInternetCommand::TrackConnectivityError(const NoInternetPrompt& prompt)
    {
        if (!prompt.Track)
            return;
        // Asked again at the next tracked push while there is none: an event is dropped, not queued.
        if (m_Analytics == nullptr && m_AnalyticsResolver)
            m_Analytics = m_AnalyticsResolver();
        // Without a provider only the event is lost; Push still goes on to show the popup.
        if (m_Analytics == nullptr)
            return;
        Analytics::AnalyticsEvent event = m_Analytics->Event("connectivity_error");
        event.AddParam("error_code", prompt.ErrorCode.value_or("N/A"));
        // The prompt's own error message takes precedence, and the text meant for the player
        // stands in when there is none.
        event.AddParam("error_message", TrimForAnalytics(prompt.ErrorMessage.has_value() ? *prompt.ErrorMessage
                                                                                         : prompt.Message.Value()));
        event.Track();
    }

    // Caps the text at 100 UTF-16 units. A text of 100 passes whole, while one of 250 keeps its
    // first 97 and gains three dots, which makes 100 again.
    std::string NoInternetCommand::TrimForAnalytics(const std::string& value)
    {
        if (Engine::Text::Utf16::Length(value) <= 100)
            return value;
        return Engine::Text::Utf16::Substring(value, 0, 97) + "...";
    }

    void NoInternetCommand::ShowConnectionError(Boothstrap::ZelvanStandAloneErrorPopup* popup,
                                                const NoInternetTexts& texts, const void* instigator, bool state)
    {
        if (popup == nullptr)
            return;
        if (state)
            popup->Push(instigator, 0, texts.Caption, texts.NetworkError);
        else
            popup->Pop(instigator);
    }

    // The parameters are taken by value because the coroutine uses them after its caller has
    // returned. With inform false, the first call pops the instigator's entry instead of pushing
    // one.
    Engine::Task<> NoInternetCommand::BlockAsync(Engine::ObjectRef<Boothstrap::ZelvanStandAloneErrorPopup> popup,
                                                 NoInternetTexts texts, const void* instigator, bool inform,
                                                 Engine::Task<> ended)
    {
        ShowConnectionError(popup.Get(), texts, instigator, inform);
        // However the wait ends, normally or by an error, its own entry goes.
        struct RemoveOnExit
        {
            // These refer to the coroutine's own parameters, which outlive this local object.
            Engine::ObjectRef<Boothstrap::ZelvanStandAloneErrorPopup>& Popup;
            const NoInternetTexts& Texts;
            const void* Instigator;
            // The popup is looked up again at exit, since it may have been destroyed during the
            // wait; ShowConnectionError ignores null.
            ~RemoveOnExit() { ShowConnectionError(Popup.Get(), Texts, Instigator, false); }
        } remove{popup, texts, instigator};
        co_await ended;
    }

    // The command is held weakly so that the wait doesn't keep it alive, while the condition is
    // shared so that it can still be read after the command is gone.
    Engine::Task<> NoInternetCommand::UntilNoInstigatorOrQuit(
        std::weak_ptr<NoInternetCommand> command, std::shared_ptr<Conditions::ConditionIsInternetReady> ready,
        Engine::Task<> quit, Engine::CancellationRegistration quitting)
    {
        const int64_t began = Engine::Time::FrameCount();
        // The quit first: once the application quits, what the condition reads may be gone.
        while (!quit.IsCompleted() && ready->IsTrue())
        {
            std::vector<Engine::Task<>> ends{quit};
            // A wait that outlives its command goes on until the quit.
            if (const std::shared_ptr<NoInternetCommand> alive = command.lock())
                ends.push_back(alive->InstigatorsGone());
            // Waking doesn't end the wait by itself. If an instigator pushes again before the loop
            // reads the condition, another round starts with a new InstigatorsGone task.
            co_await Engine::WhenAny(std::move(ends));
            co_await Engine::NextUpdateAfter(began);
        }
        // After an end without a quit, the callback would otherwise stay registered with the
        // token.
        quitting.Dispose();
    }

    Engine::Task<> NoInternetCommand::OnExecuteAsync()
    {
        if (!m_InternetReady->IsTrue())
            return Engine::Task<>::CompletedTask();
        // Only the token holds the quit: dropped without a quit, it takes the wait with it.
        Engine::TaskCompletionSource<> quit;
        // The callback keeps its own copy of the source, which shares its state with the task
        // passed below, so the quit still arrives after this method has returned.
        Engine::CancellationRegistration quitting =
            m_CancellationToken.Register([quit]() mutable { quit.TrySetResult(); });
        // Shows nothing itself: the instigators' prompts are up already.
        const std::weak_ptr<NoInternetCommand> self =
            std::static_pointer_cast<NoInternetCommand>(weak_from_this().lock());
        return BlockAsync(m_ErrorPopup, m_Texts, this, false,
                          UntilNoInstigatorOrQuit(self, m_InternetReady, quit.GetTask(), quitting));
    }

    Engine::Task<> NoInternetCommand::WaitForConnectionAsync(
        const Korvel::Framework::Core::IConnectivityService* connectivity)
    {
        // With no service, or with a connection already up, the caller goes on at once and no
        // popup appears.
        if (connectivity == nullptr || connectivity->IsConnected())
            return Engine::Task<>::CompletedTask();
        // The service's address is the popup key here, which keeps this entry apart from those of
        // the Push callers.
        return BlockAsync(m_ErrorPopup, m_Texts, connectivity, true,
                          UntilConnectedOrQuit(connectivity, m_CancellationToken));
    }
} // namespace Scripts::Runtime::Commands::Commands
