/*
 * Turns a request into a transfer on CurlTransport, as a coroutine task or as a blocking call.
 * Both forms resolve the URL against the base address, pass on a timeout and a body limit, and
 * turn the transfer's outcome into a response or an exception. The client holds a shared list of
 * weak references to its transfers; a coroutine shares that list just long enough to enter its own
 * transfer. The destructor walks the list and abandons what is still in flight.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlTransport.h"

#include "CurlLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine::Net
{
    // The transfers this client started and that have not ended yet.
    struct HttpClient::Pending
    {
        // Weak references, so the list does not keep a transfer alive; an expired entry is one
        // that has ended.
        std::vector<std::weak_ptr<CurlTransfer>> Transfers;

        void Add(const std::shared_ptr<CurlTransfer>& transfer)
        {
            // Ended transfers are cleared out on each addition, which keeps the list from growing
            // with every request sent.
            Transfers.erase(
                std::remove_if(Transfers.begin(), Transfers.end(), [](const auto& weak) { return weak.expired(); }),
                Transfers.end());
            Transfers.push_back(transfer);
        }
    };

    namespace
    {
        struct UrlHandle
        {
            const CurlLibrary& Curl = CurlLibrary::Get();
            CURLU* Handle = Curl.Url();
            ~UrlHandle() { Curl.UrlCleanup(Handle); }
        };

        bool IsAbsolute(const std::string& url)
        {
            UrlHandle probe;
            return probe.Handle != nullptr &&
                   probe.Curl.UrlSet(probe.Handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
        }

        Task<HttpResponse> Run(std::shared_ptr<HttpClient::Pending> pending, HttpRequest request, std::string url,
                               double timeoutSeconds, size_t maxBodyBytes, CancellationToken token);
    } // namespace

    HttpClient::HttpClient(std::string baseAddress, double timeoutSeconds)
        : m_BaseAddress(std::move(baseAddress)), m_TimeoutSeconds(timeoutSeconds),
          m_MaxResponseBytes(CurlTransport::DefaultMaxBodyBytes), m_Pending(std::make_shared<Pending>())
    {
    }

    HttpClient::~HttpClient()
    {
        // The list is moved out first, so the loop walks a local vector that nothing set off by
        // Abandon can change.
        auto transfers = std::move(m_Pending->Transfers);
        for (const auto& weak : transfers)
            if (auto transfer = weak.lock())
                CurlTransport::Abandon(transfer);
    }

    size_t HttpClient::PendingCount() const
    {
        // Counts live entries instead of taking the size, since expired ones stay in the list
        // until the next Add.
        return static_cast<size_t>(std::count_if(m_Pending->Transfers.begin(), m_Pending->Transfers.end(),
                                                 [](const auto& weak) { return !weak.expired(); }));
    }

    std::string HttpClient::Resolve(const std::string& url) const
    {
        if (IsAbsolute(url))
            return url;
        UrlHandle resolved;
        if (resolved.Handle == nullptr || m_BaseAddress.empty() ||
            resolved.Curl.UrlSet(resolved.Handle, CURLUPART_URL, m_BaseAddress.c_str(), 0) != CURLUE_OK ||
            resolved.Curl.UrlSet(resolved.Handle, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        {
            throw std::invalid_argument("An invalid request URI was provided. Either the request URI must be an "
                                        "absolute URI or BaseAddress must be set.");
        }
        char* text = nullptr;
        if (resolved.Curl.UrlGet(resolved.Handle, CURLUPART_URL, &text, 0) != CURLUE_OK || text == nullptr)
            throw std::invalid_argument("An invalid request URI was provided.");
        std::string absolute(text);
        resolved.Curl.Free(text);
        return absolute;
    }

    Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token)
    {
        // Everything the request needs is taken now: the coroutine never touches the client
        // again, so the client may go away while it runs.
        std::string url;
        try
        {
            url = Resolve(request.Url);
        }
        catch (...)
        {
            // A bad URL comes back as a failed task, so the caller meets it when awaiting and not
            // as an exception from Send itself.
            return Task<HttpResponse>::FromException(std::current_exception());
        }
        // Read before the call below moves the request away, because the evaluation order of
        // arguments is not fixed.
        const double timeout = request.TimeoutSeconds.value_or(m_TimeoutSeconds);
        return Run(m_Pending, std::move(request), std::move(url), timeout, m_MaxResponseBytes, std::move(token));
    }

    HttpResponse HttpClient::SendBlocking(const HttpRequest& request) const
    {
        const std::string url = Resolve(request.Url);
        TransferResult result =
            CurlTransport::Perform(request, url, request.TimeoutSeconds.value_or(m_TimeoutSeconds), m_MaxResponseBytes);
        switch (result.Result)
        {
        case TransferResult::Outcome::Completed:
            return std::move(result.Response);
        case TransferResult::Outcome::TimedOut:
            throw HttpTimeout();
        case TransferResult::Outcome::Canceled:
            throw OperationCanceled();
        case TransferResult::Outcome::Failed:
            break;
        }
        throw HttpError(result.Error, result.Code);
    }

    namespace
    {
        // Parameters are taken by value so that they live in the coroutine's frame across the
        // wait.
        Task<HttpResponse> Run(std::shared_ptr<HttpClient::Pending> pending, HttpRequest request, std::string url,
                               double timeoutSeconds, size_t maxBodyBytes, CancellationToken token)
        {
            token.ThrowIfCancellationRequested();
            auto started = CurlTransport::Current().Start(request, url, timeoutSeconds, maxBodyBytes);
            pending->Add(started.Handle);
            pending.reset();

            std::weak_ptr<CurlTransfer> weak = started.Handle;
            // The callback holds a weak reference, so a cancellation that comes after the transfer
            // has ended finds nothing to cancel.
            CancellationRegistration registration = token.Register(
                [weak]
                {
                    if (auto transfer = weak.lock())
                        CurlTransport::Cancel(transfer);
                });
            // The strong reference is dropped before suspending; kept in the frame, it would hold
            // the transfer through the wait and its list entry could not expire.
            started.Handle.reset();

            TransferResult result = co_await started.Completion;
            registration.Dispose();
            switch (result.Result)
            {
            case TransferResult::Outcome::Completed:
                co_return std::move(result.Response);
            case TransferResult::Outcome::Canceled:
                throw OperationCanceled(token);
            case TransferResult::Outcome::TimedOut:
                throw HttpTimeout();
            case TransferResult::Outcome::Failed:
                break;
            }
            throw HttpError(result.Error, result.Code);
        }
    } // namespace
} // namespace Engine::Net
