#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Engine
{
    class Runtime;
}

namespace Engine::Net
{
    // How one transfer ended.
    struct TransferResult
    {
        enum class Outcome
        {
            Completed,
            Canceled,
            TimedOut,
            Failed,
        };

        Outcome Result = Outcome::Failed;
        HttpResponse Response;
        // For Failed: what went wrong, and libcurl's code (a body past the limit fails too).
        std::string Error;
        int Code = 0;
    };

    class CurlTransfer;

    // The one HTTP transport: a libcurl multi handle per runtime, pumped at the frame
    // loop's I/O-completions phase, so every transfer completes on the main thread and no
    // thread of our own is needed. TLS peer and host checks are on (libcurl's defaults);
    // only http and https are spoken, redirects included.
    //
    // A runtime extension: Current() makes it for the current runtime; it goes with the
    // runtime, and transfers still running then never complete (their awaiters are
    // dropped, not resumed). Main thread only.
    class CurlTransport
    {
    public:
        explicit CurlTransport(Runtime& runtime);
        ~CurlTransport();
        CurlTransport(const CurlTransport&) = delete;
        CurlTransport& operator=(const CurlTransport&) = delete;

        // The transport of the current runtime; std::logic_error when there is none.
        static CurlTransport& Current();

        // The largest response body a transfer takes unless told otherwise; far above any
        // reply the game expects, so only a broken or hostile server reaches it.
        static constexpr size_t DefaultMaxBodyBytes = size_t{64} * 1024 * 1024;

        struct Started
        {
            std::shared_ptr<CurlTransfer> Handle;
            // Completes at a later pump; it never fails, the outcome says how it ended.
            Task<TransferResult> Completion;
        };

        // `url` is absolute. The transfer begins at the next pump. A body longer than
        // maxBodyBytes fails the transfer.
        Started Start(const HttpRequest& request, const std::string& url, double timeoutSeconds,
                      size_t maxBodyBytes = DefaultMaxBodyBytes);

        // Stops a running transfer: its task completes as Canceled. Safe from any thread
        // (off the main thread the stop is posted to it); nothing when it already ended.
        static void Cancel(const std::shared_ptr<CurlTransfer>& transfer);
        // Stops a running transfer without completing its task (its awaiters are dropped).
        static void Abandon(const std::shared_ptr<CurlTransfer>& transfer);

        // One transfer on the calling thread, blocking it until the transfer ends; no runtime
        // is needed. For the few callers that must wait where they stand.
        static TransferResult Perform(const HttpRequest& request, const std::string& url, double timeoutSeconds,
                                      size_t maxBodyBytes = DefaultMaxBodyBytes);

        // Moves every transfer on as far as it can go without blocking, and completes the
        // finished ones. The frame loop calls it.
        void Pump();
        size_t ActiveCount() const;

        // The multi handle and its transfers; opaque.
        struct Impl;

    private:
        std::shared_ptr<Impl> m_Impl;
    };
} // namespace Engine::Net
