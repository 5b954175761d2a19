/*
 * Builds the chain from root configuration to arena configuration to unlock table one link at a
 * time, asking for the unlocks after each step. A missing link at either step gives null and not
 * an error.
 */
#include "game/Configuration/ScriptableConfiguration.h"

#include "engine/testing/HeadlessRuntime.h"
#include "game/UnitCards/CardUnlocking.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    using Scripts::Cards::CardUnlocking;
    using Scripts::Runtime::Configuration::ArenaConfiguration;
    using Scripts::Runtime::Configuration::ScriptableConfiguration;

    // The card services below the arena tables reach the unlocks through the root configuration.
    TEST(ScriptableConfigurationTest, CardUnlocksAreTheArenaConfigurationsUnlockTableWhenBothAreThere)
    {
        Engine::Testing::HeadlessRuntime runtime;
        ScriptableConfiguration root;
        EXPECT_EQ(root.CardUnlocks(), nullptr);

        auto arena = std::make_shared<ArenaConfiguration>();
        root.m_ArenaConfig = Engine::AssetLink<ArenaConfiguration>(arena);
        EXPECT_EQ(root.CardUnlocks(), nullptr);

        auto unlocks = std::make_shared<CardUnlocking>();
        // Set on the arena after the root was linked to it. The root sees the change because it
        // refers to the same arena object and does not hold on to its earlier null answer.
        arena->_unlockConfig = Engine::AssetLink<CardUnlocking>(unlocks);
        EXPECT_EQ(root.CardUnlocks(), unlocks.get());
    }
} // namespace
