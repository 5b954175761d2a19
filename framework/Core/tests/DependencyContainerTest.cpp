/*
 * Checks how services are filed and looked up by type and name, and how the managers take them
 * through initialization, start, update and deinitialization. Recording services append to a
 * shared journal, so one exact comparison shows both which callbacks ran and in what order.
 * Services are registered by pointer and live on the stack of the test, next to the locator or
 * manager that refers to them. The last tests cover Guard: its message, and the member name it
 * extracts from a function signature.
 */
#include "engine/async/Task.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Guard.h"
#include "framework/Core/IContext.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IInitializeWithContextAsync.h"
#include "framework/Core/IService.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::Core;
    using Korvel::Framework::Core::Interfaces::IPrioritizedStarteable;
    using Korvel::Framework::Services::DependencyManager;
    using Korvel::Framework::Services::PrioritizedDependencyManager;

    // A derives from B and implements J; B implements I, which extends K.
    class K
    {
    public:
        virtual ~K() = default;
    };
    class I : public K
    {
    public:
        // The list names the type itself and then its direct bases only. A is therefore found as K
        // by way of B and I.
        ENGINE_DECLARE_BASES(I, K);
    };
    class J
    {
    public:
        // The virtual destructor gives J a table pointer of its own, so inside A it lies at a
        // different address than the start of the object.
        virtual ~J() = default;
    };
    class B : public IService, public I
    {
    public:
        ENGINE_DECLARE_BASES(B, IService, I);
    };
    class A : public B, public J
    {
    public:
        ENGINE_DECLARE_BASES(A, B, J);
    };

    // Each lookup is compared with a static_cast of the same object, which states the exact
    // pointer that the caller must receive for that base.
    TEST(DependencyLocator, FilesUnderBasesInterfacesAndTheRootButNotTheOwnClass)
    {
        A a;
        // The argument decides whether the instance's own class becomes a key; the second locator
        // below passes true.
        DependencyLocator<IService> locator(false);
        locator.Register(&a);

        EXPECT_EQ(locator.Get<B>(), static_cast<B*>(&a));
        EXPECT_EQ(locator.Get<I>(), static_cast<I*>(&a));
        EXPECT_EQ(locator.Get<J>(), static_cast<J*>(&a)); // a second base: the pointer is adjusted
        // Backs up the check before it: if J shared the address of A, an unadjusted pointer would
        // pass there as well.
        EXPECT_NE(static_cast<void*>(locator.Get<J>()), static_cast<void*>(&a));
        EXPECT_EQ(locator.Get<K>(), static_cast<K*>(&a));
        EXPECT_EQ(locator.Get<IService>(), static_cast<IService*>(&a));
        // Under the root type the result is the address of the whole object.
        EXPECT_EQ(locator.Get<Engine::RootType>(), static_cast<void*>(&a));
        EXPECT_EQ(locator.Get<A>(), nullptr);
        EXPECT_FALSE(locator.Has<A>());
        EXPECT_TRUE(locator.Has<K>());

        DependencyLocator<IService> withSelf(true);
        withSelf.Register(&a);
        EXPECT_EQ(withSelf.Get<A>(), &a);
        EXPECT_EQ(withSelf.Get<K>(), static_cast<K*>(&a));
    }

    // A service without state; the tests tell its instances apart by address alone.
    struct Plain : IService, I
    {
        ENGINE_DECLARE_BASES(Plain, IService, I);
    };

    // All three instances are filed under I, so a lookup by type has several candidates and the
    // order of registration has to decide.
    TEST(DependencyLocator, LookupsTakeTheFirstFiledAndNamesMatchExactly)
    {
        Plain x, y, z;
        DependencyLocator<IService> locator(false);
        locator.Register(&x, "a");
        locator.Register(&y, "b");

        // Leaving the argument out accepts an entry of any name, here "a". Passing std::nullopt,
        // as below, asks for unnamed entries instead.
        EXPECT_EQ(locator.Get<I>(), &x);
        EXPECT_EQ(locator.Get<I>("b"), &y);
        EXPECT_EQ(locator.Get<I>("B"), nullptr);
        EXPECT_EQ(locator.Get<I>(std::nullopt), nullptr); // only unnamed ones match no name
        EXPECT_EQ(locator.Get<I>(""), nullptr);
        locator.Register(&z, "");
        EXPECT_EQ(locator.Get<I>(""), &z);

        // The type to look up is taken from the pointer that receives the result, so no template
        // argument is needed.
        I* out = nullptr;
        locator.Get(out);
        EXPECT_EQ(out, &x);
        const auto all = locator.GetAll<I>(false);
        ASSERT_TRUE(all.has_value());
        // GetAll disregards names and keeps the order of registration.
        EXPECT_EQ(*all, (std::vector<I*>{&x, &y, &z}));
    }

    TEST(DependencyLocator, GetAllOfNothingIsEmptyOrNullAsAsked)
    {
        // The locator is not empty: x is filed, but not as J, so what is tested is a type without
        // entries.
        Plain x;
        DependencyLocator<IService> locator(false);
        locator.Register(&x);

        const auto empty = locator.GetAll<J>(true);
        ASSERT_TRUE(empty.has_value());
        EXPECT_TRUE(empty->empty());
        EXPECT_FALSE(locator.GetAll<J>(false).has_value());

        // Starts out holding a vector with one element, so the check shows that the call resets it
        // and does not just leave it alone.
        std::optional<std::vector<J*>> out = std::vector<J*>{nullptr};
        locator.GetAll<J>(out, false);
        EXPECT_FALSE(out.has_value());
    }

    TEST(DependencyLocator, RefusesANullInstanceAndFilesDuplicates)
    {
        DependencyLocator<IService> locator(false);
        Plain* missing = nullptr;
        // The refusal must also leave no entry behind, which the Has call after it checks.
        EXPECT_THROW(locator.Register(missing), std::invalid_argument);
        EXPECT_FALSE(locator.Has<I>());

        Plain x;
        // One address given twice makes two entries: GetAll counts registrations, not distinct
        // instances.
        locator.Register(std::vector<DependencyDescriptor<IService>>{&x, &x});
        EXPECT_EQ(locator.GetAll<I>(false)->size(), 2u);
    }

    // The game context files every service again in a locator over the root type.
    TEST(DependencyLocator, EntriesCanBeFiledAgainUnderTheSameKeys)
    {
        A a;
        DependencyLocator<IService> services(false);
        services.Register(&a, "main");
        DependencyLocator<Engine::RootType> general(false);
        std::vector<DependencyDescriptor<Engine::RootType>> entries;
        // Each descriptor is converted to one over the root type. The static type A is no longer
        // visible here, so the keys and pointers have to come from the descriptor itself.
        for (const auto& entry : services.GetAllDescriptors<IService>())
            entries.emplace_back(entry);
        general.Register(entries);

        // The adjusted address for J has to survive the conversion to the root type.
        EXPECT_EQ(general.Get<J>(), static_cast<J*>(&a));
        EXPECT_EQ(general.Get<K>(std::nullopt), static_cast<K*>(&a)); // the list form files without names
        EXPECT_EQ(general.Get<K>("main"), nullptr);
        EXPECT_EQ(general.Get<Engine::RootType>(), static_cast<void*>(&a));
        // Leaving out the own class holds for the second locator too.
        EXPECT_EQ(general.Get<A>(), nullptr);
    }

    // The relation is not symmetric: the name of the left operand decides whether names count, so
    // swapping the operands can change the answer.
    TEST(DependencyDescriptor, EqualityIgnoresTheOthersNameWhenUnnamed)
    {
        Plain x;
        const DependencyDescriptor<IService> unnamed(&x);
        const DependencyDescriptor<IService> named(&x, "n");
        EXPECT_TRUE(unnamed.Equals(named));
        EXPECT_FALSE(named.Equals(unnamed));
        EXPECT_FALSE(named.HasName() == unnamed.HasName());
        EXPECT_FALSE(DependencyDescriptor<IService>(&x, "").HasName());
    }

    // --- the manager ---

    struct Context : IGameContext
    {
        ENGINE_DECLARE_BASES(Context, IGameContext);
        // Needs Locator to be assigned first, since it dereferences the pointer; the tests here
        // leave it null.
        ILocator<IService>& ServiceLocator() const override { return *Locator; }
        ILocator<IService>* Locator = nullptr;
    };

    using Journal = std::vector<std::string>;

    // Takes part in all four passes and logs each callback as a verb and its name. The journal is
    // held by reference and has to outlive the recorder.
    class Recorder : public IService, public IInitializable<Context>, public IUpdateable, public IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(Recorder, IService, IInitializable<Context>, IUpdateable, IStarteable);

        Recorder(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}

        void Initialize(Context& context) override
        {
            // Logged before the hook runs, so the entry is there even if the hook makes the pass
            // fail.
            m_Journal.push_back("init " + m_Name);
            Seen = &context;
            if (OnInitialize)
                OnInitialize();
        }
        void DeInitialize() override { m_Journal.push_back("deinit " + m_Name); }
        void OnUpdate() override
        {
            m_Journal.push_back("update " + m_Name);
            if (OnUpdateHook)
                OnUpdateHook();
        }
        void OnStart() override { m_Journal.push_back("start " + m_Name); }

        // Stays null until Initialize has run; a test compares it with the context given to the
        // manager.
        Context* Seen = nullptr;
        // Optional hooks through which a test calls back into the manager in the middle of a pass.
        std::function<void()> OnInitialize;
        std::function<void()> OnUpdateHook;

    private:
        std::string m_Name;
        Journal& m_Journal;
    };

    // Starts without a priority of its own, for comparison with the prioritized services below.
    class Starter : public IService, public IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(Starter, IService, IStarteable);
        Starter(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}
        void OnStart() override { m_Journal.push_back(m_Name); }

    private:
        std::string m_Name;
        Journal& m_Journal;
    };

    // Logs only its name, so the journal of a start pass reads directly as the order of starting.
    class PrioritizedStarter : public IService, public IPrioritizedStarteable
    {
    public:
        ENGINE_DECLARE_BASES(PrioritizedStarter, IService, IPrioritizedStarteable);
        PrioritizedStarter(std::string name, int32_t priority, Journal& journal)
            : m_Name(std::move(name)), m_Priority(priority), m_Journal(journal)
        {
        }
        int32_t Priority() const override { return m_Priority; }
        void OnStart() override { m_Journal.push_back(m_Name); }

    private:
        std::string m_Name;
        int32_t m_Priority;
        Journal& m_Journal;
    };

    // googletest builds a new fixture for each test, so the journal starts empty. Both members
    // outlive the managers and services, which are locals of the test body.
    class DependencyManagerTest : public ::testing::Test
    {
    protected:
        Context context;
        Journal journal;
    };

    TEST_F(DependencyManagerTest, RunsThePassesInRegistrationOrder)
    {
        DependencyManager<IService, Context> manager(context, false, true);
        Recorder first("1", journal), second("2", journal);
        manager.Register(&first);
        manager.Register(&second);

        manager.Initialize();
        manager.Start();
        manager.OnUpdate();
        manager.Deinitialize();
        // A pass finishes for all services before the next one begins, and deinitialization runs
        // forward like the others, not in reverse.
        EXPECT_EQ(journal,
                  (Journal{"init 1", "init 2", "start 1", "start 2", "update 1", "update 2", "deinit 1", "deinit 2"}));
        EXPECT_EQ(first.Seen, &context);

        // Still findable, no longer updated.
        journal.clear();
        // Deinitialize has emptied the update list but has not removed the registrations.
        manager.OnUpdate();
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(manager.Get<IUpdateable>(), static_cast<IUpdateable*>(&first));
    }

    // The passes walk registrations and not distinct objects, so a service registered twice has to
    // cope with being initialized twice.
    TEST_F(DependencyManagerTest, AnInstanceRegisteredTwiceRunsTwice)
    {
        DependencyManager<IService, Context> manager(context, false, true);
        Recorder once("x", journal);
        manager.Register(&once);
        manager.Register(&once);
        manager.Initialize();
        manager.OnUpdate();
        EXPECT_EQ(journal, (Journal{"init x", "init x", "update x", "update x"}));
    }

    TEST_F(DependencyManagerTest, StartsByDescendingPriorityKeepingRegistrationOrderOnTies)
    {
        PrioritizedDependencyManager<IService, Context> manager(context, false, true);
        // p10 and q10 tie but are registered apart, with s and p5 between them, so their order in
        // the result shows that ties are kept stable.
        PrioritizedStarter p10("p10", 10, journal), p5("p5", 5, journal), q10("q10", 10, journal), n("n", -1, journal);
        Starter s("s", journal);
        manager.Register(&p10);
        manager.Register(&s);
        manager.Register(&p5);
        manager.Register(&q10);
        manager.Register(&n);
        manager.Initialize();
        manager.Start();
        // s, which has no priority, has to start after 5 and before -1.
        EXPECT_EQ(journal, (Journal{"p10", "q10", "p5", "s", "n"}));
    }

    // A service that asks only for the general game context still gets the container's.
    class GeneralService : public IService, public IInitializable<IGameContext>
    {
    public:
        ENGINE_DECLARE_BASES(GeneralService, IService, IInitializable<IGameContext>);
        void Initialize(IGameContext& context) override { Calls.push_back(&context); }
        void DeInitialize() override {}
        // Keeps the address of each context received, so one comparison checks both that there was
        // a single call and that it got the right object.
        std::vector<IGameContext*> Calls;
    };

    // Offers an initializer for each of two context types, while its single DeInitialize serves
    // both interfaces.
    class BothContexts : public IService, public IInitializable<IGameContext>, public IInitializable<Context>
    {
    public:
        ENGINE_DECLARE_BASES(BothContexts, IService, IInitializable<IGameContext>, IInitializable<Context>);
        void Initialize(IGameContext&) override { Calls.push_back("general"); }
        void Initialize(Context&) override { Calls.push_back("own"); }
        void DeInitialize() override { Calls.push_back("deinit"); }
        std::vector<std::string> Calls;
    };

    TEST_F(DependencyManagerTest, InitializesThroughAMoreGeneralContextTypeOnce)
    {
        PrioritizedDependencyManager<IService, Context> manager(context, false, true);
        GeneralService general;
        BothContexts both;
        manager.Register(&general);
        manager.Register(&both);
        manager.Initialize();
        manager.Deinitialize();
        EXPECT_EQ(general.Calls, (std::vector<IGameContext*>{&context}));
        // Only the initializer for the manager's own context type runs, and "deinit" appears once
        // although two interfaces lead to it.
        EXPECT_EQ(both.Calls, (std::vector<std::string>{"own", "deinit"}));
    }

    // Changes a list during its walk in three ways, each with a manager of its own: registering
    // while initializing, initializing while updating, and deinitializing while initializing.
    TEST_F(DependencyManagerTest, ChangingTheWalkedListStopsThePass)
    {
        DependencyManager<IService, Context> manager(context, false, true);
        Recorder registering("r", journal), after("after", journal), late("late", journal);
        registering.OnInitialize = [&] { manager.Register(&late); };
        manager.Register(&registering);
        manager.Register(&after);
        // The service that made the change completes its callback; the walk then fails before it
        // reaches the next one, so "init after" is never logged.
        EXPECT_THROW(manager.Initialize(), InvalidOperationError);
        EXPECT_EQ(journal, (Journal{"init r"}));

        // Initializing again from an update adds to the update list being walked.
        DependencyManager<IService, Context> second(context, false, true);
        Recorder updating("u", journal), other("o", journal);
        updating.OnUpdateHook = [&] { second.Initialize(); };
        second.Register(&updating);
        second.Register(&other);
        updating.OnInitialize = nullptr;
        second.Initialize();
        // Drops the init entries, so that front() below is the first thing the update pass logs.
        journal.clear();
        EXPECT_THROW(second.OnUpdate(), InvalidOperationError);
        // Only the front is compared, because the nested Initialize can log entries of its own
        // after it.
        EXPECT_EQ(journal.front(), "update u");
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "update o"), 0);

        // Deinitializing during initialization empties the registration list.
        DependencyManager<IService, Context> third(context, false, true);
        Recorder leaving("l", journal);
        leaving.OnInitialize = [&] { third.Deinitialize(); };
        third.Register(&leaving);
        // There is no further service to visit here, so the change has to be noticed even when the
        // walk is at its end.
        EXPECT_THROW(third.Initialize(), InvalidOperationError);
    }

    // Throws a plain std::runtime_error, which differs from the error that the manager raises for
    // a changed list.
    class Failing : public IService, public IInitializable<Context>
    {
    public:
        ENGINE_DECLARE_BASES(Failing, IService, IInitializable<Context>);
        void Initialize(Context&) override { throw std::runtime_error("broken"); }
        void DeInitialize() override {}
    };

    TEST_F(DependencyManagerTest, AFailingServiceEndsThePassAtOnce)
    {
        DependencyManager<IService, Context> manager(context, false, true);
        Recorder before("before", journal), after("after", journal);
        Failing failing;
        manager.Register(&before);
        manager.Register(&failing);
        manager.Register(&after);
        // The service's own exception reaches the caller with its type intact.
        EXPECT_THROW(manager.Initialize(), std::runtime_error);
        // Nothing is rolled back: "before" stays initialized without a "deinit" entry, and "after"
        // is never reached.
        EXPECT_EQ(journal, (Journal{"init before"}));
    }

    // The asynchronous form is for owners to await; the container leaves it alone.
    class AsyncService : public IService, public IInitializeWithContextAsync<Context>
    {
    public:
        ENGINE_DECLARE_BASES(AsyncService, IService, IInitializeWithContextAsync<Context>);
        Engine::Task<void> Initialize(Context&) override
        {
            Called = true;
            co_return;
        }
        void DeInitialize() override { Called = true; }
        // Set by both callbacks, so one check at the end covers initialization and teardown.
        bool Called = false;
    };

    TEST_F(DependencyManagerTest, LeavesAsynchronousInitializationToTheOwner)
    {
        PrioritizedDependencyManager<IService, Context> manager(context, false, true);
        AsyncService service;
        manager.Register(&service);
        manager.Initialize();
        manager.Start();
        manager.Deinitialize();
        EXPECT_FALSE(service.Called);
        // The service is still filed and can be found, which is how an owner can get at it.
        EXPECT_EQ(manager.Get<IService>(), &service);
    }

    // --- Guard ---

    struct GuardedService
    {
        // Passes no name, file or line, so Guard has to supply those of this call by itself.
        void Initialize(const IService* dependency) { Guard::ThrowIfNull(dependency); }
    };

    TEST(Guard, NamesTheCallingMemberFileAndLine)
    {
        Plain present;
        EXPECT_NO_THROW(Guard::ThrowIfNull(static_cast<IService*>(&present), "Initialize", "File.cs", 53));
        try
        {
            // Giving all three values by hand makes the expected text independent of the compiler
            // and of the source path.
            Guard::ThrowIfNull(static_cast<IService*>(nullptr), "Initialize", "Assets/Foo.cs", 53);
            // FAIL records a fatal failure and leaves the test, so a missing exception cannot go
            // unnoticed.
            FAIL() << "no error";
        }
        catch (const ArgumentNullError& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      "Initialize service not registered in game context locator!! while calling Assets/Foo.cs at 53");
            // The parameter name carries the complete message, not just the name of an argument.
            EXPECT_EQ(error.ParamName(), error.what());
        }

        try
        {
            // Caught below as std::invalid_argument, so the error raised by the guard has to stay
            // derived from that type.
            GuardedService{}.Initialize(nullptr);
            FAIL() << "no error";
        }
        catch (const std::invalid_argument& error)
        {
            const std::string text = error.what();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(text.rfind("Initialize service not registered in game context locator!! while calling ", 0), 0u)
                << text;
            // Only the file name is looked for: the directory depends on the build, and the line
            // number moves with every edit above the call.
            EXPECT_NE(text.find("DependencyContainerTest.cpp at "), std::string::npos) << text;
        }
    }

    TEST(Guard, MemberNameIsThePlainNameOfTheCaller)
    {
        // The signatures cover what makes a name hard to cut out: template arguments containing a
        // space, a trailing "[with T = int]", a constructor without a return type, a lambda that
        // counts as its enclosing function, and pointers in the return type and parameters. In the
        // second one neither the space after "Bar," nor the "<int>" behind Make may end up in the
        // name.
        const std::pair<const char*, const char*> cases[] = {
            {"void Game::Shop::Initialize(Game::IGameContext&)", "Initialize"},
            {"static int Foo<Bar, Baz>::Make<int>(std::vector<int>) [with T = int]", "Make"},
            {"Game::Service::Service()", "Service"},
            {"void Game::Service::Run()::<lambda()>", "Run"},
            {"int* Next(int**)", "Next"},
        };
        for (const auto& [signature, name] : cases)
            EXPECT_EQ(Guard::MemberName(signature), name) << signature;
    }
} // namespace
