// A scene document, loaded as the game loads a scene: parsed, then built into a new scene by
// the scene manager, over components with every kind of designer field (object and component
// references, asset addresses, records, lists, designer events bound by method name), an
// animator naming its controller by address, and a template. A bad document is a
// SceneDocumentError; anything else the build lets out is a finding.
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AnimatorDocument.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Methods.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/Fuzz.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    // A plain record, not a component: Holder nests it once by value and once as a list, so
    // documents reach its asset reference and counts at both depths.
    struct Slot
    {
        std::string Label;
        Engine::AssetRef Asset;
        std::vector<int32_t> Counts;
    };

    // The component that Holder's references point at and whose methods its events can name. Ping
    // takes nothing and Add takes one int32_t, matching the two event signatures in Holder.
    class Target : public Engine::Behaviour<Target>
    {
    public:
        int32_t Value = 0;

        void Ping() { ++Value; }
        void Add(int32_t amount) { Value += amount; }

        // The texts given here are the names a document binds by; renaming a C++ method leaves
        // them unchanged.
        static constexpr auto DescribeMethods()
        {
            return Engine::Reflect::Methods<Target>().Method("Ping", &Target::Ping).Method("Add", &Target::Add);
        }
    };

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
        Engine::UI::UiEvent<> OnClick;
        Engine::UI::UiEvent<int32_t> OnAmount;
    };

    // Read by hand, with work left for after the references, as a grid generator is.
    class Layout : public Engine::Behaviour<Layout>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> Parent;
        int32_t Count = 0;
    };
} // namespace

// A specialization has to be declared in a namespace enclosing the template, so the anonymous
// namespace closes first and reopens for Register. It must also come before any use that would
// instantiate Describe for the type.
template <> constexpr auto Engine::Reflect::Describe<Slot>()
{
    return Record<Slot>("Slot")
        .Field("Label", &Slot::Label)
        .Field("Asset", &Slot::Asset)
        .Field("Counts", &Slot::Counts);
}

template <> constexpr auto Engine::Reflect::Describe<Target>()
{
    return Record<Target>("Target").Field("Value", &Target::Value);
}

template <> constexpr auto Engine::Reflect::Describe<Holder>()
{
    return Record<Holder>("Holder")
        .Field("Single", &Holder::Single)
        .Field("Object", &Holder::Object)
        .Field("Many", &Holder::Many)
        .Field("Record", &Holder::Record)
        .Field("Records", &Holder::Records)
        .Field("Asset", &Holder::Asset)
        .Field("Number", &Holder::Number)
        .Field("OnClick", &Holder::OnClick)
        .Field("OnAmount", &Holder::OnAmount);
}

namespace
{
    void Register()
    {
        Engine::SceneDocument::RegisterComponent<Target>("Target");
        Engine::SceneDocument::RegisterComponent<Holder>("Holder");
        // Layout has no Describe specialization; this function reads its fields instead.
        Engine::SceneDocument::RegisterComponent<Layout>(
            "Layout", std::function<void(Layout&, Engine::SceneFields&)>(
                          [](Layout& layout, Engine::SceneFields& fields)
                          {
                              fields.Read("Parent", layout.Parent);
                              fields.Read("Count", layout.Count);
                              // The callback captures the component by reference, so the component
                              // must still exist when it runs. Parent is followed only in there,
                              // once references are bound.
                              fields.AfterReferences(
                                  [&layout]
                                  {
                                      // A few objects at most, whatever the count says.
                                      for (int32_t i = 0; i < layout.Count % 4; ++i)
                                          Engine::SceneObject::Create("Laid", layout.Parent.Get());
                                  });
                          }));
        Engine::RegisterAnimatorComponent();
        // The catalogue keeps an added asset for the run, so each input can name this address as
        // its animator's controller without a content file.
        Engine::Catalog::Current().Add(
            "animators/Fuzz",
            Engine::AnimatorController::FromJson(
                R"({ "parameters": { "Moving": "bool" }, "clips": { "walk": { "length": 0.5, "loop": true } },
                     "states": [ { "name": "Walk", "clip": "walk" } ] })",
                "Fuzz"));
        // The builder returns the root of a two-level tree, with the Target on the child, so a
        // copy of the template brings a component below its root.
        Engine::TemplateRegistry::Register("ui/Widget",
                                           []
                                           {
                                               auto* root = Engine::SceneObject::CreateTemplate("Widget");
                                               Engine::SceneObject::Create("Part", root)->AddComponent<Target>();
                                               return root;
                                           });
    }
} // namespace

// The fuzzer calls this many times in one process, so the runtime and the registrations carry over
// from input to input, while the text and the two outcome variables belong to one call. An
// exception that leaves this function is what marks an input as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    // Has to be constructed before Register runs, because Catalog::Current() throws
    // std::logic_error when no runtime exists.
    static Engine::Testing::HeadlessRuntime runtime;
    // The comma expression runs Register when the static is first initialised and yields true;
    // later calls skip it.
    static const bool registered = (Register(), true);
    (void)registered;

    const std::string text(Engine::Testing::Fuzz::Text(data, size));
    bool refused = false;
    std::exception_ptr foreign;
    // Registered again for each input because the lambda captures this call's locals by reference.
    // They outlive its use, as LoadNow below runs within the same call.
    runtime->Scenes().RegisterBuilder("scenes/Fuzz",
                                      [&](Engine::Scene& scene)
                                      {
                                          try
                                          {
                                              // Parsing and building share one try block, so a
                                              // document may be refused at either stage.
                                              Engine::SceneDocument::Parse(text, "scenes/Fuzz").Build(scene);
                                          }
                                          catch (const Engine::SceneDocumentError&)
                                          {
                                              // Notes the refusal before passing the error on,
                                              // since the scene manager reports the failure as an
                                              // error of its own and the original type is lost to
                                              // the outer catch.
                                              refused = true;
                                              throw;
                                          }
                                          catch (...)
                                          {
                                              // Keeps the original exception, so that it can be
                                              // thrown again with its own type once the manager
                                              // has turned it into a failed load.
                                              foreign = std::current_exception();
                                              throw;
                                          }
                                      });
    // The scene manager reports a failed build as a failed load; only the document's own
    // error may have caused it.
    try
    {
        runtime->Scenes().LoadNow("scenes/Fuzz");
    }
    catch (const std::runtime_error&)
    {
        // With neither variable set, the builder did not throw, so the failure came from the scene
        // manager itself and goes on to the fuzzer. A refused document is swallowed here, and a
        // foreign exception waits for the check below.
        if (!refused && !foreign)
            throw;
    }
    // Stands outside the catch block, so a foreign exception still surfaces if LoadNow returns
    // normally after the failed build.
    if (foreign)
        std::rethrow_exception(foreign);
    return 0;
}
