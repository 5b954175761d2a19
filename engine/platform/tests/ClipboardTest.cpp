/*
 * Checks that clipboard text is static state: it outlives the runtime it was set under and goes
 * only with Reset, which the fixture also calls around each test.
 */
#include "engine/platform/Clipboard.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using Engine::Platform::Clipboard;

namespace
{
    class ClipboardTest : public ::testing::Test
    {
    protected:
        ClipboardTest() { Clipboard::Reset(); }
        ~ClipboardTest() override { Clipboard::Reset(); }
    };
} // namespace

TEST_F(ClipboardTest, WithoutAWindowTheTextStaysInMemoryAcrossRuntimes)
{
    EXPECT_EQ(Clipboard::GetText(), "");
    {
        Engine::Testing::HeadlessRuntime runtime;
        Clipboard::SetText("100\n200");
        EXPECT_EQ(Clipboard::GetText(), "100\n200");
    }
    // The inner runtime is already destroyed here.
    EXPECT_EQ(Clipboard::GetText(), "100\n200");
    Clipboard::Reset();
    EXPECT_EQ(Clipboard::GetText(), "");
}
