// The scene documents of the engine, read the way the game's scenes use them.
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

using ::testing::HasSubstr;

namespace
{
    // A plain record, not a component: Holder nests it once and in a list, so both ways of reading
    // a nested record are covered.
    struct Slot
    {
        std::string Label;
        Engine::AssetRef Asset;
        std::vector<int32_t> Counts;
    };

    class Target : public Engine::Behaviour<Target>
    {
    public:
        int32_t Value = 0;
        bool AwokeWithValue = false;

    protected:
        // Records whether Value was already set when the hook ran. A test that relies on this flag
        // needs a nonzero Value, since 0 looks the same as a field not yet read.
        void Awake() override { AwokeWithValue = Value != 0; }
    };

    // Has a field for each shape the reader is tested with: references to a component and to an
    // object, a list of references, a nested record, a list of records, an asset and a number.
    class Holder : public Engine::Behaviour<Holder>
    {
    public:
        Engine::ObjectRef<Target> Single;
        Engine::ObjectRef<Engine::SceneObject> Object;
        std::vector<Engine::ObjectRef<Target>> Many;
        Slot Record;
        std::vector<Slot> Records;
        Engine::AssetRef Asset;
        float Number = 0;
    };

    // Lays a child out under Parent once the references are resolved, as a grid generator does.
    class Layout : public Engine::Behaviour<Layout>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> Parent;
        Engine::ObjectRef<Holder> Watch;
        // Written by the delayed work registered in SetUp, not read from the document; it tells
        // whether another component's reference was already resolved at that moment.
        bool WatchedReferenceResolved = false;
    };
} // namespace

// The descriptions stand between the two unnamed namespaces because a specialisation of an Engine
// template cannot be declared inside them. They also have to come before the fixture, whose
// RegisterComponent calls use them.
template <> constexpr auto Engine::Reflect::Describe<Slot>()
{
    return Record<Slot>("Slot")
        .Field("Label", &Slot::Label)
        .Field("Asset", &Slot::Asset)
        .Field("Counts", &Slot::Counts);
}

// AwokeWithValue is left out, so a document cannot set it and only Awake can.
template <> constexpr auto Engine::Reflect::Describe<Target>()
{
    return Record<Target>("Target").Field("Value", &Target::Value);
}

// The names given here are the keys used in the JSON, and they come back in error messages, as in
// "Holder.Single".
template <> constexpr auto Engine::Reflect::Describe<Holder>()
{
    return Record<Holder>("Holder")
        .Field("Single", &Holder::Single)
        .Field("Object", &Holder::Object)
        .Field("Many", &Holder::Many)
        .Field("Record", &Holder::Record)
        .Field("Records", &Holder::Records)
        .Field("Asset", &Holder::Asset)
        .Field("Number", &Holder::Number);
}

namespace
{
    class SceneDocumentTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Both registries are shared by the whole process. They are emptied before and after
            // each test, so registrations from elsewhere cannot change a result and these do not
            // leak out.
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
            Engine::SceneDocument::RegisterComponent<Target>("Target");
            Engine::SceneDocument::RegisterComponent<Holder>("Holder");
            // Layout has no description; it is registered with a reader function, which can queue
            // work for after the references as well as read fields.
            Engine::SceneDocument::RegisterComponent<Layout>(
                "Layout", std::function<void(Layout&, Engine::SceneFields&)>(
                              [](Layout& layout, Engine::SceneFields& fields)
                              {
                                  fields.Read("Parent", layout.Parent);
                                  fields.Read("Watch", layout.Watch);
                                  // Only the presence of the key counts, not its value. It selects
                                  // work that throws, so a test can see how an error from the
                                  // delayed step is reported.
                                  if (fields.Has("Fail"))
                                      fields.AfterReferences([] { throw std::runtime_error("cannot lay out"); });
                                  else
                                      fields.AfterReferences(
                                          [&layout]
                                          {
                                              // Watch is tested first because the document may
                                              // leave it out, and following an unset reference
                                              // would crash.
                                              layout.WatchedReferenceResolved =
                                                  layout.Watch && layout.Watch->Single.Get() != nullptr;
                                              auto* laid = Engine::SceneObject::Create("Laid", layout.Parent.Get());
                                              // Value is set while the scene is still being built,
                                              // so the Awake that comes with activation sees 7 and
                                              // sets AwokeWithValue.
                                              laid->AddComponent<Target>()->Value = 7;
                                          });
                              }));
            Engine::TemplateRegistry::Register(
                "ui/Widget",
                []
                {
                    auto* root = Engine::SceneObject::CreateTemplate("Widget");
                    // The nonzero 9 lets a test tell from AwokeWithValue that a copy of the
                    // template had its fields before its hooks ran.
                    Engine::SceneObject::Create("Part", root)->AddComponent<Target>()->Value = 9;
                    return root;
                });
        }
        void TearDown() override
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
        }

        Engine::Scene* Load(const std::string& text)
        {
            // The text is captured by value because the builder stays registered after this
            // function returns, when the caller's string may be gone. Parsing happens inside the
            // builder, so a faulty document shows up as a failed load.
            m_Runtime->Scenes().RegisterBuilder("scenes/Test", [text](Engine::Scene& scene)
                                                { Engine::SceneDocument::Parse(text, "scenes/Test").Build(scene); });
            return m_Runtime->Scenes().LoadNow("scenes/Test");
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
    };

} // namespace

TEST_F(SceneDocumentTest, BuildsObjectsComponentsFieldsAndReferencesBeforeAnyHookRuns)
{
    // A reference is "#/" followed by the object names from the root down, with an optional
    // ":Type" that picks the component. First points to Second, which comes later in the document,
    // so references cannot be resolved while the objects are still being read. The key "Unknown"
    // matches no field and must not fail the load.
    Engine::Scene* scene = Load(R"({ "name": "Test", "objects": [
        { "name": "First", "components": [ { "$type": "Holder",
            "Single": "#/Second/Inner:Target", "Object": "#/Second", "Many": [ "#/Second/Inner", null ],
            "Record": { "Label": "one", "Asset": "assets/One", "Counts": [1, 2] },
            "Records": [ { "Label": "a" }, { "Label": "b", "Counts": [3] } ],
            "Asset": "assets/Two", "Number": 2.5, "Unknown": true } ] },
        { "name": "Second", "active": false, "position": [1.5, -2], "children": [
            { "name": "Inner", "position": [1, 1, 0.5],
              "components": [ { "$type": "Target", "Value": 4, "enabled": false } ] } ] },
        { "name": "Copy", "template": "ui/Widget" } ] })");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 3u);
    Engine::SceneObject* first = scene->GetRootObjects()[0];
    Engine::SceneObject* second = scene->GetRootObjects()[1];
    Engine::SceneObject* copy = scene->GetRootObjects()[2];
    auto* holder = first->GetComponent<Holder>();
    auto* inner = second->Find("Inner")->GetComponent<Target>();

    EXPECT_EQ(holder->Single, inner) << "forward references resolve";
    EXPECT_EQ(holder->Object.Get(), second);
    ASSERT_EQ(holder->Many.size(), 2u);
    EXPECT_EQ(holder->Many[0], inner);
    // A null in a list of references keeps its place as an empty entry, so the positions of the
    // others do not shift.
    EXPECT_EQ(holder->Many[1], nullptr);
    EXPECT_EQ(holder->Record.Label, "one");
    EXPECT_EQ(holder->Record.Asset.Key(), "assets/One");
    EXPECT_EQ(holder->Record.Counts, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(holder->Records.size(), 2u);
    EXPECT_EQ(holder->Records[1].Counts, (std::vector<int32_t>{3}));
    EXPECT_EQ(holder->Asset.Key(), "assets/Two");
    EXPECT_FLOAT_EQ(holder->Number, 2.5f);
    EXPECT_EQ(inner->Value, 4);
    EXPECT_FALSE(inner->Enabled());
    EXPECT_FALSE(second->ActiveSelf());
    // Positions in the document are relative to the parent and Position gives the sum: (1.5, -2,
    // 0) plus (1, 1, 0.5) is (2.5, -1, 0.5). A position with two numbers leaves z at 0.
    const Engine::Vector3 at = inner->Owner()->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, 2.5f) << "a position is under the parent";
    EXPECT_FLOAT_EQ(at.y, -1.0f);
    EXPECT_FLOAT_EQ(at.z, 0.5f);

    EXPECT_EQ(copy->Name(), "Copy");
    auto* part = copy->Find("Part")->GetComponent<Target>();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->AwokeWithValue) << "hooks run on activation, after the fields are set";
}

// A reader's work left for after the references sees every reference of the document resolved,
// later entries' too, and what it makes gets its hooks on activation like the rest.
TEST_F(SceneDocumentTest, WorkLeftForAfterTheReferencesRunsOnceAllAreResolvedAndBeforeAnyHook)
{
    // Builder comes first but depends on both later entries, and on a reference held by one of
    // them. Work run straight after reading Builder, or after resolving its own references alone,
    // would find Later's Single still empty.
    Engine::Scene* scene = Load(R"({ "name": "Test", "objects": [
        { "name": "Builder", "components": [ { "$type": "Layout", "Parent": "#/Box", "Watch": "#/Later:Holder" } ] },
        { "name": "Box" },
        { "name": "Later", "components": [ { "$type": "Holder", "Single": "#/Later/Inner:Target" } ],
          "children": [ { "name": "Inner", "components": [ { "$type": "Target" } ] } ] } ] })");
    ASSERT_NE(scene, nullptr);
    auto* layout = scene->GetRootObjects()[0]->GetComponent<Layout>();
    EXPECT_TRUE(layout->WatchedReferenceResolved);
    // Box has no children in the document, so an object found under it can only come from the
    // delayed work.
    Engine::SceneObject* laid = scene->GetRootObjects()[1]->Find("Laid");
    ASSERT_NE(laid, nullptr);
    EXPECT_TRUE(laid->GetComponent<Target>()->AwokeWithValue);

    // Build is called directly on a scratch scene so that the exception reaches the test itself
    // and its exact text can be compared.
    Engine::Scene* scratch = m_Runtime->Scenes().CreateScene("Scratch");
    std::string error;
    try
    {
        Engine::SceneDocument::Parse(
            R"({ "objects": [ { "name": "A", "components": [ { "$type": "Layout", "Parent": "#/A", "Fail": 1 } ] } ] })",
            "scenes/Bad")
            .Build(*scratch);
    }
    catch (const Engine::SceneDocumentError& e)
    {
        error = e.what();
    }
    // The scene is unloaded after the catch, since a failed Build leaves it to the caller.
    m_Runtime->Scenes().Unload(scratch);
    // The work threw a plain runtime_error. It arrives as a SceneDocumentError that names the
    // document, the object and the component, although it was thrown after the reading was over.
    EXPECT_EQ(error, "scenes/Bad: objects[0] 'A': components[0] Layout: cannot lay out");
}

TEST_F(SceneDocumentTest, ErrorsNameTheDocumentAndThePlace)
{
    // Each pair holds a document and a part of its message; some give the whole place, others only
    // the reason. The references fail in three different ways: the path leads nowhere, the text
    // lacks the leading "#/", or the component found is a Holder where the field takes a Target.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "objects": [ { "name": "A", "components": [ { "$type": "Nope" } ] } ] })",
         "scenes/Bad: objects[0] 'A': components[0]: unknown component type 'Nope'"},
        {R"({ "objects": [ { "name": "A", "components": [ { "$type": "Holder", "Single": "#/Missing" } ] } ] })",
         "scenes/Bad: objects[0] 'A': components[0] Holder.Single: no object at '#/Missing'"},
        {R"({ "objects": [ { "name": "A", "components": [ { "$type": "Holder", "Single": "A" } ] } ] })",
         "is not a reference"},
        {R"({ "objects": [ { "name": "A", "components": [ { "$type": "Holder", "Number": "many" } ] } ] })",
         "Holder.Number"},
        {R"({ "objects": [ { "name": "A", "components": [ { "$type": "Holder", "Single": "#/A:Holder" } ] } ] })",
         "does not fit the field"},
        {R"({ "objects": [ { "name": "A", "template": "ui/None" } ] })", "no template is registered under 'ui/None'"},
        {R"({ "objects": [ { "name": 3 } ] })", "\"name\" is a text"},
        {R"({ "objects": [ { "name": "A", "position": [1] } ] })",
         "scenes/Bad: objects[0] 'A': \"position\" is [x, y] or [x, y, z]"},
        {R"({ "objects": { } })", "\"objects\" is an array"},
        {R"({ "objects": [ )", "not valid JSON"},
    };
    for (const auto& [text, expected] : cases)
    {
        std::string error;
        try
        {
            Engine::Scene* scene = m_Runtime->Scenes().CreateScene("Scratch");
            // The destructor unloads the scene also when Build throws, before the catch block
            // runs, so every case starts with a new scene.
            struct Unload
            {
                Engine::Testing::HeadlessRuntime& Runtime;
                Engine::Scene* Scene;
                ~Unload() { Runtime->Scenes().Unload(Scene); }
            } unload{m_Runtime, scene};
            Engine::SceneDocument::Parse(text, "scenes/Bad").Build(*scene);
        }
        catch (const Engine::SceneDocumentError& e)
        {
            error = e.what();
        }
        // If nothing was thrown the error is still empty and cannot contain the expected text, so
        // a document accepted by mistake fails here too.
        EXPECT_THAT(error, HasSubstr(expected)) << text;
    }
}

TEST_F(SceneDocumentTest, ASceneThatFailsToBuildFailsItsLoad)
{
    m_Runtime->Scenes().RegisterBuilder(
        "scenes/Broken", [](Engine::Scene& scene)
        { Engine::SceneDocument::Parse(R"({ "objects": [ { "template": "x" } ] })", "scenes/Broken").Build(scene); });
    // An asynchronous load does not throw to its caller: the failure is kept on the operation and
    // read from there once a frame has run.
    auto load = m_Runtime->Scenes().LoadAsync("scenes/Broken", Engine::LoadSceneMode::Additive);
    m_Runtime.RunFrames(1);
    EXPECT_TRUE(load->Failed());
    EXPECT_THAT(load->Error(), HasSubstr("no template is registered under 'x'"));
}

TEST_F(SceneDocumentTest, EveryDocumentUnderTheContentFolderBecomesAScene)
{
    // Reads the real content folder of the source tree, so this test depends on the files there.
    // The count is a lower bound, which lets scenes be added without touching the test.
    const size_t count =
        Engine::SceneDocument::RegisterScenes(m_Runtime->Scenes(), std::string(ZELVAN_SOURCE_DIR) + "/content");
    EXPECT_GE(count, 4u);
    for (const char* key : {"scenes/Boot", "scenes/Startup", "scenes/Screens", "scenes/Battle"})
        EXPECT_TRUE(m_Runtime->Scenes().HasBuilder(key)) << key;
}

TEST_F(SceneDocumentTest, ASceneFileThatFailsToBuildNamesTheFile)
{
    Engine::Testing::TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    const std::filesystem::path file = content.Path() / "scenes" / "Broken.scene.json";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the scenes are registered from the folder.
    std::ofstream(file) << "{ \"objects\": [ { \"name\": \"A\", \"template\": \"x\" } ] }";
    Engine::SceneDocument::RegisterScenes(m_Runtime->Scenes(), content.Path());
    try
    {
        // The key is the path below the content folder without ".scene.json". LoadNow passes the
        // failure on as an exception, unlike the asynchronous load above.
        m_Runtime->Scenes().LoadNow("scenes/Broken");
        ADD_FAILURE() << "the load should fail";
    }
    catch (const std::exception& error)
    {
        // For a scene read from disk the message starts with the file's full path, not with the
        // scene key, so whoever reads it knows which file to open.
        EXPECT_THAT(error.what(), HasSubstr(file.string() + ": objects[0] 'A': no template is registered under 'x'"));
    }
}
