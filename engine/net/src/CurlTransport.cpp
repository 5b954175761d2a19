/*
 * Runs HTTP transfers through libcurl, either many at once on a multi handle moved on once a
 * frame, or one at a time on the calling thread. Start and Perform share the same set-up,
 * callbacks and outcome mapping; they differ in who drives the easy handle. The callbacks build
 * the response inside the transfer while libcurl runs, and a started transfer stays in the active
 * map until it finishes, is cancelled or is abandoned. Whichever of those comes first sets its
 * finished flag, which turns the others into no-ops. Main-thread use replaces locking here: the
 * map, the flag and the multi handle have no mutex.
 */
#include "engine/net/CurlTransport.h"

#include "CurlLibrary.h"

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/MathCs.h"
#include "engine/core/SharedLibrary.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace Engine::Net
{
    namespace
    {
        // Loads the library, fills the function table and runs libcurl's global set-up, which has
        // to come before any other libcurl call. CurlLibrary::Get calls it while initialising its
        // static, so a successful open happens once.
        CurlLibrary Open()
        {
            // Static, because the table returned below holds raw addresses inside this library and
            // they must stay valid after the function returns. It also stays loaded when the
            // global set-up fails and Open runs again.
            static const SharedLibrary library("libcurl.so.4");
            CurlLibrary curl;
            // The compiler cannot tell whether a name string belongs to the member beside it, so a
            // new entry needs both to name the same function.
            library.Bind(curl.GlobalInit, "curl_global_init");
            library.Bind(curl.EasyInit, "curl_easy_init");
            library.Bind(curl.EasyCleanup, "curl_easy_cleanup");
            library.Bind(curl.EasySetopt, "curl_easy_setopt");
            library.Bind(curl.EasyGetinfo, "curl_easy_getinfo");
            library.Bind(curl.EasyPerform, "curl_easy_perform");
            library.Bind(curl.EasyStrerror, "curl_easy_strerror");
            library.Bind(curl.SlistAppend, "curl_slist_append");
            library.Bind(curl.SlistFreeAll, "curl_slist_free_all");
            library.Bind(curl.MultiInit, "curl_multi_init");
            library.Bind(curl.MultiCleanup, "curl_multi_cleanup");
            library.Bind(curl.MultiAddHandle, "curl_multi_add_handle");
            library.Bind(curl.MultiRemoveHandle, "curl_multi_remove_handle");
            library.Bind(curl.MultiPerform, "curl_multi_perform");
            library.Bind(curl.MultiInfoRead, "curl_multi_info_read");
            library.Bind(curl.MultiStrerror, "curl_multi_strerror");
            library.Bind(curl.Url, "curl_url");
            library.Bind(curl.UrlCleanup, "curl_url_cleanup");
            library.Bind(curl.UrlSet, "curl_url_set");
            library.Bind(curl.UrlGet, "curl_url_get");
            library.Bind(curl.Free, "curl_free");
            if (curl.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                throw std::runtime_error("libcurl could not be initialised");
            return curl;
        }

        const CurlLibrary& Curl()
        {
            return CurlLibrary::Get();
        }

        // Header names are stored in this form, so the look-up of "location" matches whatever case
        // the server used.
        std::string Lower(std::string_view text)
        {
            std::string lowered(text);
            // The lambda takes an unsigned char because tolower is undefined for negative values,
            // which a plain char above 127 can give.
            std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return lowered;
        }

        // Strips blanks at both ends, and the line ending at the back, as libcurl hands header
        // lines over with their CR LF. The result is a view into the caller's buffer, so it has to
        // be copied before that buffer goes. A bare "\r\n" comes out empty, which OnHeaderLine
        // takes as the end of a header block.
        std::string_view Trim(std::string_view text)
        {
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
                text.remove_prefix(1);
            while (!text.empty() &&
                   (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
                text.remove_suffix(1);
            return text;
        }

        // Helps OnHeaderLine decide whether another response will follow this one. A 304 is not in
        // the list, so its header block counts as the final one.
        bool IsRedirect(int status)
        {
            return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        }
    } // namespace

    // The guarded static makes simultaneous first callers wait for one Open, which matters because
    // blocking transfers can start on other threads.
    const CurlLibrary& CurlLibrary::Get()
    {
        // A failed open throws here and is tried again on the next call.
        static const CurlLibrary curl = Open();
        return curl;
    }

    // The state of one transfer, used by started and blocking transfers alike. libcurl holds raw
    // pointers to this object and to its error buffer, so it must neither move nor die while the
    // easy handle is in use.
    class CurlTransfer
    {
    public:
        CURL* Easy = nullptr;
        curl_slist* HeaderList = nullptr;
        // Weak, since the Impl's active map already holds the transfer strongly and a strong link
        // back would form a cycle. It stays empty for a blocking transfer.
        std::weak_ptr<CurlTransport::Impl> Owner;
        // Present from Start until the transfer ends. Resetting it without a result is how a
        // transfer is abandoned.
        std::optional<TaskCompletionSource<TransferResult>> Completion;
        HttpResponse Response;
        char ErrorBuffer[CURL_ERROR_SIZE] = {};
        bool CompleteAtHeaders = false;
        bool Redirects = true;
        size_t MaxBodyBytes = CurlTransport::DefaultMaxBodyBytes;
        bool BodyTooLarge = false;
        // Set once the final header block has ended; later lines are trailers.
        bool HeadersDone = false;
        // Set once, by whichever of completion, cancelling or abandoning comes first; main thread
        // only.
        bool Finished = false;

        ~CurlTransfer() { Release(); }

        // Frees the easy handle before the header list, since the handle still refers to the list.
        // The pointers are cleared so that the destructor does nothing after Detach has already
        // released them. A handle in a multi must be removed from it first.
        void Release()
        {
            if (Easy != nullptr)
            {
                Curl().EasyCleanup(Easy);
                Easy = nullptr;
            }
            if (HeaderList != nullptr)
            {
                Curl().SlistFreeAll(HeaderList);
                HeaderList = nullptr;
            }
        }

        // Takes one header line at a time and rebuilds Response for the block it belongs to.
        // Redirects and interim replies each bring a block of their own, so the one left at the
        // end is that of the final response.
        void OnHeaderLine(std::string_view line)
        {
            if (HeadersDone)
                return;
            if (line.substr(0, 5) == "HTTP/")
            {
                // A new response block (after a redirect or a 100 Continue) replaces the last.
                Response.Headers.clear();
                Response.ReasonPhrase.clear();
                Response.StatusCode = 0;
                // "HTTP/1.1 204 No Content" splits at index 8; the three digits add up as 2, 20,
                // 204, and the trimmed remainder is "No Content". Without a space the status stays
                // 0, and a line that ends after the code leaves the reason empty.
                const auto firstSpace = line.find(' ');
                if (firstSpace != std::string_view::npos)
                {
                    std::string_view rest = line.substr(firstSpace + 1);
                    int status = 0;
                    size_t digits = 0;
                    while (digits < rest.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(rest[digits])))
                        status = status * 10 + (rest[digits++] - '0');
                    Response.StatusCode = status;
                    Response.ReasonPhrase = std::string(Trim(rest.substr(digits)));
                }
                return;
            }
            const std::string_view trimmed = Trim(line);
            if (trimmed.empty())
            {
                // A blank line ends a block, but not necessarily the headers. After a 100, or a
                // 302 with a Location, another block is expected and HeadersDone stays false; a
                // 302 without a Location is final. Marking too early would make a headers-only
                // request complete with the redirect instead of its target.
                const int status = Response.StatusCode;
                const bool interim = status >= 100 && status < 200;
                const bool followed = Redirects && IsRedirect(status) && Response.Has("location");
                if (!interim && !followed)
                    HeadersDone = true;
                return;
            }
            if ((line.front() == ' ' || line.front() == '\t') && !Response.Headers.empty())
            {
                // An obsolete folded continuation line.
                Response.Headers.back().Value += " ";
                Response.Headers.back().Value += std::string(trimmed);
                return;
            }
            const auto colon = line.find(':');
            if (colon == std::string_view::npos)
                return;
            Response.Headers.push_back(
                HttpHeader{Lower(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
        }

        // libcurl's C-style hook, called with each complete header line; the data has no
        // terminating zero, hence the explicit length. Returning fewer bytes than were given makes
        // libcurl abort with a write error, which Outcome turns back into success for a
        // headers-only request.
        static size_t HeaderCallback(char* data, size_t size, size_t count, void* self)
        {
            auto* transfer = static_cast<CurlTransfer*>(self);
            transfer->OnHeaderLine(std::string_view(data, size * count));
            // Stop here when only the headers are wanted: the transfer ends as if complete.
            if (transfer->CompleteAtHeaders && transfer->HeadersDone)
                return 0;
            return size * count;
        }

        // Appends each piece of body as it arrives, up to the limit.
        static size_t WriteCallback(char* data, size_t size, size_t count, void* self)
        {
            auto* transfer = static_cast<CurlTransfer*>(self);
            if (transfer->CompleteAtHeaders && transfer->HeadersDone)
                return size * count; // the body is not wanted
            // Comparing with the room left avoids a sum that could overflow, and the subtraction
            // cannot wrap because this check keeps Body within the limit. With a limit of 10 and 8
            // bytes held, a piece of 2 fits exactly and a piece of 3 stops the transfer.
            if (size * count > transfer->MaxBodyBytes - transfer->Response.Body.size())
            {
                transfer->BodyTooLarge = true;
                return 0; // libcurl stops the transfer
            }
            transfer->Response.Body.append(data, size * count);
            return size * count;
        }
    };

    namespace
    {
        // Turns libcurl's code and the transfer's flags into a result. The headers-only test comes
        // first, because such a transfer was stopped on purpose and its code says it failed. The
        // response is moved out, so call this once per transfer; a time-out or failure returns no
        // partial response.
        TransferResult Outcome(CurlTransfer& transfer, CURLcode code)
        {
            TransferResult result;
            if (code == CURLE_OK || (transfer.CompleteAtHeaders && transfer.HeadersDone))
            {
                result.Result = TransferResult::Outcome::Completed;
                result.Response = std::move(transfer.Response);
                return result;
            }
            if (code == CURLE_OPERATION_TIMEDOUT)
            {
                result.Result = TransferResult::Outcome::TimedOut;
                return result;
            }
            result.Result = TransferResult::Outcome::Failed;
            result.Code = static_cast<int>(code);
            // libcurl only knows that a callback refused the data, so the flag supplies the real
            // reason. Code still carries libcurl's own value.
            if (transfer.BodyTooLarge)
            {
                result.Error = "The response body is larger than the limit of " +
                               std::to_string(transfer.MaxBodyBytes) + " bytes.";
                return result;
            }
            // The general text for the code comes first, then the detail libcurl wrote into the
            // buffer, if it wrote one.
            result.Error = Curl().EasyStrerror(code);
            if (transfer.ErrorBuffer[0] != '\0')
                result.Error += std::string(": ") + transfer.ErrorBuffer;
            return result;
        }

        // Sets up the easy handle for either way of running it. libcurl copies the URL, the method
        // and the body, so the request may go away afterwards; the transfer itself, its error
        // buffer and its header list are kept by address.
        void Configure(CurlTransfer& transfer, const HttpRequest& request, const std::string& url,
                       double timeoutSeconds, size_t maxBodyBytes)
        {
            const CurlLibrary& curl = Curl();
            CURL* easy = transfer.Easy;
            transfer.CompleteAtHeaders = request.CompleteAtHeaders;
            transfer.MaxBodyBytes = maxBodyBytes;

            curl.EasySetopt(easy, CURLOPT_URL, url.c_str());
            curl.EasySetopt(easy, CURLOPT_PRIVATE, &transfer);
            curl.EasySetopt(easy, CURLOPT_ERRORBUFFER, transfer.ErrorBuffer);
            // Keeps libcurl from using signals for its time-outs, which would be unsafe in a
            // process with several threads.
            curl.EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl.EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl.EasySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl.EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl.EasySetopt(easy, CURLOPT_MAXREDIRS, 50L);
            curl.EasySetopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::HeaderCallback);
            curl.EasySetopt(easy, CURLOPT_HEADERDATA, &transfer);
            curl.EasySetopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::WriteCallback);
            curl.EasySetopt(easy, CURLOPT_WRITEDATA, &transfer);

            // A non-positive, NaN or huge time-out means "wait as long as it takes".
            if (std::isfinite(timeoutSeconds) && timeoutSeconds > 0.0)
            {
                // Rounded up to at least 1, since libcurl reads 0 as no limit: 0.0004 seconds is
                // 0.4 ms and becomes 1, while 2.5 seconds becomes 2500.
                const int64_t ms =
                    std::max<int64_t>(1, MathCs::SaturatingCast<int64_t>(std::ceil(timeoutSeconds * 1000.0)));
                curl.EasySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
            }

            if (request.Method == "HEAD")
            {
                // Tells libcurl to expect no body, so it does not wait for the bytes that a HEAD
                // reply's Content-Length announces.
                curl.EasySetopt(easy, CURLOPT_NOBODY, 1L);
            }
            else if (request.Method == "GET" && request.Body.empty())
            {
                curl.EasySetopt(easy, CURLOPT_HTTPGET, 1L);
            }
            else
            {
                // This replaces just the method word. A DELETE without a body sends no body
                // fields, while a GET with a body comes through here too and sends it. POST needs
                // no override, as setting the body fields selects it.
                if (request.Method != "POST")
                    curl.EasySetopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
                if (!request.Body.empty() || request.Method == "POST" || request.Method == "PUT" ||
                    request.Method == "PATCH")
                {
                    // The size must be set before the copy: libcurl copies that many bytes, and
                    // would otherwise stop at the first zero byte of a binary body. An empty POST,
                    // PUT or PATCH is sent with length 0.
                    curl.EasySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
                    curl.EasySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
                }
            }

            // The transfer takes ownership of this list, because libcurl does not copy it and
            // reads it while the transfer runs. An entry with nothing after the colon removes a
            // header that libcurl would add by itself.
            curl_slist* headers = nullptr;
            for (const auto& header : request.Headers)
                headers = curl.SlistAppend(headers, (header.Name + ": " + header.Value).c_str());
            if (!request.ContentType.empty())
                headers = curl.SlistAppend(headers, ("Content-Type: " + request.ContentType).c_str());
            else if (request.Method != "GET" && request.Method != "HEAD")
                // libcurl would name a form type for a body it sends; a request without one has none.
                headers = curl.SlistAppend(headers, "Content-Type:");
            // No "Expect: 100-continue" round trip for larger bodies.
            headers = curl.SlistAppend(headers, "Expect:");
            transfer.HeaderList = headers;
            curl.EasySetopt(easy, CURLOPT_HTTPHEADER, headers);
        }
    } // namespace

    // Kept in a shared_ptr apart from the transport, so the frame hook and the transfers can refer
    // to it weakly and find out when it has gone.
    struct CurlTransport::Impl : std::enable_shared_from_this<CurlTransport::Impl>
    {
        CURLM* Multi = nullptr;
        Runtime* Owner = nullptr;
        Runtime::HookId Hook = 0;
        uint64_t NextId = 1;
        // The strong references here keep a running transfer alive, and at a fixed address for
        // libcurl, even when the caller drops its handle.
        std::map<uint64_t, std::shared_ptr<CurlTransfer>> Active;

        // Takes the transfer out of the map and the multi handle, then frees its libcurl objects;
        // removal from the multi has to precede the clean-up. Erasing may drop a strong reference,
        // so the caller must hold one of its own, outside Active.
        void Detach(CurlTransfer& transfer)
        {
            for (auto it = Active.begin(); it != Active.end(); ++it)
            {
                if (it->second.get() == &transfer)
                {
                    Active.erase(it);
                    break;
                }
            }
            if (transfer.Easy != nullptr && Multi != nullptr)
                Curl().MultiRemoveHandle(Multi, transfer.Easy);
            transfer.Release();
        }

        // Ends a transfer with a result. The flag is set and the transfer detached before the task
        // completes, so code resumed by the completion finds it already gone and may start or
        // cancel transfers freely.
        void Finish(const std::shared_ptr<CurlTransfer>& transfer, TransferResult result)
        {
            if (transfer->Finished)
                return;
            transfer->Finished = true;
            Detach(*transfer);
            // Moved to a local so that the transfer no longer holds its producer while the result
            // is delivered.
            auto completion = std::move(transfer->Completion);
            transfer->Completion.reset();
            if (completion)
                completion->TrySetResult(std::move(result));
        }

        // Same steps as Finish, but without a result.
        void Abandon(const std::shared_ptr<CurlTransfer>& transfer)
        {
            if (transfer->Finished)
                return;
            transfer->Finished = true;
            Detach(*transfer);
            // Dropping the only producer leaves the task pending for good: its awaiters go.
            transfer->Completion.reset();
        }

        // Lets libcurl do whatever work is ready, which runs the header and body callbacks, then
        // completes what has ended.
        void Pump()
        {
            if (Active.empty())
                return;
            int running = 0;
            Curl().MultiPerform(Multi, &running);

            // Gather first, complete afterwards: a completion may start or stop transfers.
            std::vector<std::pair<std::shared_ptr<CurlTransfer>, CURLcode>> done;
            int queued = 0;
            while (CURLMsg* message = Curl().MultiInfoRead(Multi, &queued))
            {
                if (message->msg != CURLMSG_DONE)
                    continue;
                // Finds the transfer by the pointer Configure stored in the handle. The code is
                // copied out now, because the message does not survive removing the handle from
                // the multi, which Finish does.
                CurlTransfer* raw = nullptr;
                Curl().EasyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
                for (auto& [id, transfer] : Active)
                    if (transfer.get() == raw)
                        done.emplace_back(transfer, message->data.result);
            }
            // Also picks up headers-only transfers that have all they need but for which libcurl
            // has reported no end yet. Those already gathered are skipped, so none is listed
            // twice.
            for (auto& [id, transfer] : Active)
            {
                // Named, as clang before 16 cannot capture a structured binding.
                const auto& candidate = transfer;
                const bool listed =
                    std::any_of(done.begin(), done.end(), [&](const auto& entry) { return entry.first == candidate; });
                if (!listed && transfer->CompleteAtHeaders && transfer->HeadersDone)
                    done.emplace_back(transfer, CURLE_OK);
            }
            for (auto& [transfer, code] : done)
            {
                // An earlier completion in this loop may have cancelled this one. The shared_ptr
                // in the list keeps it valid to look at, though it has left Active.
                if (transfer->Finished)
                    continue;
                Finish(transfer, Outcome(*transfer, code));
            }
        }
    };

    CurlTransport::CurlTransport(Runtime& runtime) : m_Impl(std::make_shared<Impl>())
    {
        m_Impl->Multi = Curl().MultiInit();
        if (m_Impl->Multi == nullptr)
            throw std::runtime_error("libcurl could not create a multi handle");
        m_Impl->Owner = &runtime;
        // The hook holds a weak reference, so it does not prolong the Impl's life and does nothing
        // once the transport has gone. While Pump runs, the locked pointer keeps the Impl alive.
        std::weak_ptr<Impl> weak = m_Impl;
        m_Impl->Hook = runtime.AddPhaseHook(FramePhase::IoCompletions,
                                            [weak]
                                            {
                                                if (auto impl = weak.lock())
                                                    impl->Pump();
                                            });
    }

    CurlTransport::~CurlTransport()
    {
        // Copied first, since Abandon erases from Active and would invalidate the loop. The easy
        // handles must leave the multi before it is cleaned up.
        std::vector<std::shared_ptr<CurlTransfer>> pending;
        for (auto& [id, transfer] : m_Impl->Active)
            pending.push_back(transfer);
        for (auto& transfer : pending)
            m_Impl->Abandon(transfer);
        Curl().MultiCleanup(m_Impl->Multi);
        // Detach tests for null, so an Impl that is still referenced elsewhere does not use the
        // freed handle.
        m_Impl->Multi = nullptr;
    }

    CurlTransport& CurlTransport::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("HTTP needs a running engine: there is no current runtime.");
        return runtime->Extension<CurlTransport>();
    }

    // Failures to create or add the handle are reported through the task as Failed, like those of
    // a running transfer. The task is taken before anything can fail, because ending the transfer
    // drops its producer.
    CurlTransport::Started CurlTransport::Start(const HttpRequest& request, const std::string& url,
                                                double timeoutSeconds, size_t maxBodyBytes)
    {
        auto transfer = std::make_shared<CurlTransfer>();
        transfer->Owner = m_Impl;
        transfer->Completion.emplace();
        Task<TransferResult> completion = transfer->Completion->GetTask();

        CURL* easy = Curl().EasyInit();
        if (easy == nullptr)
        {
            TransferResult failed;
            failed.Error = "libcurl could not create a transfer";
            // Finished by hand, as the transfer is not in Active yet and there is nothing to
            // detach. The result's default outcome is already Failed.
            transfer->Finished = true;
            transfer->Completion->TrySetResult(std::move(failed));
            transfer->Completion.reset();
            return Started{transfer, completion};
        }
        transfer->Easy = easy;
        Configure(*transfer, request, url, timeoutSeconds, maxBodyBytes);

        const uint64_t id = m_Impl->NextId++;
        // Entered before the handle is added, so that a refusal can go through Finish, which takes
        // it out again. Code stays 0 in that case, because the multi interface has its own set of
        // codes.
        m_Impl->Active.emplace(id, transfer);
        const CURLMcode added = Curl().MultiAddHandle(m_Impl->Multi, easy);
        if (added != CURLM_OK)
        {
            TransferResult failed;
            failed.Error = Curl().MultiStrerror(added);
            m_Impl->Finish(transfer, std::move(failed));
        }
        return Started{transfer, completion};
    }

    void CurlTransport::Cancel(const std::shared_ptr<CurlTransfer>& transfer)
    {
        if (!transfer)
            return;
        if (!MainThread::IsMainThread())
        {
            // The lambda holds a copy of the pointer, so the transfer lives until the posted call
            // runs. Finished is read only after the move to the main thread, where it is written.
            MainThread::Post([transfer] { Cancel(transfer); });
            return;
        }
        auto owner = transfer->Owner.lock();
        if (!owner || transfer->Finished)
            return;
        TransferResult canceled;
        canceled.Result = TransferResult::Outcome::Canceled;
        owner->Finish(transfer, std::move(canceled));
    }

    // Unlike Cancel, this does not move to the main thread, so it must be called there.
    void CurlTransport::Abandon(const std::shared_ptr<CurlTransfer>& transfer)
    {
        if (!transfer)
            return;
        if (auto owner = transfer->Owner.lock())
            owner->Abandon(transfer);
    }

    // The transfer lives on the stack with no owner and no task, since EasyPerform returns only
    // when it has ended. Outcome moves the response out before the destructor frees the handle and
    // the header list.
    TransferResult CurlTransport::Perform(const HttpRequest& request, const std::string& url, double timeoutSeconds,
                                          size_t maxBodyBytes)
    {
        CurlTransfer transfer;
        transfer.Easy = Curl().EasyInit();
        if (transfer.Easy == nullptr)
        {
            TransferResult failed;
            failed.Error = "libcurl could not create a transfer";
            return failed;
        }
        Configure(transfer, request, url, timeoutSeconds, maxBodyBytes);
        return Outcome(transfer, Curl().EasyPerform(transfer.Easy));
    }

    void CurlTransport::Pump()
    {
        m_Impl->Pump();
    }

    size_t CurlTransport::ActiveCount() const
    {
        return m_Impl->Active.size();
    }
} // namespace Engine::Net
