#pragma once
// Tests over the content the game ships: the game's content kinds registered and the catalogue on
// the content folder, forgotten after each test, with the start-up scene's document at hand.
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "game/Boothstrap/GameContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace BoothstrapTesting
{
    class ShippedContentTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Scripts::Runtime::Boothstrap::ResetGameContent();
            Scripts::Runtime::Boothstrap::RegisterGameContent();
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        }
        void TearDown() override { Scripts::Runtime::Boothstrap::ResetGameContent(); }

        static Engine::Reflect::Json::Any StartupScene()
        {
            std::ifstream in(std::string(ZELVAN_SOURCE_DIR) + "/content/scenes/Startup.scene.json");
            std::stringstream text;
            text << in.rdbuf();
            return Engine::Reflect::Json::Any::parse(text.str());
        }

        // A scene document's text built as the scene "scenes/Test".
        Engine::Scene* Load(const std::string& text)
        {
            m_Runtime->Scenes().RegisterBuilder("scenes/Test", [text](Engine::Scene& scene)
                                                { Engine::SceneDocument::Parse(text, "scenes/Test").Build(scene); });
            return m_Runtime->Scenes().LoadNow("scenes/Test");
        }

        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Engine::Testing::HeadlessRuntime m_Runtime;
    };
} // namespace BoothstrapTesting
