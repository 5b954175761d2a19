/*
 * Tests the catalogue from finding addresses to dropping assets. A load or an instantiation is
 * queued, completes in the IO phase of a later frame or at once when waited for, and counts a user
 * until it is released. The fixture gives the tests a headless runtime, the content folder and two
 * templates, and counts how often one of them is built. Later tests cover override controllers,
 * the baked folder, bundles and the handler for failed loads. Most tests run frames by hand, so
 * the number of frames before a check is part of what is tested.
 */
#include "engine/assets/Catalog.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/BakedContent.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    // A data asset that counts how often it is enabled and disabled, so the tests can see its life
    // cycle. The counters are not described as fields and so do not come from a file.
    class TestConfig : public Engine::DataAssetOf<TestConfig>
    {
    public:
        std::string Title;
        int Level = 0;
        int Enables = 0;
        int Disables = 0;

        // A level below 0 is no level.
        void CheckValues() const
        {
            // Level 0 is accepted. The thrown text becomes the last part of the load error, behind
            // the file's name.
            if (Level < 0)
                throw std::runtime_error("the config '" + Name() + "', field Level: " + std::to_string(Level) +
                                         " is below 0");
        }

    protected:
        void OnEnable() override { ++Enables; }
        void OnDisable() override { ++Disables; }
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<TestConfig>()
{
    return Record<TestConfig>("TestConfig").Field("Title", &TestConfig::Title).Field("Level", &TestConfig::Level);
}

namespace
{
    class CatalogTest : public ::testing::Test
    {
    protected:
        // Registers the type before the content root is set, and two templates: "ui/Row" may be
        // dropped when unused, while "ui/screens/Hub" is kept for the run.
        CatalogTest()
        {
            Engine::DataAssetTypes::Register<TestConfig>("TestConfig");
            catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
            // The builder captures the fixture to count its runs, so it must not stay registered
            // once the fixture is gone.
            Engine::TemplateRegistry::Register("ui/Row",
                                               [this]
                                               {
                                                   ++builds;
                                                   return Engine::SceneObject::CreateTemplate("Row");
                                               });
            Engine::TemplateRegistry::Register(
                "ui/screens/Hub", [] { return Engine::SceneObject::CreateTemplate("Hub"); }, true);
        }
        ~CatalogTest() override
        {
            // The registries are static and outlive the fixture; the reset removes the builder
            // that points at it.
            Engine::TemplateRegistry::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
        // Counts how often the "ui/Row" template was built, not how many instances were copied
        // from it.
        int builds = 0;
    };
} // namespace

TEST_F(CatalogTest, AddressesComeFromTheContentFilesAndTheTemplates)
{
    // The prefix also takes in deeper folders. Capital letters sort before small ones, so "Setup"
    // comes before "deeper/Deep".
    EXPECT_EQ(catalog.Addresses("resources/ui/"),
              (std::vector<std::string>{"resources/ui/Badge", "resources/ui/Icon", "resources/ui/Setup",
                                        "resources/ui/deeper/Deep"}));
    EXPECT_TRUE(catalog.Contains("assets/Config"));
    EXPECT_TRUE(catalog.Contains("ui/Row"));
    EXPECT_FALSE(catalog.Contains("assets/Missing"));
    // Maps a second name to an existing address; a reference made from that name is then valid as
    // well.
    catalog.MapGuid("Vt3r5m2Ql0eYw8kJ1n4p6A", "assets/Config");
    EXPECT_EQ(catalog.Resolve("Vt3r5m2Ql0eYw8kJ1n4p6A"), "assets/Config");
    EXPECT_TRUE(Engine::AssetRef("Vt3r5m2Ql0eYw8kJ1n4p6A").IsValidKey());
    EXPECT_FALSE(Engine::AssetRef("").IsValidKey());
}

TEST_F(CatalogTest, AsynchronousLoadsCompleteInTheIoPhaseOfTheNextFrame)
{
    auto op = catalog.LoadAsync<TestConfig>("assets/Config");
    // Each flag starts at the value that would fail the test, so a hook that never ran is noticed
    // too.
    bool doneBeforeIo = true;
    bool doneAtStart = false;
    // This hook runs in the same phase but ahead of the catalogue's completions, so it must still
    // see the load as pending.
    const auto before = runtime->AddPhaseHook(
        Engine::FramePhase::IoCompletions, [&] { doneBeforeIo = op.IsDone(); }, 10);
    const auto after = runtime->AddPhaseHook(Engine::FramePhase::Start, [&] { doneAtStart = op.IsDone(); });
    // No frame has run yet, so even a file on disk is not reported as done at once.
    EXPECT_FALSE(op.IsDone());
    runtime.RunFrames(1);
    EXPECT_FALSE(doneBeforeIo);
    EXPECT_TRUE(doneAtStart);
    ASSERT_TRUE(op.Succeeded());
    EXPECT_EQ(op.Result()->Title, "Arena");
    EXPECT_EQ(op.Result()->Level, 3);
    EXPECT_EQ(op.Result()->Name(), "Config");
    EXPECT_EQ(op.Result()->Enables, 1);
    // The hooks refer to locals of this test and the runtime outlives them, so they are taken out
    // here.
    runtime->RemovePhaseHook(before);
    runtime->RemovePhaseHook(after);

    // The latency is added to the usual single frame: with 2, the load is still pending after two
    // frames and done after the third.
    catalog.SetSimulatedLatencyFrames(2);
    auto slow = catalog.LoadAsync<Engine::TextAsset>("texts/hello");
    runtime.RunFrames(2);
    EXPECT_FALSE(slow.IsDone());
    runtime.RunFrames(1);
    ASSERT_TRUE(slow.Succeeded());
    EXPECT_EQ(slow.Result()->Text(), "hello there\n");
}

TEST_F(CatalogTest, UsersAreCountedAndTheAssetGoesOnlyAtZero)
{
    // Two loads of one address before either completes share a single build and a single object,
    // yet count as two users.
    auto first = catalog.LoadAsync<Engine::SceneObject>("ui/Row");
    auto second = catalog.LoadAsync<Engine::SceneObject>("ui/Row");
    runtime.RunFrames(1);
    ASSERT_TRUE(first.Succeeded());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(catalog.UserCount("ui/Row"), 2);

    // Taken before the releases, so the object can still be examined afterwards.
    auto row = first.Result();
    catalog.Release(first);
    catalog.Release(first); // a second release of the same load takes nothing more
    EXPECT_EQ(catalog.UserCount("ui/Row"), 1);
    EXPECT_TRUE(catalog.IsLoaded("ui/Row"));
    EXPECT_FALSE(row->IsDestroyed());

    // The count goes from 1 to 0, which unloads the template and destroys its object.
    catalog.Release(second);
    EXPECT_FALSE(catalog.IsLoaded("ui/Row"));
    EXPECT_TRUE(row->IsDestroyed());

    // The dropped template is built anew, which brings the count of builds from 1 to 2.
    auto again = catalog.LoadAsync<Engine::SceneObject>("ui/Row");
    // Waiting completes the load here, without a frame being run.
    EXPECT_TRUE(again.WaitForCompletion() != nullptr);
    EXPECT_EQ(builds, 2);
}

TEST_F(CatalogTest, DataAssetsAreDisabledWhenTheirLastUserGoes)
{
    auto op = catalog.LoadAsync<TestConfig>("assets/Config");
    // The result is held in a local, so the counter can still be read after the catalogue has let
    // the asset go.
    auto config = op.WaitForCompletion();
    ASSERT_NE(config, nullptr);
    // The last user leaves, so the asset is disabled exactly once and unloaded.
    catalog.Release(op);
    EXPECT_EQ(config->Disables, 1);
    EXPECT_FALSE(catalog.IsLoaded("assets/Config"));
}

TEST_F(CatalogTest, KeptTemplatesAndPinnedResourcesStayWithoutUsers)
{
    // This template was registered with keepForRun set, so it stays loaded at zero users, unlike
    // "ui/Row".
    auto hub = catalog.LoadAsync("ui/screens/Hub");
    hub.WaitForCompletion();
    catalog.Release(hub);
    EXPECT_TRUE(catalog.IsLoaded("ui/screens/Hub"));

    // Resources puts "resources/" in front of the path: "ui/Icon" is the catalogue address
    // "resources/ui/Icon".
    auto icon = Engine::Resources::Load<Engine::TextAsset>("ui/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Text(), "icon");
    // A load through Resources is pinned: it counts no user and has nothing to release, and the
    // next call returns the same object.
    EXPECT_EQ(catalog.UserCount("resources/ui/Icon"), 0);
    EXPECT_EQ(Engine::Resources::Load<Engine::TextAsset>("ui/Icon"), icon);
}

TEST_F(CatalogTest, ResourcesLoadAllKeepsTheRequestedTypeInAddressOrder)
{
    // The folder has four addresses. "Setup" is a TestConfig and is left out here, so three texts
    // remain, including the one in the deeper folder.
    auto texts = Engine::Resources::LoadAll<Engine::TextAsset>("ui");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->Name(), "Badge");
    EXPECT_EQ(texts[1]->Name(), "Icon");
    EXPECT_EQ(texts[2]->Name(), "Deep");
    // The folder may be given with or without its closing slash.
    auto configs = Engine::Resources::LoadAll<TestConfig>("ui/");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0]->Title, "Res");
    // An address of another type and an unknown address both give null instead of throwing.
    EXPECT_EQ(Engine::Resources::Load<TestConfig>("ui/Icon"), nullptr);
    EXPECT_EQ(Engine::Resources::Load("ui/Missing"), nullptr);
}

TEST_F(CatalogTest, FailedLoadsSayWhyAndCountNoUser)
{
    // Starts before the loop, so that it counts the warnings of all the rows together.
    Engine::Log::ScopedCapture capture;
    struct Case
    {
        std::string Key;
        std::string ErrorPart;
    };
    // Each row fails for its own reason: unknown key, wrong type, bad field, missing type name,
    // broken JSON, a value refused by CheckValues, or an unreadable picture.
    const Case cases[] = {
        {"assets/Missing", "no asset has the key 'assets/Missing'"},
        {"texts/hello", "not of the requested type"},
        // A designer file's error names the file beside the field.
        {"assets/Broken", "Broken.asset.json': Level"},
        {"assets/Nameless", "Nameless.asset.json': the asset names no \"$type\""},
        {"assets/Unparsable", "Unparsable.asset.json': parse error at line 2, column 23: syntax error"},
        {"assets/Negative", "Negative.asset.json': the config 'Negative', field Level: -1 is below 0"},
        {"texts/picture", "picture.png' is not a picture SDL2_image reads"},
    };
    for (const auto& c : cases)
    {
        // All the rows ask for a TestConfig, so "texts/hello" is found and still fails on its
        // type.
        auto op = catalog.LoadAsync<TestConfig>(c.Key);
        runtime.RunFrames(1);
        EXPECT_EQ(op.Status(), Engine::AssetStatus::Failed) << c.Key;
        EXPECT_NE(op.Error().find(c.ErrorPart), std::string::npos) << c.Key << ": " << op.Error();
        EXPECT_EQ(op.Result(), nullptr) << c.Key;
        // A failed load has taken no user, so it needs no release.
        EXPECT_EQ(catalog.UserCount(c.Key), 0) << c.Key;
    }
    // One warning for each failed load: seven rows, seven warnings.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), std::size(cases));
}

TEST_F(CatalogTest, CheckingADataAssetReadsItsFileAsALoadWouldAndKeepsNothing)
{
    struct Case
    {
        std::string Key;
        // Empty for a file that reads.
        std::string ErrorPart;
    };
    // The last two rows name assets that exist, but a text and a template are not read from data
    // asset files, so there is nothing to check.
    const Case cases[] = {
        {"assets/Config", ""},
        {"assets/Broken", "Broken.asset.json': Level"},
        {"assets/Unparsable", "Unparsable.asset.json': parse error at line 2, column 23"},
        {"assets/Negative", "field Level: -1 is below 0"},
        {"assets/Missing", "there is no data asset 'assets/Missing' (no file '" + catalog.ContentRoot().string() +
                               "/assets/Missing.asset.json')"},
        {"texts/hello", "the asset at 'texts/hello' is not read from a data asset file"},
        {"ui/Row", "the asset at 'ui/Row' is not read from a data asset file"},
    };
    for (const auto& c : cases)
    {
        // The answer is the error text, and an empty string means that the file reads. No frame is
        // needed.
        const std::string error = catalog.CheckDataAsset<TestConfig>(c.Key);
        if (c.ErrorPart.empty())
            EXPECT_EQ(error, "") << c.Key;
        else
            EXPECT_NE(error.find(c.ErrorPart), std::string::npos) << c.Key << ": " << error;
        // Holds for good and bad files alike: the check neither loads the asset nor adds a user.
        EXPECT_FALSE(catalog.IsLoaded(c.Key)) << c.Key;
        EXPECT_EQ(catalog.UserCount(c.Key), 0) << c.Key;
    }
    // "ui/Row" was among the rows, and it was turned down without running its builder.
    EXPECT_EQ(builds, 0) << "no template is built";
    // The file is sound as a TestConfig, but it is checked here as a TextAsset, so the class
    // itself is the error.
    EXPECT_NE(catalog.CheckDataAsset<Engine::TextAsset>("assets/Config").find("Config.asset.json': the asset is a "),
              std::string::npos)
        << "a record of another class";

    // A loaded asset is left as it is.
    auto op = catalog.LoadAsync<TestConfig>("assets/Config");
    runtime.RunFrames(1);
    ASSERT_NE(op.Result(), nullptr);
    // Checking an asset that is already loaded leaves its one user and its single enabling
    // unchanged.
    EXPECT_EQ(catalog.CheckDataAsset<TestConfig>("assets/Config"), "");
    EXPECT_EQ(catalog.UserCount("assets/Config"), 1);
    EXPECT_EQ(op.Result()->Enables, 1);
}

TEST_F(CatalogTest, ReleasingAPendingLoadLeavesNoUser)
{
    // Released before the frame that completes it. The load still reports success, but the
    // template is not kept, since nobody uses it.
    auto op = catalog.LoadAsync("ui/Row");
    catalog.Release(op);
    runtime.RunFrames(1);
    EXPECT_TRUE(op.Succeeded());
    EXPECT_EQ(catalog.UserCount("ui/Row"), 0);
    EXPECT_FALSE(catalog.IsLoaded("ui/Row"));
}

TEST_F(CatalogTest, CompletionCallbacksAndAwaitingTheResult)
{
    auto op = catalog.LoadAsync<Engine::TextAsset>("texts/hello");
    std::vector<std::string> seen;
    // Registered before the coroutine starts to wait, which is why its entry comes first in the
    // list.
    op.OnCompleted([&] { seen.push_back("callback " + std::to_string(op.IsDone())); });
    // The lambda captures nothing and takes its data as parameters. The lambda object is a
    // temporary that is gone while the coroutine still waits, whereas parameters live on in the
    // coroutine's own frame. The vector is passed by reference and outlives the task.
    auto awaiting = [](Engine::AssetOp<Engine::TextAsset> load, std::vector<std::string>& out) -> Engine::Task<>
    {
        // Suspends here until the load completes during the frame below.
        auto text = co_await load;
        out.push_back("awaited " + text->Text());
    }(op, seen);
    runtime.RunFrames(1);
    EXPECT_TRUE(awaiting.IsCompleted());
    // The "1" is IsDone written as a number: the operation already counts as done inside its
    // callback.
    EXPECT_EQ(seen, (std::vector<std::string>{"callback 1", "awaited hello there\n"}));
    // A callback added after completion runs at once, without another frame.
    op.OnCompleted([&] { seen.push_back("late"); });
    EXPECT_EQ(seen.back(), "late");
}

TEST_F(CatalogTest, AReferenceOwnsOneLoad)
{
    Engine::Log::ScopedCapture capture;
    // A reference holds at most one load. Asking again while it is held returns the same operation
    // and logs a message, so the user count stays at 1.
    Engine::AssetRef reference("ui/Row");
    auto op = reference.LoadAssetAsync<Engine::SceneObject>();
    auto same = reference.LoadAssetAsync<Engine::SceneObject>();
    EXPECT_EQ(op, same);
    EXPECT_TRUE(capture.Contains("already has a load"));
    runtime.RunFrames(1);
    EXPECT_NE(reference.Asset(), nullptr);
    EXPECT_EQ(catalog.UserCount("ui/Row"), 1);

    // A copy takes over the key but not the load, so it has nothing to release.
    Engine::AssetRef copy = reference;
    EXPECT_FALSE(copy.HasOperation());
    // This was the single user, so releasing it through the reference also unloads the template.
    reference.ReleaseAsset();
    EXPECT_FALSE(reference.HasOperation());
    EXPECT_FALSE(catalog.IsLoaded("ui/Row"));
}

TEST_F(CatalogTest, AssetsAddedInCodeStayForTheRun)
{
    // Add hands over an existing object. Loading and releasing it works as usual, but the last
    // release neither unloads nor disables it.
    auto config = Engine::DataAsset::Create<TestConfig>();
    catalog.Add("code/Config", config);
    auto op = catalog.LoadAsync<TestConfig>("code/Config");
    // The load gives back the very object that was added, not a copy.
    EXPECT_EQ(op.WaitForCompletion(), config);
    catalog.Release(op);
    EXPECT_TRUE(catalog.IsLoaded("code/Config"));
    EXPECT_EQ(config->Disables, 0);
}

TEST_F(CatalogTest, InstantiatingCopiesTheTemplateUnderTheParentAtTheNextIoPhase)
{
    // Gives one of the two instances a parent; the other goes to the root of the same scene.
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    // Both requests are made before the frame, so the template is built once and copied twice.
    auto underParent = catalog.InstantiateAsync("ui/Row", parent);
    auto atRoot = catalog.InstantiateAsync("ui/Row");
    EXPECT_FALSE(underParent.IsDone());
    runtime.RunFrames(1);

    ASSERT_TRUE(underParent.Succeeded());
    ASSERT_TRUE(atRoot.Succeeded());
    const auto child = underParent.Result();
    const auto root = atRoot.Result();
    EXPECT_EQ(builds, 1);
    EXPECT_NE(child, root);
    // The result is a live copy, not the template itself, which stays behind in the catalogue.
    EXPECT_FALSE(child->IsTemplate());
    EXPECT_EQ(child->Name(), "Row");
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->GetScene(), parent->GetScene());
    // Each instance counts as a user of the template.
    EXPECT_EQ(catalog.UserCount("ui/Row"), 2);

    // Releasing destroys that instance and gives back its user.
    catalog.Release(underParent);
    runtime.RunFrames(1);
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_TRUE(catalog.IsLoaded("ui/Row"));
    // The last instance goes, and the template is unloaded with it.
    catalog.Release(atRoot);
    runtime.RunFrames(1);
    EXPECT_TRUE(root->IsDestroyed());
    EXPECT_FALSE(catalog.IsLoaded("ui/Row"));
    // The destroyed child has also left its parent's list.
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(CatalogTest, InstantiationsThatCannotBeMadeFailAndKeepNoUser)
{
    Engine::Log::ScopedCapture capture;
    // Alive when the instance is requested and destroyed before it is made, so the parent has to
    // be checked on completion, not at the request.
    Engine::SceneObject* gone = Engine::SceneObject::Create("Gone");
    struct Case
    {
        std::string Key;
        Engine::SceneObject* Parent;
        std::string ErrorPart;
    };
    const Case cases[] = {
        {"ui/Missing", nullptr, "no asset has the key 'ui/Missing'"},
        {"texts/hello", nullptr, "is not an object tree"},
        {"ui/Row", gone, "the parent of the instance has been destroyed"},
    };
    // The requests are gathered first, so that all three are pending when the parent is destroyed.
    std::vector<Engine::AssetOp<Engine::SceneObject>> ops;
    for (const auto& c : cases)
        ops.push_back(catalog.InstantiateAsync(c.Key, c.Parent));
    Engine::DestroyNow(gone);
    runtime.RunFrames(1);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(ops[i].Status(), Engine::AssetStatus::Failed) << cases[i].Key;
        EXPECT_NE(ops[i].Error().find(cases[i].ErrorPart), std::string::npos) << ops[i].Error();
        EXPECT_EQ(ops[i].Result(), nullptr);
    }
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), std::size(cases));
    // The template itself is sound here; it failed because of the parent, and the failure must
    // give its user back so that nothing stays loaded.
    EXPECT_EQ(catalog.UserCount("ui/Row"), 0);
    EXPECT_EQ(catalog.UserCount("texts/hello"), 0);
    EXPECT_FALSE(catalog.IsLoaded("ui/Row"));
}

TEST_F(CatalogTest, AnInstantiationReleasedInFlightMakesNoInstance)
{
    // Unlike a plain load released early, which still succeeds, a released instantiation is done
    // with a null result and never runs the builder.
    auto op = catalog.InstantiateAsync("ui/Row");
    catalog.Release(op);
    // The probe gives access to the scene. It is a root object itself, so the roots are counted
    // after it is made.
    Engine::Scene* scene = Engine::SceneObject::Create("Probe")->GetScene();
    const size_t roots = scene->RootCount();
    runtime.RunFrames(1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(op.Result(), nullptr);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(catalog.UserCount("ui/Row"), 0);
    EXPECT_EQ(scene->RootCount(), roots);

    // Waiting for it completes it at once.
    auto now = catalog.InstantiateAsync("ui/Row");
    // Waiting makes the instance without a frame being run.
    ASSERT_NE(now.WaitForCompletion(), nullptr);
    EXPECT_EQ(now.Result()->Name(), "Row");
}

TEST(DataAssetTest, CopiesAreBroughtUpLikeNewAssets)
{
    // Data assets made in code need neither the catalogue nor a runtime, so this test has no
    // fixture.
    auto original = Engine::DataAsset::Create<TestConfig>();
    original->Title = "A";
    auto copy = Engine::DataAsset::Instantiate(*original);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->Title, "A");
    EXPECT_EQ(copy->Enables, 2); // the count was copied, then the copy was enabled
    // Disabled twice on purpose: the second call finds the asset disabled already and must not
    // count again.
    copy->Disable();
    copy->Disable();
    EXPECT_EQ(copy->Disables, 1);
}

TEST(CatalogOverrideTest, AnOverrideFilePlaysTheControllerItNamesWithItsOwnClips)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("zelvan-override-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "animators");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the catalogue reads it.
    auto write = [&root](const std::string& file, const std::string& text)
    { std::ofstream(root / "animators" / file) << text; };
    // The base controller has two clips, and the override below replaces just "walk", from 0.5 to
    // 2.
    write("Hero.controller.json", R"({"parameters": {"Moving": "bool"},
                                      "clips": {"walk": {"length": 0.5}, "idle": {"length": 1}}})");
    write("HeroShip.override.json", R"({"controller": "animators/Hero", "clips": {"walk": {"length": 2}}})");
    // Names a base controller that does not exist, for the failing load at the end.
    write("Stray.override.json", R"({"controller": "animators/Missing"})");

    Engine::Testing::HeadlessRuntime runtime;
    Engine::Catalog& catalog = Engine::Catalog::Current();
    catalog.SetContentRoot(root);
    std::string error;
    // LoadPinned returns a general asset, so the cast also checks that the file was read as an
    // override controller.
    const auto ship =
        std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(catalog.LoadPinned("animators/HeroShip", &error));
    ASSERT_NE(ship, nullptr) << error;
    // The base is taken from the catalogue under its own address, so both are the same object, not
    // two readings of one file.
    EXPECT_EQ(ship->BaseController(), catalog.LoadPinned("animators/Hero"));
    // Still two clips, because "idle" comes from the base; the first is "walk" with the override's
    // length of 2.
    ASSERT_EQ(ship->Clips().size(), 2u);
    EXPECT_FLOAT_EQ(ship->Clips()[0]->Length, 2.0f);
    EXPECT_TRUE(ship->HasParameter("Moving", Engine::AnimatorParameterKind::Bool));

    EXPECT_EQ(catalog.LoadPinned("animators/Stray", &error), nullptr);
    // The error names the missing base controller, not just the override file that was asked for.
    EXPECT_NE(error.find("'animators/Missing'"), std::string::npos) << error;
    std::filesystem::remove_all(root);
}

// The baked folder is read after the content folder: its pictures load as sprites by their
// addresses, and an address the content folder has too is the content folder's file.
TEST_F(CatalogTest, TheBakedFolderAddsItsPicturesAsSpritesBehindTheContentFolder)
{
    // Filled with one new address and one that the content folder has as well.
    Engine::Testing::TemporaryFolder baked;
    std::filesystem::create_directories(baked.Path() / "sprites/cards");
    std::filesystem::create_directories(baked.Path() / "texts");
    // The width of 6 is checked below to show that the picture itself was read.
    Engine::Render::PixelImage image(6, 4);
    ASSERT_TRUE(Engine::Render::Screenshot::SavePng(image, (baked.Path() / "sprites/cards/knight.png").string()));
    // Addresses have no extension, so this picture claims "texts/hello", the address of the
    // content folder's hello.txt.
    ASSERT_TRUE(Engine::Render::Screenshot::SavePng(image, (baked.Path() / "texts/hello.png").string()));
    // The baked root must be set before the content root, because setting the content root again
    // is what makes the catalogue read both folders.
    Engine::BakedContent::SetRoot(baked.Path());
    catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
    // The baked root is static, so it is cleared for the tests that follow; the addresses already
    // read stay in the catalogue.
    Engine::BakedContent::SetRoot({});

    auto sprite = catalog.LoadAsync<Engine::SpriteAsset>("sprites/cards/knight");
    runtime.RunFrames(1);
    ASSERT_EQ(sprite.Status(), Engine::AssetStatus::Succeeded) << sprite.Error();
    ASSERT_NE(sprite.Result()->Sprite(), nullptr);
    EXPECT_EQ(sprite.Result()->Sprite()->Name(), "knight");
    EXPECT_EQ(sprite.Result()->Sprite()->Rect().width, 6);
    EXPECT_FALSE(sprite.Result()->Sprite()->IsPlaceholder());
    // The content folder's texts/hello.txt keeps its address.
    auto text = catalog.LoadAsync<Engine::TextAsset>("texts/hello");
    runtime.RunFrames(1);
    EXPECT_EQ(text.Status(), Engine::AssetStatus::Succeeded) << text.Error();
    catalog.Release(sprite);
    catalog.Release(text);
}

// packs/p1/b1/ holds texts/packed and texts/second: assets of the bundle b1, whose location
// must open before either loads.
TEST_F(CatalogTest, ABundlesAssetsLoadOnlyOnceTheBundleOpensThroughTheTransform)
{
    // Used to spell out the paths that the catalogue builds from the content root.
    const std::string root = std::string(ZELVAN_TEST_DIR) + "/fixtures/content";
    // An asset outside a pack belongs to no bundle, which is reported as an empty string.
    EXPECT_EQ(catalog.BundleOf("texts/packed"), "b1");
    EXPECT_EQ(catalog.BundleOf("texts/hello"), "");
    EXPECT_FALSE(catalog.Contains("packs/p1/b1/texts/packed")) << "the address is the one outside the pack";

    std::vector<std::string> told;
    // Records each reported failure as the key and the message, to be compared in full below.
    catalog.SetLoadExceptionHandler([&told](const Engine::AssetOpBase& operation, const std::exception& error)
                                    { told.push_back(operation.Key() + " | " + error.what()); });
    std::vector<Engine::ResourceLocation> asked;
    std::string answer;
    // Both variables are captured by reference: the test changes the answer between loads without
    // installing a new transform. An empty answer keeps the catalogue's own id.
    catalog.SetInternalIdTransform(
        [&asked, &answer](const Engine::ResourceLocation& location)
        {
            asked.push_back(location);
            return answer.empty() ? location.InternalId : answer;
        });

    struct Case
    {
        const char* Name;
        std::string Answer;
        std::string Opened;
    };
    // None of these opens: the catalogue's id points at the content root, the second folder does
    // not exist, and the third path lacks ".bundle".
    const std::vector<Case> failures = {
        {"the catalogue's own id", "", root + "/b1.bundle"},
        {"another folder", "/nowhere/p1/b1.bundle", "/nowhere/p1/b1.bundle"},
        {"the bundle folder without its extension", root + "/packs/p1/b1", root + "/packs/p1/b1"},
    };
    for (const Case& c : failures)
    {
        SCOPED_TRACE(c.Name);
        answer = c.Answer;
        // Cleared so that the comparison below sees just this row's failure.
        told.clear();
        auto op = catalog.LoadAsync<Engine::TextAsset>("texts/packed");
        runtime.RunFrames(1);
        ASSERT_EQ(op.Status(), Engine::AssetStatus::Failed);
        // The error carries the path after the transform, not the one the catalogue started with.
        EXPECT_EQ(op.Error(), "Unable to open archive file: " + c.Opened);
        EXPECT_EQ(told, std::vector<std::string>{"texts/packed | Unable to open archive file: " + c.Opened});
        // A failed attempt leaves the bundle closed, so the next row asks the transform again.
        EXPECT_FALSE(catalog.IsBundleOpen("b1"));
    }
    ASSERT_FALSE(asked.empty());
    // The first question comes from the first row. It is about the bundle, not the text: the key
    // is "b1.bundle" and the id is the catalogue's own path.
    EXPECT_EQ(asked.front().PrimaryKey, "b1.bundle");
    EXPECT_EQ(asked.front().InternalId, root + "/b1.bundle");
    EXPECT_TRUE(asked.front().ResourceType == typeid(Engine::AssetBundleResource));

    // The folder packs/p1/b1 with ".bundle" added, the one answer here that opens the bundle.
    answer = root + "/packs/p1/b1.bundle";
    // Cleared so that the count at the end covers just the two successful loads.
    asked.clear();
    told.clear();
    auto packed = catalog.LoadAsync<Engine::TextAsset>("texts/packed");
    runtime.RunFrames(1);
    ASSERT_EQ(packed.Status(), Engine::AssetStatus::Succeeded) << packed.Error();
    EXPECT_EQ(packed.Result()->Text(), "packed away\n");
    // A second asset of the same bundle, which must load without the transform being asked again.
    auto second = catalog.LoadAsync<Engine::TextAsset>("texts/second");
    runtime.RunFrames(1);
    ASSERT_EQ(second.Status(), Engine::AssetStatus::Succeeded) << second.Error();
    EXPECT_EQ(asked.size(), 1u) << "an opened bundle stays open";
    EXPECT_TRUE(told.empty());
    catalog.Release(packed);
    catalog.Release(second);
}

TEST_F(CatalogTest, AnInstalledLoadExceptionHandlerHandsBackTheOneBeforeIt)
{
    std::vector<std::string> calls;
    catalog.SetLoadExceptionHandler([&calls](const Engine::AssetOpBase&, const std::exception&)
                                    { calls.push_back("first"); });
    // The lambda refers to the variable that receives this call's result. That works because it is
    // read when a load fails, long after the assignment.
    Engine::Catalog::LoadExceptionHandler previous = catalog.SetLoadExceptionHandler(
        [&calls, &previous](const Engine::AssetOpBase& operation, const std::exception& error)
        {
            calls.push_back("second");
            if (previous)
                previous(operation, error);
        });
    // The handler handed back must be the first one, or the chain below would stop after "second".
    ASSERT_TRUE(previous);
    auto missing = catalog.LoadAsync<Engine::TextAsset>("texts/missing");
    runtime.RunFrames(1);
    EXPECT_EQ(missing.Status(), Engine::AssetStatus::Failed);
    // The newest handler runs first, and the older one is called just because the newer one passes
    // the error on.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    // Both handlers refer to locals of this test, so the installed one is removed before they go
    // out of scope.
    catalog.SetLoadExceptionHandler({});
}
