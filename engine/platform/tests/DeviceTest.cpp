/*
 * Checks that the device identifier is a stable random UUID and that the reported memory size can
 * be overridden.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Device, TheIdentifierIsOneRandomUuid)
{
    const std::string& id = Engine::Platform::Device::UniqueIdentifier();
    // The fixed 4 is the UUID version and [89ab] its variant.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(Engine::Platform::Device::UniqueIdentifier(), id);
}

TEST(Device, SystemMemoryIsTheMachinesUnlessASizeIsSetInItsPlace)
{
    const int64_t real = Engine::Platform::Device::SystemMemorySizeMb();
    EXPECT_GT(real, 0);
    Engine::Platform::Device::SetSystemMemorySizeMb(4096);
    EXPECT_EQ(Engine::Platform::Device::SystemMemorySizeMb(), 4096);
    // Zero lifts the override, which would otherwise stay for later tests.
    Engine::Platform::Device::SetSystemMemorySizeMb(0);
    EXPECT_EQ(Engine::Platform::Device::SystemMemorySizeMb(), real);
}
