/*
 * Boots the shipped first scene in a headless runtime and follows the card catalogue's instance
 * from its registration to its disappearance with that runtime.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Cards/GameCardCatalogue.h"

#include <gtest/gtest.h>

#include <string>

TEST(FirstSceneCatalogueTest, TheShippedFirstSceneRegistersTheCardCatalogueAndKeepsItAside)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    Scripts::Runtime::Boothstrap::ResetGameContent();
    // Content types are registered before the scene loads, because its components are built from
    // their registered names.
    Scripts::Runtime::Boothstrap::RegisterGameContent();
    {
        Engine::Testing::HeadlessRuntime runtime;
        const std::string content = std::string(ZELVAN_SOURCE_DIR) + "/content";
        Engine::Catalog::Current().SetContentRoot(content);
        Engine::SceneDocument::RegisterScenes(runtime->Scenes(), content);
        runtime->Scenes().LoadNow("scenes/Boot");

        EXPECT_NE(Scripts::Cards::GameCardCatalogue::GetInstance(), nullptr);
        // The argument true widens the search to inactive objects; the holder's object is
        // inactive, so a plain search would miss it.
        const auto* holder = runtime.GetWorld().FindObjectOfType<Scripts::Cards::GameCardCatalogueHolder>(true);
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->Owner()->ActiveSelf());
    }
    EXPECT_EQ(Scripts::Cards::GameCardCatalogue::GetInstance(), nullptr) << "it goes with its runtime";
    Scripts::Runtime::Boothstrap::ResetGameContent();
}
