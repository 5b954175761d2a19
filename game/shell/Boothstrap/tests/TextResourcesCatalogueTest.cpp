/*
 * Checks two things in a headless engine: how font, settings and material requests are answered
 * from the catalogue once StyloraInitializer is hooked into Engine::Resources, and how Cleanup
 * destroys kept scene objects by name. The fixture writes a small content folder for each test,
 * registers the text types and points the shared catalogue at the folder. Tests then add what they
 * need and call RegisterAPI or InitializeRuntime themselves. The hook, the default font and the
 * type registry outlive a test object, so TearDown resets them. The Cleanup tests reuse the same
 * fixture under another name.
 */
#include "game/Boothstrap/Cleanup.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/StyloraResourcesAPI.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TextPackage.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Scripts::Runtime::Boothstrap;

namespace
{
    // A content folder with the package's settings and two fonts whose file names are alike.
    class CatalogueTextResourcesTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The process id and the test name make the folder unique, so tests run in parallel
            // processes do not overwrite or delete each other's content.
            m_Root = std::filesystem::temp_directory_path() /
                     ("zelvan_text_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
            Write("Assets/Fonts/Assets/TextSettings.asset.json",
                  R"({"$type": "TextSettings", "DefaultFontAssetPath": "Fonts/", "DefaultFontAsset": "Sans"})");
            Write("fonts/Sans.asset.json", R"({"$type": "FontAsset", "RegularFile": "first.ttf"})");
            // Shares its file name with the font above but has another RegularFile, so a test can
            // tell from "first.ttf" or "second.ttf" which of the two won.
            Write("fonts/other/Sans.asset.json", R"({"$type": "FontAsset", "RegularFile": "second.ttf"})");
            Write("fonts/Serif.asset.json", R"({"$type": "FontAsset", "RegularFile": "serif.ttf"})");
            // The order of this list counts: fonts/Sans stands before fonts/other/Sans, and the
            // tests expect the earlier one to be kept.
            Write("labels.json", R"({"tmp_fonts": ["fonts/Sans", "fonts/other/Sans", "fonts/Serif"]})");
            Engine::TextPackage::RegisterTypes();
            // Comes last, when the folder is complete. A test that writes another file afterwards
            // sets the root again.
            catalog().SetContentRoot(m_Root);
        }

        void TearDown() override
        {
            // Shared state goes first and the folder last, so nothing registered for this test
            // carries over into the next one.
            StyloraInitializer::Reset();
            Engine::Render::Font::ResetDefault();
            Engine::Reflect::TypeRegistry::Reset();
            std::filesystem::remove_all(m_Root);
        }

        void Write(const std::string& relative, const std::string& text)
        {
            const auto path = m_Root / relative;
            std::filesystem::create_directories(path.parent_path());
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the next step reads it.
            std::ofstream(path, std::ios::binary) << text;
        }

        static Engine::Catalog& catalog() { return Engine::Catalog::Current(); }

        static std::shared_ptr<Engine::MaterialAsset> Material()
        {
            // Each call makes a new object, because the tests tell materials apart by pointer.
            return std::make_shared<Engine::MaterialAsset>(nullptr);
        }

        Engine::Testing::HeadlessRuntime runtime;
        std::filesystem::path m_Root;
    };
} // namespace

TEST_F(CatalogueTextResourcesTest, FontsAndTheSettingsComeFromTheCatalogueAndTheFirstOfTwoAlikeNamesWins)
{
    StyloraInitializer::RegisterAPI();
    // Starts after RegisterAPI, so the refusal expected below has to be logged by the loads and
    // not by the registration.
    Engine::Log::ScopedCapture capture;

    const auto settings = Engine::Resources::Load<Engine::TextSettings>(Engine::TextPackage::SettingsPath);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->DefaultFontAsset, "Sans");

    const auto sans = Engine::Resources::Load<Engine::FontAsset>("Fonts/Sans");
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(sans->RegularFile, "first.ttf");
    // Found by file name alone, whatever the folder of the request.
    EXPECT_EQ(Engine::Resources::Load<Engine::FontAsset>("Anywhere/Sans.asset"), sans);
    EXPECT_EQ(Engine::Resources::Load<Engine::FontAsset>("Fonts/Serif")->RegularFile, "serif.ttf");
    // An unknown name gives null. The default font is not handed out in its place.
    EXPECT_EQ(Engine::Resources::Load<Engine::FontAsset>("Fonts/Mono"), nullptr);

    EXPECT_TRUE(capture.Contains("Trying to register multiple font assets: fonts/other/Sans.asset - "));
    // Five loads have run by now, yet the duplicate may be reported only once: the fonts must be
    // collected a single time, not again for each request.
    size_t refusals = 0;
    for (const auto& line : capture.Messages())
        refusals += line.find("Trying to register multiple font assets") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refusals, 1u);
}

TEST_F(CatalogueTextResourcesTest, MaterialsOutsideTheDefaultFontPathAndOtherTypesGoToTheDefaultLoading)
{
    const auto packaged = Material();
    // Two materials are called "Sans Glow", so the name alone cannot decide and the folder of the
    // request has to.
    catalog().Add("resources/Elsewhere/Sans Glow", packaged);
    const auto fontMaterial = Material();
    catalog().Add("fonts/Sans Glow.mat", fontMaterial);
    catalog().AddLabel("fonts/Sans Glow.mat", "tmp_fonts");
    const auto plain = Material();
    catalog().Add("resources/ui/Plain", plain);
    StyloraInitializer::RegisterAPI();

    // "Fonts/" is the DefaultFontAssetPath of the settings, so this request is answered from the
    // labelled entries, with the ".mat" of the key ignored. "Elsewhere/" is not, so the next one
    // falls through to "resources/Elsewhere/Sans Glow".
    EXPECT_EQ(Engine::Resources::Load<Engine::MaterialAsset>("Fonts/Sans Glow"), fontMaterial);
    EXPECT_EQ(Engine::Resources::Load<Engine::MaterialAsset>("Elsewhere/Sans Glow"), packaged);
    EXPECT_EQ(Engine::Resources::Load("ui/Plain"), plain);
}

TEST_F(CatalogueTextResourcesTest, ARequestMadeWhileTheLoaderWaitsGoesToTheDefaultLoading)
{
    // Sits where the default loading looks, under "resources/". It is a different object from the
    // labelled fonts/Sans, so the pointer shows which route answered.
    const auto packagedFont = std::make_shared<Engine::FontAsset>();
    catalog().Add("resources/Fonts/Sans", packagedFont);
    std::shared_ptr<Engine::Object> seenWhileLoading;
    // This loader runs in the middle of the outer request for "Nested" and asks for a font from
    // there, which makes the second request arrive while the first is still being served.
    catalog().RegisterLoader(".nested",
                             [&](const std::filesystem::path&, const std::string&)
                             {
                                 seenWhileLoading = Engine::Resources::Load<Engine::FontAsset>("Fonts/Sans");
                                 return std::static_pointer_cast<Engine::Object>(
                                     std::make_shared<Engine::TextSettings>());
                             });
    // The text can be empty because the loader above ignores both of its arguments.
    Write("Assets/Fonts/Assets/Nested.asset.nested", "");
    catalog().SetContentRoot(m_Root);
    StyloraInitializer::RegisterAPI();

    EXPECT_NE(Engine::Resources::Load<Engine::TextSettings>("Nested"), nullptr);
    EXPECT_EQ(seenWhileLoading, packagedFont);
    // Once the loader is done, font requests are its own again.
    EXPECT_EQ(Engine::Resources::Load<Engine::FontAsset>("Fonts/Sans")->RegularFile, "first.ttf");
}

TEST_F(CatalogueTextResourcesTest, TheTextsDefaultFontIsThePackagesFontAsset)
{
    // Unlike RegisterAPI alone, this call is also expected to install the default font, so the
    // test does not call InstallDefaultFont first.
    StyloraInitializer::InitializeRuntime();
    const auto sans = Engine::Resources::Load<Engine::FontAsset>("Fonts/Sans");
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(Engine::Render::Font::Default(), sans->GetFont());

    // Without the loader the package settings are not found and the built-in font is used.
    StyloraInitializer::Reset();
    Engine::TextPackage::InstallDefaultFont();
    EXPECT_NE(Engine::Render::Font::Default(), sans->GetFont());
}

namespace
{
    using CleanupTest = CatalogueTextResourcesTest;

    // Lists the live root objects in scene order. Roots already marked as destroyed are left out,
    // so the result does not depend on when the scene drops them.
    std::vector<std::string> KeptNames(Engine::Scene* scene)
    {
        std::vector<std::string> names;
        for (Engine::SceneObject* root : scene->GetRootObjects())
            if (!root->IsDestroyed())
                names.push_back(root->Name());
        return names;
    }
} // namespace

TEST_F(CleanupTest, DestroysOnlyTheNamedKeptObjects)
{
    Engine::SceneObject* leftover = Engine::SceneObject::Create("Leftover");
    Engine::SceneObject* other = Engine::SceneObject::Create("Audio");
    Engine::KeepAcrossSceneLoads(leftover);
    Engine::KeepAcrossSceneLoads(other);
    // Read after KeepAcrossSceneLoads, because that call moves the object out of the active scene
    // into the one for kept objects.
    Engine::Scene* kept = leftover->GetScene();
    Engine::SceneObject::Create("Leftover"); // in the active scene: not a kept object

    // With an empty CleanupObjects list nothing may be destroyed.
    Engine::SceneObject::Create("Start")->AddComponent<Cleanup>();
    runtime.RunFrames(1);
    EXPECT_EQ(KeptNames(kept), (std::vector<std::string>{"Leftover", "Audio"}));

    Engine::SceneObject* start = Engine::SceneObject::Create("Start again");
    // Inactive while the component is added, so the names are in place before Cleanup comes up and
    // acts on them.
    start->SetActive(false);
    // "Missing" matches no object and must simply be passed over.
    start->AddComponent<Cleanup>()->CleanupObjects = {"Leftover", "Missing"};
    start->SetActive(true);
    runtime.RunFrames(1);
    EXPECT_EQ(KeptNames(kept), (std::vector<std::string>{"Audio"}));
}

TEST_F(CleanupTest, AStartUpSceneNamesTheLeftoversItRemoves)
{
    Scripts::Runtime::Boothstrap::ResetGameContent();
    // Needed so that the "$type" name "Cleanup" in the scene document below can be resolved to the
    // component.
    Scripts::Runtime::Boothstrap::RegisterGameContent();
    Engine::SceneObject* leftover = Engine::SceneObject::Create("Old Root");
    Engine::KeepAcrossSceneLoads(leftover);
    Engine::Scene* kept = leftover->GetScene();

    auto& scenes = runtime->Scenes();
    scenes.RegisterBuilder("scenes/Start",
                           [](Engine::Scene& scene)
                           {
                               Engine::SceneDocument::Parse(R"({ "objects": [ { "name": "Cleanup", "components": [
                                         { "$type": "Cleanup", "CleanupObjects": ["Old Root"] } ] } ] })",
                                                            "scenes/Start")
                                   .Build(scene);
                           });
    // The kept object survives this load, so only the scene's own Cleanup can account for it being
    // gone afterwards.
    scenes.LoadNow("scenes/Start");
    runtime.RunFrames(1);
    EXPECT_TRUE(KeptNames(kept).empty());
    Scripts::Runtime::Boothstrap::ResetGameContent();
}
