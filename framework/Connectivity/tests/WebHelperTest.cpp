/*
 * Checks the blocking and the coroutine fetch of WebHelper against the same table of addresses,
 * lengths and expected texts, so the two cannot drift apart unnoticed. A local server supplies the
 * pages, and the runtime drives the coroutine to its end.
 */
#include "framework/Connectivity/WebHelper.h"

#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"

#include <gtest/gtest.h>

using Engine::Testing::LocalHttpServer;
using Korvel::Framework::Core::Helpers::WebHelper;

namespace
{
    LocalHttpServer::Routes Pages()
    {
        return [](httplib::Server& s)
        {
            // Five characters in six bytes, as the accented letter takes two in UTF-8.
            s.Get("/page", [](const httplib::Request&, httplib::Response& res)
                  { res.set_content("h\xC3\xA9llo", "text/html"); });
            // This status and the next sit on either side of the upper limit: 298 is accepted, 299
            // gives nothing despite its body.
            s.Get("/299",
                  [](const httplib::Request&, httplib::Response& res)
                  {
                      res.status = 299;
                      res.set_content("x", "text/html");
                  });
            s.Get("/298",
                  [](const httplib::Request&, httplib::Response& res)
                  {
                      res.status = 298;
                      res.set_content("x", "text/html");
                  });
        };
    }
} // namespace

TEST(WebHelper, TheBeginningOfAPageOrNothing)
{
    LocalHttpServer server(Pages());
    const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/";
    struct Case
    {
        std::string Url;
        int Length;
        std::string Expected;
    };
    // A length of 3 gives four bytes. A length of 8 gives six bytes and three NULs; the explicit
    // size 9 keeps those, where a plain literal would end at the first.
    const Case cases[] = {
        {server.Url("/page"), 3, "h\xC3\xA9l"},                         // characters, not bytes
        {server.Url("/page"), 8, std::string("h\xC3\xA9llo\0\0\0", 9)}, // padded to the length
        {server.Url("/298"), 1, "x"},
        {server.Url("/299"), 1, ""},
        {server.Url("/missing"), 5, ""},
        {refused, 5, ""},
        {"not an address", 5, ""},
        {server.Url("/page"), 0, ""},
    };
    Engine::Testing::HeadlessRuntime runtime;
    for (const auto& c : cases)
    {
        EXPECT_EQ(WebHelper::GetHtmlFromUri(c.Url, c.Length), c.Expected) << c.Url << " " << c.Length;
        EXPECT_EQ(runtime.Await(WebHelper::GetHtmlFromUriAsync(c.Url, c.Length)), c.Expected)
            << c.Url << " " << c.Length;
    }
}
