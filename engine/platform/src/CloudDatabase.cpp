/*
 * Reads and writes JSON records by id over HTTP, adding the bearer token of whoever is signed in
 * when the request is built. Reads go out on their own, while writes form a chain in which each
 * waits for the one before it, so they are sent in call order. A read therefore does not wait for
 * writes still queued.
 */
#include "engine/platform/CloudDatabase.h"

#include "CloudConnection.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/net/HttpClient.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Engine::Platform
{
    struct CloudDatabase::Impl
    {
        // Keeps only the address of the authentication, which must outlive the database.
        Impl(std::string baseUrl, CloudAuth& auth) : Client(std::move(baseUrl), 60.0), Auth(&auth) {}

        Net::HttpClient Client;
        CloudAuth* Auth;
        // Cancels the write in flight and every write queued behind it.
        CancellationTokenSource Writes;
        // The newest write; the next one starts when it has ended, however it ended.
        Task<> LastWrite = Task<>::CompletedTask();
    };

    namespace
    {
        Net::HttpRequest Request(const CloudDatabase::Impl& impl, std::string method, std::string path)
        {
            if (impl.Client.BaseAddress().empty())
                throw std::runtime_error("cloud database: no cloud address is set");
            Net::HttpRequest request;
            request.Method = std::move(method);
            request.Url = std::move(path);
            // Being signed out is no error here: the request then has no Authorization header.
            if (const std::optional<CloudUser>& user = impl.Auth->CurrentUser())
                request.Headers.push_back({"Authorization", "Bearer " + user->Token});
            return request;
        }

        // The id is encoded as a single segment, so "a/b" gives /cloud/records/a%2Fb. An empty id
        // is refused because the path would then name no record.
        std::string RecordPath(const std::string& id)
        {
            if (id.empty())
                throw std::invalid_argument("cloud database: a record needs an id");
            return "/cloud/records/" + detail::EncodeSegment(id);
        }

        std::runtime_error Refused(const std::string& what, int status)
        {
            return std::runtime_error("cloud database: " + what + " answered " + std::to_string(status));
        }

        // The raw pointers below: when the database goes, its client aborts the requests and
        // drops the frames waiting on them.
        Task<std::optional<std::string>> GetRecord(CloudDatabase::Impl* impl, std::string id)
        {
            const Net::HttpResponse response = co_await impl->Client.Send(Request(*impl, "GET", RecordPath(id)));
            // A missing record is an ordinary result and gives nullopt; any other status but 200
            // throws.
            if (response.StatusCode == 404)
                co_return std::nullopt;
            if (response.StatusCode != 200)
                throw Refused("reading " + id, response.StatusCode);
            co_return response.Body;
        }

        // Strings come back without their quotes and other values as JSON text: "abc" gives abc,
        // 12 gives 12 and {"a":1} stays as it is. A JSON null counts as absent, just like a 404.
        Task<std::optional<std::string>> GetChild(CloudDatabase::Impl* impl, std::string id, std::string key)
        {
            const Net::HttpResponse response =
                co_await impl->Client.Send(Request(*impl, "GET", RecordPath(id) + "/" + detail::EncodeSegment(key)));
            if (response.StatusCode == 404)
                co_return std::nullopt;
            if (response.StatusCode != 200)
                throw Refused("reading " + id + "/" + key, response.StatusCode);
            const nlohmann::json value = nlohmann::json::parse(response.Body, nullptr, false);
            // A discarded value means the text was not JSON at all, which is different from a
            // valid null.
            if (value.is_discarded())
                throw std::runtime_error("cloud database: " + id + "/" + key + " is not JSON");
            if (value.is_null())
                co_return std::nullopt;
            if (value.is_string())
                co_return value.get<std::string>();
            co_return value.dump();
        }

        // Takes its arguments by value because the frame can outlive the call that made it.
        Task<> Write(CloudDatabase::Impl* impl, Task<> previous, CancellationToken token, std::string id,
                     std::string json)
        {
            try
            {
                co_await previous;
            }
            catch (const std::exception&)
            {
                // Its own caller hears how it ended.
            }
            // Checked after the wait, so a write cancelled while queued ends here without sending
            // anything.
            token.ThrowIfCancellationRequested();
            // Built only when its turn comes, so it carries the token of the user signed in now,
            // not of the one at the time of queuing.
            Net::HttpRequest request = Request(*impl, "PUT", RecordPath(id));
            request.ContentType = "application/json";
            request.Body = std::move(json);
            const Net::HttpResponse response = co_await impl->Client.Send(std::move(request), token);
            if (response.StatusCode != 204 && response.StatusCode != 200)
                throw Refused("writing " + id, response.StatusCode);
        }

        // Completes when the write has ended, however it ended; observes its failure.
        Task<> Settled(Task<> write)
        {
            try
            {
                co_await write;
            }
            catch (const std::exception&)
            {
            }
        }
    } // namespace

    CloudDatabase::CloudDatabase(std::string baseUrl, CloudAuth& auth)
        : m_Impl(std::make_shared<Impl>(std::move(baseUrl), auth))
    {
    }

    CloudDatabase::~CloudDatabase() = default;

    Task<std::optional<std::string>> CloudDatabase::GetRecordAsync(std::string id)
    {
        return GetRecord(m_Impl.get(), std::move(id));
    }

    Task<std::optional<std::string>> CloudDatabase::GetChildAsync(std::string id, std::string key)
    {
        return GetChild(m_Impl.get(), std::move(id), std::move(key));
    }

    Task<> CloudDatabase::SetRawJsonAsync(std::string id, std::string json)
    {
        // LastWrite is passed on before the next line replaces it. With writes A, B and C, B waits
        // for A to settle and C for B.
        Task<> write = Write(m_Impl.get(), m_Impl->LastWrite, m_Impl->Writes.Token(), std::move(id), std::move(json));
        // The chain keeps the settled wrapper while the caller gets the write itself, so a failure
        // reaches the caller but does not hold up the next write.
        m_Impl->LastWrite = Settled(write);
        return write;
    }

    void CloudDatabase::CancelQueuedWrites()
    {
        m_Impl->Writes.Cancel();
        // Later writes take their tokens from this new source, so the cancellation does not reach
        // them. LastWrite is kept, and the next write still waits for the cancelled ones to end.
        m_Impl->Writes = CancellationTokenSource();
    }
} // namespace Engine::Platform
