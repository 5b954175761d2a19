/*
 * Runs HttpClient against servers on the local machine and checks its responses, failures and
 * lifetime rules. Most tests create a HeadlessRuntime, start a server and a client, and then
 * either await the task or collect its exception through FailureOf. LocalHttpServer answers
 * through httplib routes, while RawHttpServer is given the literal text of its answer, which
 * allows odd or broken ones. Tests that need a request in flight use a route that stalls, and wait
 * for the server to have counted the request before they act.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/CurlTransport.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/DescribeException.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"

#include "engine/testing/RawHttpServer.h"

#include <gtest/gtest.h>

#include <thread>

using Engine::Net::HttpClient;
using Engine::Net::HttpHeader;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Testing::HeadlessRuntime;
using Engine::Testing::LocalHttpServer;
using Engine::Testing::RawHttpServer;

namespace
{
    using namespace std::chrono_literals;

    // Waits for the task and hands back its failure, for the cases that must fail.
    template <typename T> std::exception_ptr FailureOf(HeadlessRuntime& runtime, const Engine::Task<T>& task)
    {
        // EXPECT is used because ASSERT cannot return from a function that has a result; after a
        // wait that ran out, the test goes on and reports more.
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        return task.Exception();
    }

    // True for E and for types derived from it. A null pointer and an exception of another type
    // both give false.
    template <typename E> bool Holds(const std::exception_ptr& error)
    {
        try
        {
            if (error)
                std::rethrow_exception(error);
        }
        catch (const E&)
        {
            return true;
        }
        catch (...)
        {
        }
        return false;
    }

    // The thread and phase are recorded after the co_await, so they describe where the
    // continuation was resumed. The references must stay valid until the task ends.
    Engine::Task<> SendAndRecord(HttpClient& client, std::thread::id& where, Engine::FramePhase& at,
                                 Engine::Runtime& runtime)
    {
        co_await client.Send(HttpRequest::Get("/"));
        where = std::this_thread::get_id();
        at = runtime.CurrentPhase();
    }

    // Takes the task by value, so this coroutine owns it while waiting. The flag stays false if
    // the send throws or never resumes.
    Engine::Task<> AwaitAndFlag(Engine::Task<HttpResponse> send, bool& flag)
    {
        co_await send;
        flag = true;
    }

    // The routes are registered while the server is still being constructed, so its address is not
    // known yet. Taking the pointer by reference lets the caller fill it in afterwards, before the
    // first request arrives.
    void StallRoutes(httplib::Server& server, LocalHttpServer*& self)
    {
        server.Get("/stall",
                   [&self](const httplib::Request&, httplib::Response& res)
                   {
                       self->WaitForStop(10s);
                       res.set_content("late", "text/plain");
                   });
    }
} // namespace

TEST(HttpClient, StatusLinesReasonPhrasesAndHeadersAsTheyArrive)
{
    HeadlessRuntime runtime;
    struct Case
    {
        const char* Answer;
        int Status;
        const char* Reason;
        std::vector<HttpHeader> Headers;
        const char* Body;
    };
    // Names are expected in lower case, values without surrounding blanks, and a repeated name as
    // separate entries in order of arrival. The last case has no reason phrase and must give an
    // empty one.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200, "OK", {{"content-length", "2"}}, "hi"},
        {"HTTP/1.1 299 Fine By Me\r\nX-Thing: a\r\nContent-Length: 0\r\nx-THING:  b \r\n\r\n",
         299,
         "Fine By Me",
         {{"x-thing", "a"}, {"content-length", "0"}, {"x-thing", "b"}},
         ""},
        // Not a success, and still not an error at this level.
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope",
         404,
         "Not Found",
         {{"content-length", "4"}},
         "nope"},
        {"HTTP/1.1 503\r\nContent-Length: 0\r\n\r\n", 503, "", {{"content-length", "0"}}, ""},
    };
    for (const auto& c : cases)
    {
        RawHttpServer server(c.Answer);
        HttpClient client;
        const HttpResponse response = runtime.Await(client.Send(HttpRequest::Get(server.Url("/x"))));
        EXPECT_EQ(response.StatusCode, c.Status) << c.Answer;
        EXPECT_EQ(response.ReasonPhrase, c.Reason) << c.Answer;
        EXPECT_EQ(response.Headers, c.Headers) << c.Answer;
        EXPECT_EQ(response.Body, c.Body) << c.Answer;
        // The success range includes both ends, so 299 counts as a success and 404 does not.
        EXPECT_EQ(response.IsSuccessStatusCode(), c.Status >= 200 && c.Status <= 299);
    }
}

TEST(HttpClient, SendsMethodHeadersBodyAndResolvesAgainstTheBase)
{
    HeadlessRuntime runtime;
    // The handler writes these through references, so they are declared before the server and
    // outlive it. They are read after the response has arrived.
    std::string seenMethod, seenBody, seenType, seenOrder;
    LocalHttpServer server(
        [&](httplib::Server& s)
        {
            s.Post("/api/items",
                   [&](const httplib::Request& req, httplib::Response& res)
                   {
                       seenMethod = req.method;
                       seenBody = req.body;
                       seenType = req.get_header_value("Content-Type");
                       seenOrder = req.get_header_value("X-First") + req.get_header_value("X-Second");
                       res.status = 201;
                   });
        });
    // The last slash matters: "items" resolves to "/api/items", which is the route above. Without
    // it the result would be "/items".
    HttpClient client(server.BaseUrl() + "/api/");
    HttpRequest request;
    request.Method = "POST";
    request.Url = "items";
    request.Headers = {{"X-First", "1"}, {"X-Second", "2"}};
    request.Body = R"({"a":1})";
    request.ContentType = "application/json";

    const HttpResponse response = runtime.Await(client.Send(request));
    EXPECT_EQ(response.StatusCode, 201);
    EXPECT_EQ(seenMethod, "POST");
    EXPECT_EQ(seenBody, R"({"a":1})");
    EXPECT_EQ(seenType, "application/json");
    // A missing header reads as an empty string, so "12" shows that both arrived.
    EXPECT_EQ(seenOrder, "12");

    // A path that starts with a slash replaces the base's whole path, so "/api/" is gone. An
    // absolute URL ignores the base altogether.
    EXPECT_EQ(client.Resolve("/root"), server.BaseUrl() + "/root");
    EXPECT_EQ(client.Resolve("http://example.invalid/a"), "http://example.invalid/a");
    HttpClient noBase;
    EXPECT_THROW(noBase.Resolve("items"), std::invalid_argument);
    // The same mistake that Resolve throws directly must be stored in the task when it comes
    // through Send.
    EXPECT_TRUE(Holds<std::invalid_argument>(FailureOf(runtime, noBase.Send(HttpRequest::Get("items")))));
}

TEST(HttpClient, CompletesAtTheHeadersWhenTheBodyStalls)
{
    HeadlessRuntime runtime;
    LocalHttpServer* self = nullptr;
    LocalHttpServer server(
        [&](httplib::Server& s)
        {
            s.Get("/slow-body",
                  [&self](const httplib::Request&, httplib::Response& res)
                  {
                      res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
                      // Promises 100 bytes but writes none: the provider waits and then returns
                      // false. The client can therefore learn the status and headers but never
                      // gets a full body.
                      res.set_content_provider(100, "text/plain",
                                               [&self](size_t, size_t, httplib::DataSink&)
                                               {
                                                   self->WaitForStop(10s);
                                                   return false;
                                               });
                  });
        });
    self = &server;

    HttpClient client(server.BaseUrl(), 5.0);
    for (const char* method : {"HEAD", "GET"})
    {
        HttpRequest request = HttpRequest::Get("/slow-body");
        request.Method = method;
        request.CompleteAtHeaders = true;
        // The 4 s wait is shorter than the client's 5 s timeout and the provider's 10 s wait, so a
        // response in time has to come from completing at the headers.
        const HttpResponse response = runtime.Await(client.Send(request), 4s);
        EXPECT_EQ(response.StatusCode, 200) << method;
        EXPECT_EQ(response.GetFirst("date"), "Sun, 06 Nov 1994 08:49:37 GMT") << method;
        EXPECT_EQ(response.GetFirst("Content-Length"), "100") << method;
    }
}

TEST(HttpClient, TimeOutIsACancellationWithTheCallersTokenUntouched)
{
    HeadlessRuntime runtime;
    LocalHttpServer* self = nullptr;
    LocalHttpServer server([&](httplib::Server& s) { StallRoutes(s, self); });
    self = &server;

    HttpClient client(server.BaseUrl(), 0.2);
    Engine::CancellationTokenSource source;
    const auto failure = FailureOf(runtime, client.Send(HttpRequest::Get("/stall"), source.Token()));
    // The failure has to pass both checks: code that catches a cancellation also catches a
    // timeout, and IsTimeout tells the two apart.
    EXPECT_TRUE(Holds<Engine::OperationCanceled>(failure));
    EXPECT_TRUE(Engine::Net::IsTimeout(failure));
    EXPECT_FALSE(source.IsCancellationRequested());
    // The transfer has ended, so its entry in the pending list has expired and is not counted.
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(HttpClient, CancellationAbortsTheTransfer)
{
    HeadlessRuntime runtime;
    LocalHttpServer* self = nullptr;
    LocalHttpServer server([&](httplib::Server& s) { StallRoutes(s, self); });
    self = &server;

    HttpClient client(server.BaseUrl());
    Engine::CancellationTokenSource source;
    auto task = client.Send(HttpRequest::Get("/stall"), source.Token());
    // Waits until the request has reached the server, so that Cancel hits a transfer in flight and
    // not one that has yet to be sent.
    ASSERT_TRUE(runtime.RunUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_FALSE(task.IsCompleted());

    source.Cancel();
    // The abort completes the task inside Cancel.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(Engine::Net::IsTimeout(task.Exception()));
    EXPECT_EQ(Engine::Net::CurlTransport::Current().ActiveCount(), 0u);

    // A token cancelled before the call sends nothing.
    auto early = client.Send(HttpRequest::Get("/stall"), source.Token());
    EXPECT_TRUE(early.IsCanceled());
    // A few frames give a request sent by mistake the chance to show up; the count must stay at
    // the 1 from the first send.
    runtime.RunFrames(3);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(HttpClient, TransportFailuresAreHttpErrors)
{
    HeadlessRuntime runtime;
    HttpClient client;
    const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/";
    // The header promises 50 bytes and 15 follow, so the transfer breaks off in the middle of the
    // body after a good status line.
    RawHttpServer dropping("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nonly part of it");
    for (const std::string& url : {refused, dropping.Url("/drop")})
    {
        const auto failure = FailureOf(runtime, client.Send(HttpRequest::Get(url)));
        EXPECT_TRUE(Holds<Engine::Net::HttpError>(failure)) << url;
        // A broken connection must not look like a cancellation, or callers that ignore
        // cancellations would miss it.
        EXPECT_FALSE(Holds<Engine::OperationCanceled>(failure)) << url;
    }
}

TEST(HttpClient, ContinuationsRunOnTheMainThread)
{
    HeadlessRuntime runtime;
    LocalHttpServer server(
        [](httplib::Server& s)
        { s.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); }); });
    HttpClient client(server.BaseUrl());
    std::thread::id resumedOn;
    // Starts at a phase other than the expected one, so the check below passes only if the
    // coroutine has written to it.
    Engine::FramePhase phase = Engine::FramePhase::Clock;
    runtime.Await(SendAndRecord(client, resumedOn, phase, runtime.Get()));
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(phase, Engine::FramePhase::IoCompletions);
}

TEST(HttpClient, DroppingTheClientDropsItsPendingRequests)
{
    HeadlessRuntime runtime;
    LocalHttpServer* self = nullptr;
    LocalHttpServer server([&](httplib::Server& s) { StallRoutes(s, self); });
    self = &server;

    bool resumed = false;
    // Declared outside the block so that the task outlives the client and can still be examined
    // after the client is gone.
    Engine::Task<> pending;
    {
        HttpClient client(server.BaseUrl());
        pending = AwaitAndFlag(client.Send(HttpRequest::Get("/stall")), resumed);
        ASSERT_TRUE(runtime.RunUntil([&] { return server.RequestCount() == 1; }));
    }
    runtime.RunFrames(5);
    // The waiting coroutine is neither resumed nor failed; it stays suspended, while the transfer
    // itself is gone from the transport.
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_EQ(Engine::Net::CurlTransport::Current().ActiveCount(), 0u);
}

// No HeadlessRuntime is created here, so every call has to finish without frames being run.
// Outcomes arrive as a return value or a thrown exception, not through a task.
TEST(HttpClient, TheBlockingFormNeedsNoFrameLoop)
{
    LocalHttpServer* self = nullptr;
    LocalHttpServer server(
        [&](httplib::Server& s)
        {
            s.Get("/page",
                  [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/html"); });
            StallRoutes(s, self);
        });
    self = &server;

    HttpClient client(server.BaseUrl(), 0.2);
    const HttpResponse page = client.SendBlocking(HttpRequest::Get("/page"));
    EXPECT_EQ(page.StatusCode, 200);
    EXPECT_EQ(page.Body, "hello");
    EXPECT_EQ(page.GetFirst("content-type"), "text/html");

    // The route stalls far longer than the client's 0.2 s, so the timeout ends the call.
    EXPECT_THROW(client.SendBlocking(HttpRequest::Get("/stall")), Engine::Net::HttpTimeout);
    const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/";
    EXPECT_THROW(client.SendBlocking(HttpRequest::Get(refused)), Engine::Net::HttpError);

    // Stopping at the headers works without a frame loop too.
    HttpRequest head = HttpRequest::Get("/page");
    head.CompleteAtHeaders = true;
    EXPECT_EQ(client.SendBlocking(head).StatusCode, 200);
}

TEST(HttpClient, ABodyPastTheLimitFailsNamingTheLimit)
{
    HeadlessRuntime runtime;
    LocalHttpServer server(
        [](httplib::Server& s)
        {
            // /sized/N answers N bytes with their length; /chunked/N the same in chunks of 100.
            s.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res)
                  { res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain"); });
            s.Get(R"(/chunked/(\d+))",
                  [](const httplib::Request& req, httplib::Response& res)
                  {
                      const size_t total = std::stoul(req.matches[1]);
                      res.set_chunked_content_provider("text/plain",
                                                       [total](size_t offset, httplib::DataSink& sink)
                                                       {
                                                           // The offset is the number of bytes sent so far. A
                                                           // total of 1000 goes out as ten chunks of 100, and
                                                           // 1001 adds an eleventh chunk of one byte.
                                                           if (offset >= total)
                                                           {
                                                               sink.done();
                                                               return true;
                                                           }
                                                           const std::string chunk(
                                                               std::min<size_t>(100, total - offset), 'x');
                                                           return sink.write(chunk.data(), chunk.size());
                                                       });
                  });
        });
    HttpClient client(server.BaseUrl());
    EXPECT_EQ(client.MaxResponseBytes(), size_t{64} * 1024 * 1024);
    // Send copies the limit when it is called, so a new limit applies to later requests and not to
    // those already running.
    client.SetMaxResponseBytes(1000);
    const std::string tooLarge = "The response body is larger than the limit of 1000 bytes.";
    // One route announces its length and the other does not, so the limit has to hold for a body
    // whose size is unknown until it has arrived.
    for (const std::string route : {"/sized/", "/chunked/"})
    {
        // The limit is inclusive: 1000 bytes pass in both forms, and 1001 is the smallest size
        // that fails.
        EXPECT_EQ(runtime.Await(client.Send(HttpRequest::Get(route + "1000"))).Body.size(), 1000u) << route;
        EXPECT_EQ(client.SendBlocking(HttpRequest::Get(route + "1000")).Body.size(), 1000u) << route;

        const auto failure = FailureOf(runtime, client.Send(HttpRequest::Get(route + "1001")));
        EXPECT_TRUE(Holds<Engine::Net::HttpError>(failure)) << route;
        try
        {
            client.SendBlocking(HttpRequest::Get(route + "5000"));
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << route << ": no error";
        }
        catch (const Engine::Net::HttpError& error)
        {
            // Comparing with a std::string compares the text, not the pointers. The task's failure
            // is held to the same message below.
            EXPECT_EQ(error.what(), tooLarge) << route;
        }
        EXPECT_EQ(Engine::DescribeException(failure), tooLarge) << route;
    }
}
