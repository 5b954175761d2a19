/*
 * Exercises the object, component and rectangle helpers on real scene objects, mostly inside a
 * fixture that holds a headless engine runtime. A test builds a small hierarchy, calls one family
 * of helpers and compares the result with exact objects, orders or coordinates. Deferred work,
 * such as a queued destroy or a delayed action, takes effect only when the test advances frames
 * itself, so each check is placed before or after a particular RunFrames call. Name ordering also
 * depends on the current text culture, which one test changes and then puts back.
 */
#include "framework/Extensions/ObjectExtensions.h"
#include "framework/Extensions/MonoExtensions.h"
#include "framework/Extensions/RectTransformExtensions.h"

#include "engine/testing/HeadlessRuntime.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

namespace oe = Korvel::Framework::Core::Extensions::ObjectExtensions;
namespace me = Korvel::Framework::Core::Extensions::MonoExtensions;
namespace re = Korvel::Framework::Core::Extensions::RectTransformExtensions;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::LayoutRect;
using Korvel::Framework::Core::Extensions::AnchorPresets;
using Korvel::Framework::Core::Extensions::PivotPresets;

namespace
{
    // Has no behaviour of its own; it exists so that searches by component type have something to
    // find.
    class Marker final : public Engine::Behaviour<Marker>
    {
    };

    class IThing
    {
    public:
        virtual ~IThing() = default;
    };

    // Joins a component to an interface that is unrelated to engine objects, so a destroyed
    // component can be reached through a pointer whose static type says nothing about destruction.
    class Thing final : public Engine::Behaviour<Thing>, public IThing
    {
    };

    enum class Colour
    {
        Red
    };

    // Holds only a number and so can be copied bytewise, whereas Owning has a string that manages
    // its own storage. IsSimpleType accepts the first and refuses the second.
    struct Plain
    {
        int A = 0;
    };

    struct Owning
    {
        std::string Name;
    };

    class ExtensionsScene : public ::testing::Test
    {
    protected:
        // The test framework builds a new fixture for each test, so the runtime exists before the
        // test body creates its first object and goes away after the body ends.
        Engine::Testing::HeadlessRuntime runtime;

        // Makes a named object with a layout rectangle, under the parent's object or at the root
        // when parent is null. The size is set as a size delta, which equals the real size only
        // while the minimum and maximum anchors coincide.
        static LayoutRect* Rectangle(const char* name, LayoutRect* parent, Vector2 size)
        {
            auto* object = SceneObject::Create(name, parent != nullptr ? parent->Owner() : nullptr);
            auto* rect = object->AddComponent<LayoutRect>();
            rect->SetSizeDelta(size);
            return rect;
        }

        // Compares each axis within 0.001, for positions that come out of float arithmetic and
        // need not match to the last bit.
        static void ExpectNear(Vector2 actual, Vector2 expected, const char* what)
        {
            EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
            EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        }
    };
} // namespace

TEST_F(ExtensionsScene, TheDestroyedTest)
{
    auto* live = SceneObject::Create("Live");
    auto* gone = SceneObject::Create("Gone");
    auto* thing = gone->AddComponent<Thing>();
    const IThing* asInterface = thing;
    // Destroying the object takes its components with it, which is why asInterface, pointing at a
    // component and not at the object, must also read as destroyed below.
    Engine::DestroyNow(gone);
    int plain = 0;

    EXPECT_TRUE(oe::IsNullOrDestroyed(static_cast<SceneObject*>(nullptr)));
    EXPECT_TRUE(oe::IsNullOrDestroyed(gone));
    EXPECT_TRUE(oe::IsNullOrDestroyed(asInterface));
    EXPECT_FALSE(oe::IsNullOrDestroyed(live));
    // An int is no engine object and has no destroyed state, so a non-null pointer to one is never
    // reported as destroyed.
    EXPECT_FALSE(oe::IsNullOrDestroyed(&plain));
    // A destroyed object becomes a plain nullptr here, so the caller can go on with ordinary null
    // checks.
    EXPECT_EQ(oe::SafeObject(gone), nullptr);
    EXPECT_EQ(oe::SafeObject(live), live);
    EXPECT_TRUE(oe::IsNullOrDestroyed(Engine::ObjectRef<SceneObject>(gone)));

    oe::DestroySave(gone); // nothing for a destroyed object
    // Taken before the destroy request, because the last check asks through this reference and not
    // through the raw pointer once the object is gone.
    const Engine::ObjectRef<SceneObject> liveRef(live);
    oe::DestroySave(live);
    EXPECT_FALSE(live->IsDestroyed()); // deferred to the destroy phase
    runtime.RunFrames(1);
    EXPECT_TRUE(oe::IsNullOrDestroyed(liveRef));
}

TEST(ObjectExtensions, SimpleTypes)
{
    EXPECT_TRUE(oe::IsSimple<std::optional<int32_t>>());
    EXPECT_TRUE(oe::IsSimple<Colour>());
    EXPECT_TRUE(oe::IsSimple<std::string>());
    EXPECT_TRUE(oe::IsSimple<double>());
    EXPECT_TRUE(oe::IsSimple<char16_t>());
    EXPECT_FALSE(oe::IsSimple<Engine::DateTime>());
    EXPECT_FALSE(oe::IsSimple<Engine::TimeSpan>());
    EXPECT_FALSE(oe::IsSimple<Plain>());

    // This predicate draws its line elsewhere: DateTime and Plain failed IsSimple above but pass
    // here, while a pointer fails even when it points at an accepted type.
    EXPECT_TRUE(oe::IsSimpleType<Engine::DateTime>());
    EXPECT_TRUE(oe::IsSimpleType<Plain>());
    EXPECT_TRUE(oe::IsSimpleType<std::string>());
    EXPECT_TRUE(oe::IsSimpleType<int>());
    EXPECT_FALSE(oe::IsSimpleType<Owning>());
    EXPECT_FALSE(oe::IsSimpleType<Plain*>());

    const Owning original{"copy me"};
    Owning copy = oe::DeepClone(original);
    // Changing the clone and then reading the original shows that the two do not share the string.
    copy.Name += "!";
    EXPECT_EQ(original.Name, "copy me");
    // The pointer form passes null through instead of trying to copy from it.
    EXPECT_EQ(oe::DeepClone(static_cast<const Owning*>(nullptr)), nullptr);
    EXPECT_EQ(oe::DeepClone(&original)->Name, "copy me");
}

TEST_F(ExtensionsScene, ComponentCollections)
{
    auto* root = SceneObject::Create("Root");
    auto* rootMarker = root->AddComponent<Marker>();
    auto* child = SceneObject::Create("Child", root);
    auto* childMarker = child->AddComponent<Marker>();

    // The object's own component comes back a second time.
    EXPECT_EQ(oe::GetComponentsWithChildren<Marker>(child), (std::vector<Marker*>{childMarker, childMarker}));
    // The downward search comes first and begins with the object itself, giving root then child;
    // the object's own components are appended after it, giving root again.
    EXPECT_EQ(oe::GetComponentsWithChildren<Marker>(root), (std::vector<Marker*>{rootMarker, childMarker, rootMarker}));

    // Own, below, above (the root only), own again - from the root, whatever object asks.
    const std::vector<Marker*> hierarchy{rootMarker, rootMarker, childMarker, rootMarker, rootMarker};
    EXPECT_EQ(oe::GetComponentsInHierarchy<Marker>(child), hierarchy);

    // Only childMarker drops out, so five entries become four. Passing true for the second
    // argument counts inactive objects again and restores the fifth.
    child->SetActive(false);
    EXPECT_EQ(oe::GetComponentsInHierarchy<Marker>(child).size(), 4u);
    EXPECT_EQ(oe::GetComponentsInHierarchy<Marker>(child, true).size(), 5u);
}

TEST_F(ExtensionsScene, ActivationAndChildSearches)
{
    auto* parent = SceneObject::Create("Parent");
    auto* first = SceneObject::Create("First", parent);
    auto* second = SceneObject::Create("Second", parent);
    auto* grandchild = SceneObject::Create("Grandchild", first);
    second->SetTag("Enemy");
    grandchild->SetTag("Hero");

    // Only the children's own flags are switched; the parent's flag stays as it was.
    me::DisableChildern(parent->GetTransform());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_TRUE(parent->ActiveSelf());
    me::EnableChildern(parent->GetTransform());
    EXPECT_TRUE(first->ActiveSelf() && second->ActiveSelf());

    me::Deactivate(first);
    EXPECT_FALSE(first->ActiveSelf());
    me::Activate(first);
    me::Activate(first); // already active: no change
    EXPECT_TRUE(first->ActiveSelf());
    // A null object is accepted and ignored, so callers need no check of their own.
    me::Activate(nullptr);

    EXPECT_EQ(me::FindChildByTag(parent->GetTransform(), "Enemy"), second->GetTransform());
    EXPECT_EQ(me::FindChildByTag(parent->GetTransform(), "Hero"), nullptr); // direct children only
    EXPECT_EQ(me::FindChildByTag(parent->GetTransform(), ""), nullptr);
    EXPECT_EQ(me::FindChildByTag(nullptr, "Enemy"), nullptr);

    auto* gone = SceneObject::Create("Gone");
    Engine::DestroyNow(gone);
    me::Deactivate(gone); // nothing on a destroyed object

    auto* marked = grandchild->AddComponent<Marker>();
    EXPECT_EQ(me::GetComponentInChildrenByName<Marker>(parent, "Grandchild"), marked);
    // The name has to match the object that holds the component. First has no Marker itself, and
    // the one on its child does not count.
    EXPECT_EQ(me::GetComponentInChildrenByName<Marker>(parent, "First"), nullptr);
    Marker* found = nullptr;
    // Without a name the search goes through First, which has no Marker, and finds the one two
    // levels below parent.
    EXPECT_TRUE(me::TryGetComponentInChildren(parent, found));
    EXPECT_EQ(found, marked);
    // Grandchild keeps its own active flag but becomes inactive through its parent, which is
    // enough for the last search, with inactive objects excluded, to miss its Marker.
    first->SetActive(false);
    // Holds both when nothing is found and when the search returns marked itself; it rules out
    // only some other component.
    EXPECT_FALSE(me::TryGetComponentInChildren(marked, found) && found != marked);
    EXPECT_TRUE(me::TryGetComponentInChildren(parent, found)); // inactive included by default
    EXPECT_FALSE(me::TryGetComponentInChildren(parent, found, false));
}

TEST_F(ExtensionsScene, SceneWideFindsAreSortedByName)
{
    // The creation order differs from the expected order, so the result cannot pass merely by
    // listing objects as they were made. Plain byte order would give A, B, a, b.
    for (const char* name : {"b", "B", "a", "A", "hidden"})
    {
        auto* object = SceneObject::Create(name);
        object->SetTag("Pick");
        object->AddComponent<Marker>();
        // The inactive object has both the tag and the component, yet appears in neither result:
        // these searches skip inactive objects.
        if (std::string(name) == "hidden")
            object->SetActive(false);
    }
    std::vector<std::string> names;
    for (auto* object : me::FindGameObjectsOfTag(nullptr, "Pick"))
        names.push_back(object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "A", "b", "B"})); // en-US collation, not byte order

    // The component search gives one entry per component, not per object, so an object with two
    // Markers is listed twice.
    auto* twice = SceneObject::Create("c");
    twice->AddComponent<Marker>();
    twice->AddComponent<Marker>();
    names.clear();
    for (auto* object : me::FindGameObjectsWithComponent<Marker>(nullptr))
        names.push_back(object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "A", "b", "B", "c", "c"}));
}

TEST_F(ExtensionsScene, ExecuteRunsTheActionLater)
{
    auto* host = SceneObject::Create("Host")->AddComponent<Marker>();
    // The actions capture this counter by reference, so it has to stay alive for as long as frames
    // may still run them.
    int calls = 0;
    me::Execute(host, [&] { ++calls; });
    EXPECT_EQ(calls, 0); // never inside the call
    runtime.RunFrames(2);
    EXPECT_EQ(calls, 1);

    // With steps of a quarter second, three frames reach 0.75 s and the one-second action must
    // still wait; two more reach 1.25 s and it must have run exactly once.
    runtime.SetFixedStep(0.25);
    me::Execute(
        host, [&] { ++calls; }, 1.0f);
    runtime.RunFrames(3);
    EXPECT_EQ(calls, 1);
    runtime.RunFrames(2);
    EXPECT_EQ(calls, 2);

    const auto handle = me::Execute(
        host, [&] { ++calls; }, 1.0f);
    // Stopped before any frame runs. Ten frames cover 2.5 s, well past the delay, so an unchanged
    // count shows that the action was cancelled and not just late.
    host->StopRoutine(handle);
    runtime.RunFrames(10);
    EXPECT_EQ(calls, 2);
}

TEST(MonoExtensions, VectorHelpers)
{
    // The upper bound belongs to the range.
    EXPECT_TRUE(me::InRange({2, 5}, 5));
    EXPECT_FALSE(me::InRange({2, 5}, 5.01f));
    // Fractions are cut towards zero: -2.7 becomes -2, where rounding down would give -3.
    EXPECT_EQ(me::X({-2.7f, 0}), -2);
    EXPECT_EQ(me::Y({0, 3.9f}), 3);
}

TEST_F(ExtensionsScene, PivotFillCopyAndSwitch)
{
    auto* canvas = Rectangle("Canvas", nullptr, {540, 960});
    auto* rect = Rectangle("Rect", canvas, {100, 50});

    // The rectangle stays where it was: the local position takes the pivot's move.
    me::SetPivot(rect, {0, 0});
    // The 100 by 50 rectangle was centred on its pivot, so its lower-left corner lay at (-50,
    // -25). Moving the pivot to that corner moves the local position there too.
    EXPECT_EQ(rect->LocalPosition(), Engine::Vector3(-50, -25, 0));
    EXPECT_EQ(rect->Pivot(), Vector2(0, 0));
    me::SetPivot(nullptr, {0, 0});

    auto* copy = Rectangle("Copy", canvas, {10, 10});
    me::CopyFrom(copy, rect);
    EXPECT_EQ(copy->AnchorMin(), rect->AnchorMin());
    EXPECT_EQ(copy->SizeDelta(), rect->SizeDelta());
    ExpectNear(copy->AnchoredPosition(), rect->AnchoredPosition(), "copied position");

    auto* stretched = Rectangle("Stretched", canvas, {0, 0});
    stretched->SetAnchorMin({0, 0});
    // The anchors span the whole width and half the height of the canvas. With a zero size delta
    // the size is 540 by 960 * 0.5 = 480.
    stretched->SetAnchorMax({1, 0.5f});
    stretched->SetLocalScale({2, 2, 1});
    auto* sized = Rectangle("Sized", canvas, {1, 1});
    // The scale is copied as a separate value and does not enter the size: the width is 540, not
    // 1080.
    me::CopySize(sized, stretched);
    EXPECT_EQ(sized->SizeDelta(), Vector2(540, 480)); // its current size, not its size delta
    EXPECT_EQ(sized->LocalScale(), Engine::Vector3(2, 2, 1));

    auto* source = canvas->Owner()->AddComponent<Engine::UI::Image>();
    source->SetType(Engine::UI::Image::Type::Filled);
    source->SetFillAmount(0.25f);
    source->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    source->SetPreserveAspect(true);
    source->SetColor({1, 0, 0, 0.5f});
    auto* image = rect->Owner()->AddComponent<Engine::UI::Image>();
    me::CopyFrom(image, source);
    EXPECT_EQ(image->GetType(), Engine::UI::Image::Type::Filled);
    EXPECT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(image->GetFillMethod(), Engine::UI::Image::FillMethod::Horizontal);
    EXPECT_TRUE(image->PreserveAspect());
    EXPECT_EQ(image->GetColor(), (Engine::Color{1, 0, 0, 0.5f}));
    me::CopyFrom(static_cast<Engine::UI::Image*>(nullptr), source);

    me::SetFillParent(copy);
    EXPECT_EQ(copy->GetRect().Size(), Vector2(540, 960));
    ExpectNear(copy->AnchoredPosition(), {0, 0}, "filled");

    // The position for `to` that puts it over `from`, across different parents.
    auto* left = Rectangle("Left", canvas, {200, 200});
    left->SetAnchoredPosition({-100, 200});
    auto* right = Rectangle("Right", canvas, {200, 200});
    right->SetAnchoredPosition({120, -300});
    auto* from = Rectangle("From", left, {40, 40});
    from->SetAnchoredPosition({30, 40});
    auto* to = Rectangle("To", right, {40, 40});
    // From lies at (-100 + 30, 200 + 40) = (-70, 240) in the canvas. Right lies at (120, -300), so
    // To needs (-70 - 120, 240 + 300) = (-190, 540) inside it.
    to->SetAnchoredPosition(me::SwitchToRectTransform(from, to));
    // World positions are compared because the local ones belong to different parents.
    ExpectNear(Vector2(to->Position().x, to->Position().y), Vector2(from->Position().x, from->Position().y), "over it");
}

TEST_F(ExtensionsScene, EdgesAndPresets)
{
    auto* canvas = Rectangle("Canvas", nullptr, {540, 960});
    auto* rect = Rectangle("Rect", canvas, {100, 50});

    // The two offsets leave no trace with this preset: size delta and anchored position both end
    // at zero, so the rectangle covers its parent exactly.
    re::SetAnchor(rect, AnchorPresets::StretchAll, 10, 20);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    ExpectNear(rect->SizeDelta(), {0, 0}, "size delta");
    ExpectNear(rect->AnchoredPosition(), {0, 0}, "anchored");

    re::SetAnchor(rect, AnchorPresets::BottomStretch, 5, 5);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));

    // Anchors are fractions of the parent, from (0, 0) at the lower left to (1, 1) at the upper
    // right. Min and Max are equal on an axis that does not stretch: VertStretchRight keeps x at 1
    // and runs y from 0 to 1.
    struct AnchorCase
    {
        AnchorPresets Preset;
        Vector2 Min, Max;
    };
    const AnchorCase anchors[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const auto& c : anchors)
    {
        re::SetAnchor(rect, c.Preset);
        EXPECT_EQ(rect->AnchorMin(), c.Min) << static_cast<int>(c.Preset);
        EXPECT_EQ(rect->AnchorMax(), c.Max) << static_cast<int>(c.Preset);
    }

    struct PivotCase
    {
        PivotPresets Preset;
        Vector2 Pivot;
    };
    // The last value is no known preset, and its expected pivot is the one MiddleLeft has just
    // set. That case therefore has to stay directly after MiddleLeft.
    for (const auto& c :
         {PivotCase{PivotPresets::TopRight, {1, 1}}, PivotCase{PivotPresets::BottomCenter, {0.5f, 0}},
          PivotCase{PivotPresets::MiddleLeft, {0, 0.5f}}, PivotCase{static_cast<PivotPresets>(42), {0, 0.5f}}})
    {
        re::SetPivot(rect, c.Preset);
        EXPECT_EQ(rect->Pivot(), c.Pivot) << static_cast<int>(c.Preset);
    }

    // The argument is a distance inwards from the parent's edge, while OffsetMax grows outwards,
    // so right and top change sign. Left and bottom keep theirs.
    re::SetRight(rect, 8);
    EXPECT_EQ(rect->OffsetMax().x, -8);
    re::SetTop(rect, 4);
    EXPECT_EQ(rect->OffsetMax().y, -4);
    re::SetLeft(rect, 3);
    re::SetBottom(rect, 2);
    ExpectNear(rect->OffsetMin(), {3, 2}, "lower-left");
    // Null is an error here, unlike in the MonoExtensions helpers above, which accept it quietly.
    EXPECT_THROW(re::SetLeft(nullptr, 1), Korvel::Framework::Core::Extensions::NullReferenceError);

    auto* loose = Rectangle("Loose", nullptr, {30, 30});
    // The odd position and scale are there to be overwritten: the call has to set the parent and
    // also reset both.
    loose->SetLocalPosition({500, 500, 0});
    loose->SetLocalScale({3, 3, 3});
    re::SetAndStretchToParentSize(loose, canvas);
    EXPECT_EQ(loose->ParentLayout(), canvas);
    EXPECT_EQ(loose->GetRect().Size(), Vector2(540, 960));
    EXPECT_EQ(loose->LocalScale(), Engine::Vector3::One());
    ExpectNear(Vector2(loose->LocalPosition().x, loose->LocalPosition().y), {0, 0}, "centred");
}

// Objects compare by name in the current culture's collation, not by their bytes: in en-US a
// small letter does not sort after every capital, in cs-CZ "ch" comes after "h".
TEST_F(ExtensionsScene, ObjectsCompareByNameInTheCurrentCulture)
{
    struct Case
    {
        const char* Culture;
        const char* First;
        const char* Second;
    };
    // The same two Czech words appear in both orders, so only the culture can account for the
    // different result.
    const Case cases[] = {{"en-US", "apple", "Banana"}, {"cs-CZ", "hrad", "chata"}, {"en-US", "chata", "hrad"}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.Culture) + ": " + test.First + " < " + test.Second);
        // Has to come before the comparisons, which read the current culture when they run.
        Engine::Text::Culture::SetCurrent(test.Culture);
        auto* first = SceneObject::Create(test.First);
        auto* second = SceneObject::Create(test.Second);
        EXPECT_EQ(me::CompareGameObjects(first, second), -1);
        EXPECT_EQ(me::CompareGameObjects(second, first), 1);
        EXPECT_EQ(me::CompareGameObjects(first, first), 0);
    }
    // The culture outlives this test, and the sorted searches above expect en-US without setting
    // it.
    Engine::Text::Culture::SetCurrent("en-US");
}
