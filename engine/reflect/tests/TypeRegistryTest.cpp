/*
 * Exercises the process-wide TypeRegistry through its static calls. A test registers a class under
 * a name, attaches facets (plain structs keyed by their own type) to it, then looks them up by
 * name, by type or by walking one facet type. Registration has to come before Attach, and since
 * the state is static, the fixture empties it around each test.
 */
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The registry's filing: names, facets, order and Reset. Its "$type" use by the field JSON is
// in JsonTest.cpp.
namespace
{
    using Engine::Reflect::TypeRegistry;

    struct Shape
    {
        // Makes Shape polymorphic, which the dynamic_cast checks need, and lets a
        // unique_ptr<Shape> destroy a derived object correctly.
        virtual ~Shape() = default;
    };

    struct Circle : Shape
    {
        ENGINE_DECLARE_BASES(Circle, Shape);
    };

    struct Square : Shape
    {
        ENGINE_DECLARE_BASES(Square, Shape);
    };

    struct Triangle : Shape
    {
        ENGINE_DECLARE_BASES(Triangle, Shape);
    };

    // Made only with an argument.
    struct Sized : Shape
    {
        ENGINE_DECLARE_BASES(Sized, Shape);
        // Declaring this constructor suppresses the implicit default one, so the registry has no
        // way to build a Sized without arguments.
        explicit Sized(int size) : Size(size) {}
        int Size;
    };

    // Two consumers' facets.
    struct Drawing
    {
        std::string Pen;
    };

    struct Maker
    {
        // A plain function pointer, so a maker is a free function such as MakeSized; null until
        // one is given.
        std::unique_ptr<Shape> (*Make)(int size) = nullptr;
    };

    std::unique_ptr<Shape> MakeSized(int size)
    {
        return std::make_unique<Sized>(size);
    }

    std::string Message(const std::exception& error)
    {
        return error.what();
    }

    class TypeRegistryFilingTest : public ::testing::Test
    {
    protected:
        // Clearing before as well as after keeps classes registered elsewhere in the same process
        // from colliding with the names used here, and leaves nothing behind for later tests.
        void SetUp() override { TypeRegistry::Reset(); }
        void TearDown() override { TypeRegistry::Reset(); }
    };

    TEST_F(TypeRegistryFilingTest, AClassHasOneNameAndANameOneClass)
    {
        TypeRegistry::Register<Circle>("Circle");
        // Repeating the same class and name pair is accepted, even with a different option; only a
        // conflicting pair throws.
        EXPECT_NO_THROW(TypeRegistry::Register<Circle>("Circle"));
        EXPECT_NO_THROW(TypeRegistry::Register<Circle>("Circle", TypeRegistry::WithoutFieldJson));
        // Written as try and catch instead of EXPECT_THROW because the message text is compared
        // too; ADD_FAILURE covers the path where nothing is thrown.
        try
        {
            TypeRegistry::Register<Square>("Circle");
            ADD_FAILURE() << "a taken name was given to another class";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(Message(error),
                      "The class name \"Circle\" is already registered for " + Engine::DemangledName(typeid(Circle)));
        }
        try
        {
            TypeRegistry::Register<Circle>("Round");
            ADD_FAILURE() << "a class was registered under a second name";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(Message(error), Engine::DemangledName(typeid(Circle)) + " is already registered as \"Circle\"");
        }
        // A refused registration must change nothing: Circle keeps its first name, "Round" stays
        // unknown and Square stays nameless.
        EXPECT_EQ(TypeRegistry::NameOf(typeid(Circle)), std::optional<std::string>("Circle"));
        EXPECT_FALSE(TypeRegistry::IsRegistered("Round"));
        EXPECT_FALSE(TypeRegistry::NameOf(typeid(Square)).has_value());
    }

    TEST_F(TypeRegistryFilingTest, FacetsAreFoundByNameAndByType)
    {
        TypeRegistry::Register<Circle>("Circle");
        TypeRegistry::Attach<Circle>(Drawing{"compass"});
        TypeRegistry::Register<Square>("Square");

        const auto byName = TypeRegistry::Find<Drawing>("Circle");
        ASSERT_TRUE(byName);
        EXPECT_EQ(byName->Pen, "compass");
        EXPECT_EQ(byName.Name(), "Circle");
        // Compares addresses, not values: the entry must refer to the very TypeInfo object that
        // Of<Circle>() returns.
        EXPECT_EQ(&byName.Type(), &Engine::TypeInfo::Of<Circle>());
        EXPECT_EQ(TypeRegistry::Find<Drawing>(typeid(Circle)).Facet, byName.Facet);
        EXPECT_EQ(TypeRegistry::Find<Drawing>(Engine::TypeInfo::Of<Circle>()).Class, byName.Class);

        // A class without that facet, a facet nobody attached, a name nobody registered.
        EXPECT_FALSE(TypeRegistry::Find<Drawing>("Square"));
        EXPECT_FALSE(TypeRegistry::Find<Maker>("Circle"));
        EXPECT_FALSE(TypeRegistry::Find<Drawing>("Hexagon"));
        // For an unknown name the result carries no class at all, so Class must not be
        // dereferenced before the result is tested.
        EXPECT_EQ(TypeRegistry::Find<Drawing>("Hexagon").Class, nullptr);
        EXPECT_FALSE(TypeRegistry::Find<Drawing>(typeid(Triangle)));
    }

    TEST_F(TypeRegistryFilingTest, EachConsumerHasItsOwnFacetOnTheOneEntry)
    {
        TypeRegistry::Register<Sized>("Sized");
        TypeRegistry::Attach<Sized>(Drawing{"ruler"});
        // A second consumer may register the class again without knowing about the first; this
        // must keep the Drawing already attached.
        TypeRegistry::Register<Sized>("Sized");
        TypeRegistry::Attach<Sized>(Maker{&MakeSized});

        const auto drawing = TypeRegistry::Find<Drawing>("Sized");
        const auto maker = TypeRegistry::Find<Maker>("Sized");
        ASSERT_TRUE(drawing);
        ASSERT_TRUE(maker);
        EXPECT_EQ(drawing.Class, maker.Class);
        EXPECT_EQ(drawing->Pen, "ruler");
        auto made = maker->Make(4);
        ASSERT_NE(dynamic_cast<Sized*>(made.get()), nullptr);
        EXPECT_EQ(dynamic_cast<Sized*>(made.get())->Size, 4);
    }

    TEST_F(TypeRegistryFilingTest, AttachingAgainReplacesTheFacetAndTheOldOneStaysValid)
    {
        TypeRegistry::Register<Circle>("Circle");
        TypeRegistry::Attach<Circle>(Drawing{"pencil"});
        // Holds the raw facet pointer across the replacement. Reading "pencil" through it
        // afterwards shows that the new facet neither overwrites nor frees the old one.
        const Drawing* first = TypeRegistry::Find<Drawing>("Circle").Facet;
        TypeRegistry::Attach<Circle>(Drawing{"ink"});
        EXPECT_EQ(TypeRegistry::Find<Drawing>("Circle")->Pen, "ink");
        EXPECT_EQ(first->Pen, "pencil");
        EXPECT_EQ(TypeRegistry::WithFacet<Drawing>().size(), 1u);
    }

    TEST_F(TypeRegistryFilingTest, AttachingToAClassThatIsNotRegisteredIsAnError)
    {
        // Attach doesn't register the class implicitly, and the failed call leaves no entry
        // behind.
        EXPECT_THROW(TypeRegistry::Attach<Circle>(Drawing{"pencil"}), std::logic_error);
        EXPECT_FALSE(TypeRegistry::IsRegistered("Circle"));
    }

    TEST_F(TypeRegistryFilingTest, TheWalkOverAFacetFollowsTheOrderItWasAttachedIn)
    {
        // Registration order (Triangle, Square, Circle) differs on purpose from attachment order
        // (Square, Circle, Triangle), so the walk can match only one of them. Sized gets no facet
        // and must not appear.
        TypeRegistry::Register<Triangle>("Triangle");
        TypeRegistry::Register<Square>("Square");
        TypeRegistry::Register<Circle>("Circle");
        TypeRegistry::Register<Sized>("Sized");
        TypeRegistry::Attach<Square>(Drawing{"b"});
        TypeRegistry::Attach<Circle>(Drawing{"c"});
        TypeRegistry::Attach<Triangle>(Drawing{"a"});
        // Replacing keeps the place.
        TypeRegistry::Attach<Square>(Drawing{"b2"});

        std::vector<std::string> names;
        std::vector<std::string> pens;
        for (const auto& found : TypeRegistry::WithFacet<Drawing>())
        {
            names.push_back(found.Name());
            pens.push_back(found->Pen);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Square", "Circle", "Triangle"}));
        EXPECT_EQ(pens, (std::vector<std::string>{"b2", "c", "a"}));
        EXPECT_TRUE(TypeRegistry::WithFacet<Maker>().empty());
    }

    TEST_F(TypeRegistryFilingTest, ResetForgetsEveryClassAndFacet)
    {
        TypeRegistry::Register<Circle>("Circle");
        TypeRegistry::Attach<Circle>(Drawing{"pencil"});
        TypeRegistry::Reset();

        EXPECT_FALSE(TypeRegistry::IsRegistered("Circle"));
        EXPECT_FALSE(TypeRegistry::NameOf(typeid(Circle)).has_value());
        EXPECT_FALSE(TypeRegistry::Find<Drawing>("Circle"));
        EXPECT_TRUE(TypeRegistry::WithFacet<Drawing>().empty());
        EXPECT_EQ(TypeRegistry::Create<Shape>("Circle"), nullptr);

        // The name and the class are free again.
        EXPECT_NO_THROW(TypeRegistry::Register<Square>("Circle"));
        EXPECT_NO_THROW(TypeRegistry::Register<Circle>("Round"));
        // The Drawing attached earlier doesn't come back when its class is registered anew.
        EXPECT_FALSE(TypeRegistry::Find<Drawing>("Round"));
    }

    TEST_F(TypeRegistryFilingTest, OnlyADefaultConstructibleClassIsCreatedWithoutArguments)
    {
        TypeRegistry::Register<Circle>("Circle");
        TypeRegistry::Register<Sized>("Sized");
        TypeRegistry::Attach<Sized>(Maker{&MakeSized});

        // The temporary unique_ptr lives until the end of the full expression, so the cast pointer
        // is still valid when compared.
        EXPECT_NE(dynamic_cast<Circle*>(TypeRegistry::Create<Shape>("Circle").get()), nullptr);
        EXPECT_TRUE(TypeRegistry::IsRegistered("Sized"));
        EXPECT_EQ(TypeRegistry::Create<Shape>("Sized"), nullptr);
        // Null even when asked for as its own type, so the missing default constructor is the
        // cause and not the conversion to Shape.
        EXPECT_EQ(TypeRegistry::Create<Sized>("Sized"), nullptr);
        // A facet holding a factory is how such a class can still be made by name, with its
        // argument supplied by the caller.
        EXPECT_NE(TypeRegistry::Find<Maker>("Sized")->Make(2), nullptr);
    }
} // namespace
