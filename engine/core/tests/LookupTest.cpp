/*
 * Checks how components and objects are found through children, parents, a path or all scenes, and
 * how reparenting changes order and activation. The fixture builds one tree whose markers are
 * numbered in depth-first order, so a list of ids shows both what was found and in which order.
 * One branch is inactive, to separate searches that skip inactive objects from those that include
 * them.
 */
#include "ObjectModelTestSupport.h"

using namespace Engine;
using namespace TestSupport;

namespace
{
    // Not a component type itself, so finding it shows that lookups also work through an
    // interface.
    class IMarker
    {
    public:
        virtual ~IMarker() = default;
        virtual int Id() const = 0;
    };

    class Marker : public Behaviour<Marker>, public IMarker
    {
    public:
        explicit Marker(int id = 0) : m_Id(id) {}
        int Id() const override { return m_Id; }

    private:
        int m_Id;
    };

    class LookupTest : public WorldTest
    {
    protected:
        // Root(1) -> A(2) -> A1(3)
        //         -> B(inactive, 4) -> B1(5)
        //         -> C(6)
        void SetUp() override
        {
            root = SceneObject::Create("Root");
            a = SceneObject::Create("A", root);
            a1 = SceneObject::Create("A1", a);
            b = SceneObject::Create("B", root);
            b1 = SceneObject::Create("B1", b);
            c = SceneObject::Create("C", root);
            int id = 1;
            for (SceneObject* o : {root, a, a1, b, b1, c})
                o->AddComponent<Marker>(id++);
            // Switches off B1 as well, since activity follows the parents. Ids 4 and 5 are
            // therefore missing from default searches.
            b->SetActive(false);
        }

        static std::vector<int> Ids(const std::vector<IMarker*>& found)
        {
            std::vector<int> ids;
            for (auto* m : found)
                ids.push_back(m->Id());
            return ids;
        }

        SceneObject *root, *a, *a1, *b, *b1, *c;
    };
} // namespace

TEST_F(LookupTest, ChildrenArePreOrderSelfFirstAndSkipInactive)
{
    EXPECT_EQ(Ids(root->GetComponentsInChildren<IMarker>()), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<IMarker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(root->GetComponentInChildren<IMarker>()->Id(), 1);
    // The search starts at B itself, which is inactive, so by default it finds nothing there or
    // below.
    EXPECT_EQ(b->GetComponentInChildren<IMarker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<IMarker>(true)->Id(), 4);
}

TEST_F(LookupTest, ParentsAreThisObjectFirstThenUpwards)
{
    EXPECT_EQ(Ids(a1->GetComponentsInParent<IMarker>()), (std::vector<int>{3, 2, 1}));
    // Inactive objects on the way up are passed over, not the end of the walk.
    EXPECT_EQ(b1->GetComponentInParent<IMarker>()->Id(), 1);
    EXPECT_EQ(b1->GetComponentInParent<IMarker>(true)->Id(), 5);
    // The starting object comes first, then its parents: B1, B and Root give 5, 4, 1.
    EXPECT_EQ(Ids(b1->GetComponentsInParent<IMarker>(true)), (std::vector<int>{5, 4, 1}));
    // Called on a component, the search begins with that component's own object.
    EXPECT_EQ(a1->GetComponent<Marker>()->GetComponentInParent<Marker>()->Id(), 3);
}

TEST_F(LookupTest, OwnComponentsInTheOrderAdded)
{
    a->AddComponent<LifecycleRecorder>("R");
    a->AddComponent<Marker>(7);
    EXPECT_EQ(a->GetComponent<IMarker>()->Id(), 2);
    EXPECT_EQ(Ids(a->GetComponents<IMarker>()), (std::vector<int>{2, 7}));
    EXPECT_EQ(a->GetComponentAt(0), a->GetTransform());
    // Index 0 is the transform and index 1 the marker from SetUp, so the recorder comes at 2 and
    // the marker added last at 3.
    EXPECT_EQ(a->GetComponentAt(2), a->GetComponent<LifecycleRecorder>());
    EXPECT_EQ(a->GetComponent<LifecycleRecorder>()->Name(), "A");
}

TEST_F(LookupTest, SceneWideFindVisitsActiveObjectsInOrder)
{
    Scene* second = world.CreateScene("Second");
    // Placed in another scene to show that the search covers more than one and lists the first
    // scene's objects before this one's.
    SceneObject::Create("D", *second)->AddComponent<Marker>(8);
    std::vector<int> ids;
    for (auto* m : world.FindObjectsOfType<Marker>())
        ids.push_back(m->Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 6, 8}));
    EXPECT_EQ(world.FindObjectOfType<Marker>()->Id(), 1);
    EXPECT_EQ(world.FindObject("C"), c);
    // A search by name skips inactive objects, whereas the path lookup below reaches the same
    // object through its inactive parent.
    EXPECT_EQ(world.FindObject("B1"), nullptr);
    EXPECT_EQ(root->Find("B/B1"), b1);
    EXPECT_EQ(root->Find("A/Missing"), nullptr);
}

TEST_F(LookupTest, ReparentingMovesActivationAndSiblingOrder)
{
    LifecycleRecorder::TakeLog();
    // C is active by itself but now sits under an inactive parent. It is appended after B1, at
    // index 1.
    c->SetParent(b);
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_EQ(b->GetChild(1), c);

    c->SetSiblingIndex(0);
    EXPECT_EQ(b->GetChild(0), c);
    // Moving C to the front pushed B1 from index 0 to 1.
    EXPECT_EQ(b1->SiblingIndex(), 1);

    // Accepting this would turn the tree into a cycle.
    root->SetParent(a1); // under its own descendant: refused
    EXPECT_EQ(root->Parent(), nullptr);

    c->SetParent(nullptr);
    EXPECT_EQ(c->Parent(), nullptr);
    EXPECT_TRUE(c->ActiveInHierarchy());
    // Without a parent, C is a root of the scene again, listed after Root until it is moved to the
    // front.
    EXPECT_EQ(c->SiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(scene->GetRootObjects().front(), c);
}
