#include "ObjectModelTestSupport.h"

#include "engine/core/Transform.h"

using namespace Engine;
using namespace TestSupport;

namespace
{
    class TransformTest : public WorldTest
    {
    };

    void ExpectNear(Vector3 actual, Vector3 expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    class Rectangle : public Behaviour<Rectangle, Transform>
    {
    public:
        int Changes = 0;

    protected:
        void OnTransformChanged() override { ++Changes; }
    };
} // namespace

TEST_F(TransformTest, WorldValuesComposeAlongTheParents)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    Transform* p = parent->GetTransform();
    Transform* c = child->GetTransform();
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    p->SetLocalScale({2, 2, 1});
    c->SetLocalPosition({1, 0, 0});

    ExpectNear(c->Position(), {10, 2, 0});
    ExpectNear(c->LossyScale(), {2, 2, 1});
    ExpectNear(c->EulerAngles(), {0, 0, 90});
    ExpectNear(p->InverseTransformPoint(c->Position()), c->LocalPosition());

    c->SetPosition({10, 4, 0});
    ExpectNear(c->LocalPosition(), {2, 0, 0});
    EXPECT_EQ(c->Parent(), p);
    EXPECT_EQ(c->Root(), p);
    EXPECT_TRUE(c->IsChildOf(p));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalValues)
{
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* item = SceneObject::Create("Item", a);
    a->GetTransform()->SetLocalPosition({5, 0, 0});
    b->GetTransform()->SetLocalPosition({0, 3, 0});
    b->GetTransform()->SetLocalScale({2, 2, 2});
    item->GetTransform()->SetLocalPosition({1, 1, 0});

    item->GetTransform()->SetParent(b->GetTransform());
    ExpectNear(item->GetTransform()->Position(), {6, 1, 0});
    ExpectNear(item->GetTransform()->LocalPosition(), {3, -1, 0});
    ExpectNear(item->GetTransform()->LossyScale(), {1, 1, 1});

    item->GetTransform()->SetParent(a->GetTransform(), false);
    ExpectNear(item->GetTransform()->LocalPosition(), {3, -1, 0});
    ExpectNear(item->GetTransform()->Position(), {8, -1, 0});

    // A copy keeps local values, or the original's world place when asked.
    SceneObject* local = Instantiate(item, b);
    ExpectNear(local->GetTransform()->LocalPosition(), {3, -1, 0});
    SceneObject* world = Instantiate(item, b, true);
    ExpectNear(world->GetTransform()->Position(), {8, -1, 0});
}

TEST_F(TransformTest, ASubclassTakesThePlaceOfTheTransformAndTheTransformCannotBeDestroyed)
{
    SceneObject* object = SceneObject::Create("Panel");
    object->GetTransform()->SetLocalPosition({4, 5, 0});
    auto* rect = object->AddComponent<Rectangle>();
    EXPECT_EQ(object->GetTransform(), rect);
    EXPECT_EQ(object->GetComponentAt(0), rect);
    EXPECT_EQ(object->GetComponents<Transform>().size(), 1u);
    ExpectNear(rect->LocalPosition(), {4, 5, 0});
    rect->SetLocalPosition({1, 1, 0});
    EXPECT_GE(rect->Changes, 1);

    SceneObject* copy = Instantiate(object);
    EXPECT_NE(dynamic_cast<Rectangle*>(copy->GetTransform()), nullptr);

    Diagnostics::SetSink([](Diagnostics::Level, std::string_view) {});
    Destroy(rect);
    DestroyNow(rect);
    Frame();
    Diagnostics::SetSink({});
    EXPECT_FALSE(rect->IsDestroyed());
    EXPECT_EQ(object->GetTransform(), rect);

    object->SetTag("Player");
    EXPECT_TRUE(Instantiate(object)->CompareTag("Player"));
    EXPECT_EQ(SceneObject::Create("Fresh")->Tag(), "Untagged");
}
