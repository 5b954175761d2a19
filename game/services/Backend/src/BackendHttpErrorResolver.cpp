/*
 * Turns a failed HTTP call into a decision: end with the default, rethrow, or ask the player and
 * try again. Under the blocking policy the error becomes a prompt, and the call joins a list of
 * waits in Shared until Retry, cancellation or Dispose ends its wait. Pushes and pops use the
 * address of Shared as their key, so the waiting calls stand behind the same entry. Shared is
 * reference counted because a wait may outlast the resolver.
 */
#include "game/Backend/BackendHttpErrorResolver.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/DescribeException.h"
#include "engine/runtime/Time.h"
#include "game/Backend/BackendHttpException.h"
#include "game/Backend/HttpStatusNames.h"
#include "game/BoothstrapCore/INoInternetPrompter.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Backend
{
    struct BackendHttpErrorResolver::Shared
    {
        Boothstrap::INoInternetPrompter* Prompter = nullptr;
        BackendTexts Texts;

        struct Wait
        {
            // True when the player retried, false when the resolver let go of the prompt.
            Engine::TaskCompletionSource<bool> Answer;
        };
        // The calls behind the prompt, which is up exactly while one waits.
        std::vector<std::shared_ptr<Wait>> Waiting;

        // Retry releases every waiting call; the popup has taken its entry already.
        void RetryAll()
        {
            // The list is emptied and the prompt popped before the answers go out: a released call
            // may soon fail again, and its new wait and prompt must not be swept away with the old
            // ones.
            const std::vector<std::shared_ptr<Wait>> released = std::exchange(Waiting, {});
            if (Prompter != nullptr)
                Prompter->Pop(this);
            for (const auto& wait : released)
                wait->Answer.TrySetResult(true);
        }

        // Does nothing for a wait that RetryAll or Dispose has already taken off the list. With
        // calls A and B waiting, cancelling A keeps the prompt up for B; once B leaves too, the
        // list is empty and the prompt is popped.
        void Leave(const std::shared_ptr<Wait>& wait)
        {
            const auto found = std::find(Waiting.begin(), Waiting.end(), wait);
            if (found == Waiting.end())
                return;
            Waiting.erase(found);
            if (Waiting.empty() && Prompter != nullptr)
                Prompter->Pop(this);
        }
    };

    namespace
    {
        // Takes Shared by value to keep it alive through the wait. The prompter must not be null,
        // which ShowAndWaitForRetryAsync tests before it calls this.
        Engine::Task<bool> WaitForRetry(std::shared_ptr<BackendHttpErrorResolver::Shared> shared,
                                        Boothstrap::NoInternetPrompt prompt, Engine::CancellationToken token)
        {
            auto wait = std::make_shared<BackendHttpErrorResolver::Shared::Wait>();
            shared->Waiting.push_back(wait);
            // A strong reference in the callback would let the prompt keep Shared alive after the
            // resolver is gone.
            const std::weak_ptr<BackendHttpErrorResolver::Shared> weak = shared;
            prompt.RetryCallback = [weak]
            {
                if (const auto alive = weak.lock())
                    alive->RetryAll();
            };
            // However the wait ends, it leaves the prompt (the last one takes it down).
            struct LeaveOnExit
            {
                std::shared_ptr<BackendHttpErrorResolver::Shared>& Shared;
                std::shared_ptr<BackendHttpErrorResolver::Shared::Wait>& Wait;
                ~LeaveOnExit() { Shared->Leave(Wait); }
            } leave{shared, wait};
            const int64_t began = Engine::Time::FrameCount();
            const Engine::Task<bool> answer = wait->Answer.GetTask();
            // The wait is already in the list, so a Retry that comes during Push is not lost; the
            // test below then skips the waiting.
            shared->Prompter->Push(shared.get(), prompt);
            if (!answer.IsCompleted() && !token.IsCancellationRequested())
            {
                try
                {
                    // Cancellation ends this second task and leaves the answer itself pending, so
                    // a Retry that arrives before the update phase below still counts.
                    const Engine::Task<bool> until = answer.WithCancellation(token);
                    co_await until;
                }
                catch (const Engine::OperationCanceled&)
                {
                    // A cancelled call gives up at the update phase, unless Retry came first.
                }
                co_await Engine::NextUpdateAfter(began);
            }
            // After a cancellation the answer may still be pending, and its result must not be
            // read then; that case gives false.
            co_return answer.IsCompletedSuccessfully() && answer.Result();
        }
    } // namespace

    BackendHttpErrorResolver::BackendHttpErrorResolver(Boothstrap::INoInternetPrompter* noInternetCommand,
                                                       BackendTexts texts)
        : m_Shared(std::make_shared<Shared>())
    {
        m_Shared->Prompter = noInternetCommand;
        m_Shared->Texts = std::move(texts);
    }

    BackendHttpErrorResolver::~BackendHttpErrorResolver()
    {
        Dispose();
    }

    void BackendHttpErrorResolver::Dispose()
    {
        if (m_Shared->Prompter != nullptr && !m_Shared->Waiting.empty())
            m_Shared->Prompter->Pop(m_Shared.get());
        const std::vector<std::shared_ptr<Shared::Wait>> released = std::exchange(m_Shared->Waiting, {});
        // Cleared before the answers go out, so a released call that fails again gets no new
        // prompt from this resolver.
        m_Shared->Prompter = nullptr;
        for (const auto& wait : released)
            wait->Answer.TrySetResult(false);
    }

    Engine::Task<BackendHttpErrorResolution> BackendHttpErrorResolver::ResolveAsync(
        std::exception_ptr error, BackendHttpErrorPolicy policy, Engine::CancellationToken cancellationToken)
    {
        switch (policy)
        {
        case BackendHttpErrorPolicy::Silent:
            co_return BackendHttpErrorResolution::ReturnDefault;
        case BackendHttpErrorPolicy::Throw:
            co_return BackendHttpErrorResolution::Rethrow;
        case BackendHttpErrorPolicy::BlockAndRetry:
            break;
        }
        // No member is used after this wait, as the resolver may be gone by then.
        const bool retried = co_await ShowAndWaitForRetryAsync(std::move(error), std::move(cancellationToken));
        co_return retried ? BackendHttpErrorResolution::Retry : BackendHttpErrorResolution::ReturnDefault;
    }

    Engine::Task<bool> BackendHttpErrorResolver::ShowAndWaitForRetryAsync(std::exception_ptr error,
                                                                          Engine::CancellationToken cancellationToken)
    {
        // False becomes ReturnDefault in ResolveAsync: the call ends without a prompt when there
        // is no prompter or the caller has given up.
        if (m_Shared->Prompter == nullptr || cancellationToken.IsCancellationRequested())
            return Engine::Task<bool>::FromResult(false);
        auto [message, code] = ClassifyError(error, cancellationToken);
        Boothstrap::NoInternetPrompt prompt;
        prompt.Priority = PromptPriority;
        prompt.Caption = m_Shared->Texts.Caption;
        prompt.Message = std::move(message);
        prompt.ErrorCode = std::move(code);
        prompt.ErrorMessage = Engine::DescribeException(error);
        prompt.Track = true;
        return WaitForRetry(m_Shared, std::move(prompt), std::move(cancellationToken));
    }

    // Yields the text for the player and a short code to show with it. Rethrowing lets the
    // handlers choose by type, so the error must not be null.
    std::pair<BackendHttpErrorResolver::TextReference, std::string> BackendHttpErrorResolver::ClassifyError(
        const std::exception_ptr& error, const Engine::CancellationToken& cancellationToken) const
    {
        const BackendTexts& texts = m_Shared->Texts;
        try
        {
            std::rethrow_exception(error);
        }
        catch (const Engine::OperationCanceled& canceled)
        {
            // A time-out is a cancellation that leaves the caller's token alone.
            if (cancellationToken.IsCancellationRequested() || !canceled.IsTimeout())
                return {texts.RequestError, "OperationCanceled"};
            return {texts.Timeout, "TIMEOUT"};
        }
        catch (const BackendHttpException& status)
        {
            const int code = status.StatusCode();
            // A 503 gives the server text and the code "503:" followed by its status name, a 404
            // the request text; 500 itself counts as a server error.
            return {code >= 500 ? texts.ServerError : texts.RequestError,
                    std::to_string(code) + ":" + HttpStatusName(code)};
        }
        catch (const Engine::Net::HttpError&)
        {
            return {texts.NoConnection, "NO_CONNECTION"};
        }
        catch (...)
        {
            // Takes what the handlers above leave over, such as an error thrown while a successful
            // response was being parsed.
            return {texts.RequestError, ErrorTypeName(error)};
        }
    }
} // namespace Scripts::Runtime::Backend
