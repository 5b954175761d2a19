/*
 * Simulates an asset pack store: it runs downloads as coroutines over frames and reports their
 * progress to callbacks. Fetch finds or makes the pack's run, a shared record that survives
 * between fetches, and starts Simulate for a pack listed as not installed, or ReportNextFrame for
 * one whose answer is already known. Cancel and Reset reach a running download through the token
 * source of its run, and the mobile data question releases downloads waiting for Wi-Fi. In
 * scripted mode fetches start nothing, and Deliver passes states to the callback. The shared state
 * is unguarded and belongs to the main thread.
 */
#include "engine/platform/PackStore.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

namespace Engine::Platform
{
    namespace
    {
        // One pack's downloads. Main thread only, like the store's callbacks.
        struct PackRun
        {
            std::string Name;
            PackStore::StateCallback Callback;
            bool Running = false;
            // Reset forgot it: a simulation still running stops without a word.
            bool Abandoned = false;
            // A simulated pack whose download has completed.
            bool Installed = false;
            int32_t Fetches = 0;
            int32_t Cancels = 0;
            // Kept across fetches, so FailFirst counts failed downloads of the pack rather than
            // tries within one.
            int32_t Failures = 0;
            // Cancelled by Cancel (and by Reset) while a download runs.
            CancellationTokenSource Cancel;
            // Never completed: what a stalled download waits for, until it is cancelled.
            TaskCompletionSource<> Stalled;
        };

        struct StoreState
        {
            PackStoreOptions Options;
            std::map<std::string, std::shared_ptr<PackRun>, std::less<>> Packs;
            // Completed once the player allows mobile data.
            TaskCompletionSource<> MobileDataAllowed;
        };

        StoreState& State()
        {
            static StoreState state;
            return state;
        }

        constexpr const char* LoggerName = "Engine.Platform.PackStore";

        // Finds the run or makes an empty one, so cancelling a pack that was never fetched also
        // leaves a record.
        std::shared_ptr<PackRun> RunOf(const std::string& name)
        {
            auto& packs = State().Packs;
            auto found = packs.find(name);
            if (found == packs.end())
            {
                auto run = std::make_shared<PackRun>();
                run->Name = name;
                found = packs.emplace(name, std::move(run)).first;
            }
            return found->second;
        }

        // The pointer leads into the options' list and dies with it when Configure or Reset
        // replaces the options.
        const SimulatedPack* SimulationOf(const std::string& name)
        {
            const auto& listed = State().Options.NotInstalled;
            const auto found = std::find_if(listed.begin(), listed.end(),
                                            [&name](const SimulatedPack& pack) { return pack.Name == name; });
            return found != listed.end() ? &*found : nullptr;
        }

        std::filesystem::path PacksFolder()
        {
            const auto& folder = State().Options.Folder;
            return folder.empty() ? std::filesystem::path(Application::StreamingAssetsPath()) / "packs" : folder;
        }

        void Report(const PackRun& run, PackStatus status, uint64_t total, uint64_t bytes, PackError error)
        {
            if (run.Abandoned || !run.Callback)
                return;
            PackState state;
            state.Name = run.Name;
            state.Status = static_cast<int32_t>(status);
            state.TotalBytes = total;
            state.BytesDownloaded = bytes;
            // Progress is the fraction of bytes, 25 of 100 giving 0.25. A total of zero can't be
            // divided by, so it reads 1 when completed and 0 otherwise.
            state.TransferProgress = total == 0
                                         ? (status == PackStatus::Completed ? 1.0f : 0.0f)
                                         : static_cast<float>(static_cast<double>(bytes) / static_cast<double>(total));
            state.Error = static_cast<int32_t>(error);
            // A copy: the callback may start another download of the pack.
            const PackStore::StateCallback callback = run.Callback;
            callback(state);
        }

        // Marks the run ended however the coroutine ends, also when its runtime drops it.
        struct EndOfRun
        {
            std::shared_ptr<PackRun> Run;
            ~EndOfRun() { Run->Running = false; }
        };

        // Gives an already known outcome one frame later rather than inside Fetch.
        Task<> ReportNextFrame(std::shared_ptr<PackRun> run, PackStatus status, PackError error)
        {
            const EndOfRun end{run};
            const Task<> next = NextFrame();
            co_await next;
            Report(*run, status, 0, 0, error);
        }

        // Walks a download through pending, downloading, transferring and completed, with a
        // failure, a Wi-Fi wait or a stall on the way if the pack asks for it. The pack is copied
        // because Reset can drop the options while the coroutine is suspended.
        Task<> Simulate(std::shared_ptr<PackRun> run, SimulatedPack pack, Task<> mobileDataAllowed)
        {
            const EndOfRun end{run};
            const CancellationToken token = run->Cancel.Token();
            const uint64_t size = pack.Size;
            uint64_t bytes = 0;
            try
            {
                const Task<> queued = NextFrame(token);
                co_await queued;
                Report(*run, PackStatus::Pending, size, 0, PackError::NoError);
                const Task<> started = NextFrame(token);
                co_await started;
                // With FailFirst 2, the first two downloads that get here fail and the third goes
                // on.
                if (run->Failures < pack.FailFirst)
                {
                    ++run->Failures;
                    Report(*run, PackStatus::Failed, size, 0, pack.Error);
                    co_return;
                }
                // Consent given earlier skips this wait. The task stems from the time of the
                // fetch; a cancelled token ends the wait with OperationCanceled.
                if (pack.WaitsForWifi && !mobileDataAllowed.IsCompleted())
                {
                    Report(*run, PackStatus::WaitingForWifi, size, 0, PackError::NoError);
                    const Task<> allowed = mobileDataAllowed.WithCancellation(token);
                    co_await allowed;
                }
                if (pack.Stalls)
                {
                    Report(*run, PackStatus::Downloading, size, 0, PackError::NoError);
                    const Task<> stalled = run->Stalled.GetTask().WithCancellation(token);
                    co_await stalled;
                }
                double elapsed = 0;
                while (bytes < size)
                {
                    elapsed += static_cast<double>(Time::UnscaledDeltaTime());
                    // Bytes follow elapsed time: 100 bytes over 2 seconds stand at 25 after 0.5.
                    // Past the end, or with no duration set, the full size is taken at once, which
                    // is what ends the loop.
                    bytes =
                        pack.Seconds <= 0 || elapsed >= pack.Seconds
                            ? size
                            : std::min(size, static_cast<uint64_t>(static_cast<double>(size) * elapsed / pack.Seconds));
                    Report(*run, PackStatus::Downloading, size, bytes, PackError::NoError);
                    const Task<> step = NextFrame(token);
                    co_await step;
                }
                Report(*run, PackStatus::Transferring, size, size, PackError::NoError);
                const Task<> transferred = NextFrame(token);
                co_await transferred;
            }
            catch (const OperationCanceled&)
            {
                // Reports the bytes reached so far; after Reset the run is abandoned and this says
                // nothing.
                Report(*run, PackStatus::Canceled, size, bytes, PackError::NoError);
                co_return;
            }
            // Set before the report, so a callback that asks GetPackLocation on completion gets
            // past the installed check.
            run->Installed = true;
            Report(*run, PackStatus::Completed, size, size, PackError::NoError);
        }

        // The consent source is the one current when the question was asked, so an answer that
        // arrives after Reset doesn't release later downloads. Consent is completed before the
        // callback hears the answer.
        Task<> AnswerNextFrame(std::function<void(bool)> callback, bool allowed, TaskCompletionSource<> consent)
        {
            const Task<> next = NextFrame();
            co_await next;
            if (allowed)
                consent.TrySetResult();
            if (callback)
                callback(allowed);
        }
    } // namespace

    void PackStore::Configure(PackStoreOptions options)
    {
        // Reset comes first because it puts default options back and would wipe the new ones.
        Reset();
        State().Options = std::move(options);
    }

    void PackStore::Reset()
    {
        auto& state = State();
        for (auto& [name, run] : state.Packs)
        {
            // Marked before cancelling, so a coroutine that resumes from the cancellation already
            // finds itself abandoned.
            run->Abandoned = true;
            run->Cancel.Cancel();
        }
        state.Packs.clear();
        state.Options = PackStoreOptions();
        state.MobileDataAllowed = TaskCompletionSource<>();
    }

    // Gives the pack's folder, or empty text when it has none. A simulated pack must have finished
    // its download first, even if its folder is already on disk.
    std::string PackStore::GetPackLocation(const std::string& name)
    {
        // An empty name would otherwise resolve to the packs folder itself.
        if (name.empty())
            return {};
        if (SimulationOf(name) != nullptr)
        {
            const auto found = State().Packs.find(name);
            if (found == State().Packs.end() || !found->second->Installed)
                return {};
        }
        const std::filesystem::path folder = PacksFolder() / name;
        std::error_code failure;
        return std::filesystem::is_directory(folder, failure) ? folder.generic_string() : std::string();
    }

    void PackStore::Fetch(const std::vector<std::string>& names, StateCallback callback)
    {
        for (const std::string& name : names)
        {
            Log::Get(LoggerName).Info("pack store: fetch '{}' (stand-in)", name);
            const std::shared_ptr<PackRun> run = RunOf(name);
            ++run->Fetches;
            // The newest callback takes over, also for a download already running, which then
            // reports to it.
            run->Callback = callback;
            if (State().Options.Scripted || run->Running)
                continue;
            run->Running = true;
            // A new source per run, so an earlier Cancel doesn't stop this download.
            run->Cancel = CancellationTokenSource();
            const SimulatedPack* simulated = SimulationOf(name);
            if (simulated != nullptr && !run->Installed)
                Simulate(run, *simulated, State().MobileDataAllowed.GetTask()).Forget();
            else if (!GetPackLocation(name).empty())
                ReportNextFrame(run, PackStatus::Completed, PackError::NoError).Forget();
            else
                ReportNextFrame(run, PackStatus::Failed, PackError::PackUnavailable).Forget();
        }
    }

    void PackStore::Cancel(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            Log::Get(LoggerName).Info("pack store: cancel '{}' (stand-in)", name);
            const std::shared_ptr<PackRun> run = RunOf(name);
            ++run->Cancels;
            if (run->Running)
                run->Cancel.Cancel();
        }
    }

    void PackStore::ShowCellularDataConfirmation(std::function<void(bool allowed)> callback)
    {
        const bool allowed = State().Options.MobileDataAllowed;
        Log::Get(LoggerName).Info("pack store: mobile data question, answered {} (stand-in)", allowed ? "yes" : "no");
        AnswerNextFrame(std::move(callback), allowed, State().MobileDataAllowed).Forget();
    }

    // Passes a hand-made state to the pack's callback as it is, touching neither the run nor its
    // counts. False means that the pack wasn't fetched since the last reset or has no callback.
    bool PackStore::Deliver(const PackState& state)
    {
        const auto found = State().Packs.find(state.Name);
        if (found == State().Packs.end() || !found->second->Callback)
            return false;
        const StateCallback callback = found->second->Callback;
        callback(state);
        return true;
    }

    int32_t PackStore::FetchCount(const std::string& name)
    {
        const auto found = State().Packs.find(name);
        return found != State().Packs.end() ? found->second->Fetches : 0;
    }

    int32_t PackStore::CancelCount(const std::string& name)
    {
        const auto found = State().Packs.find(name);
        return found != State().Packs.end() ? found->second->Cancels : 0;
    }
} // namespace Engine::Platform
