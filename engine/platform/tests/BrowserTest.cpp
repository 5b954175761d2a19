/*
 * Checks that each opened URL is logged and kept in a static list until Reset empties it.
 */
#include "engine/platform/Browser.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using Engine::Platform::Browser;

TEST(BrowserTest, EachOpenIsLoggedAndKeptInOrder)
{
    Browser::Reset();
    Engine::Log::ScopedCapture log;
    Browser::OpenURL("https://example.org/a");
    // Opened twice on purpose: the list must keep duplicates.
    Browser::OpenURL("https://example.org/a");
    Browser::OpenURL("https://example.org/b");

    EXPECT_EQ(Browser::Opened(),
              (std::vector<std::string>{"https://example.org/a", "https://example.org/a", "https://example.org/b"}));
    EXPECT_TRUE(log.Contains("https://example.org/b"));
    Browser::Reset();
    EXPECT_TRUE(Browser::Opened().empty());
}
