/*
 * Runs small graphs through a GraphOwner and checks both the status and the order of task hooks.
 * Test kinds are registered under the names the JSON uses, and their tasks write to one journal
 * that outlives each fixture and is cleared in SetUp. Helpers build the JSON, Make parses it, and
 * a test then starts the graph and ticks it by hand. The last test needs no owner: it only loads
 * broken graphs and compares the error texts.
 */
#include "engine/bt/Graph.h"
#include "engine/bt/GraphOwner.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine::Bt;

namespace
{
    // Records every hook of every test task, in order.
    std::vector<std::string>& Journal()
    {
        static std::vector<std::string> journal;
        return journal;
    }

    // True or false as its "Value" says (inline or bound); journals each check.
    class Constant final : public ConditionTask
    {
    public:
        explicit Constant(Parameter<bool> value, std::string name) : m_Value(std::move(value)), m_Name(std::move(name))
        {
        }
        bool OnCheck() override
        {
            // Written before the value is read, so the check shows up even if the read throws.
            Journal().push_back("check " + m_Name);
            return Read(m_Value);
        }

    private:
        Parameter<bool> m_Value;
        std::string m_Name;
    };

    // Runs until the test ends it through the blackboard's "hold" flag (or at once when
    // "Ticks" is 0).
    class Hold final : public ActionTask
    {
    public:
        explicit Hold(std::string name) : m_Name(std::move(name)) {}
        std::optional<std::string> OnInit() override
        {
            Journal().push_back("init " + m_Name);
            return std::nullopt;
        }
        void OnExecute() override { Journal().push_back("execute " + m_Name); }
        // Polls the bool "release" on the blackboard: missing or false keeps the action running,
        // true ends it with success. OnExecute does not end it, so the first tick is Running.
        // Updates leave no journal entry.
        void OnUpdate() override
        {
            if (const bool* release = GetBlackboard().Find<bool>("release"); release != nullptr && *release)
                EndAction(true);
        }
        void OnStop() override { Journal().push_back("stop " + m_Name); }
        void OnPause() override { Journal().push_back("pause " + m_Name); }

    private:
        std::string m_Name;
    };

    // Succeeds when "Value" is at least "Min".
    class AtLeast final : public ConditionTask
    {
    public:
        AtLeast(Parameter<int> value, Parameter<int> min) : m_Value(std::move(value)), m_Min(std::move(min)) {}
        // Both sides are read at each check, so a changed bound variable counts from the next
        // tick. Equal values pass: 3 against 3 is true.
        bool OnCheck() override { return Read(m_Value) >= Read(m_Min); }

    private:
        Parameter<int> m_Value;
        Parameter<int> m_Min;
    };

    // The string is the "kind" a node must carry. Constant and Hold also get the node's own name,
    // so the journal tells two nodes of one kind apart.
    void RegisterTestKinds()
    {
        RegisterConditionTask<Constant>("Constant", {[](const NodeSource& source) {
                                            return std::make_unique<Constant>(source.Read<bool>("Value"),
                                                                              source.NodeName());
                                        }});
        RegisterActionTask<Hold>("Hold",
                                 {[](const NodeSource& source) { return std::make_unique<Hold>(source.NodeName()); }});
        RegisterConditionTask<AtLeast>("AtLeast", {[](const NodeSource& source) {
                                           return std::make_unique<AtLeast>(source.Read<int>("Value"),
                                                                            source.Read<int>("Min"));
                                       }});
    }

    // Check("a", true) gives {"kind": "Constant", "name": "a", "parameters": {"Value": {"value":
    // true}}}. The doubled braces matter: a list of pairs that each start with a string becomes a
    // JSON object.
    GraphJson Check(const std::string& name, bool value)
    {
        return {{"kind", "Constant"}, {"name", name}, {"parameters", {{"Value", {{"value", value}}}}}};
    }

    GraphJson Group(const std::string& kind, std::vector<GraphJson> children)
    {
        return {{"kind", kind}, {"name", kind}, {"children", children}};
    }

    // Parse builds the tree once as a check, so a mistake in a test's JSON throws here and not in
    // the first tick.
    GraphRef Make(GraphJson root, GraphJson variables = GraphJson::array())
    {
        return Graph::Parse({{"name", "test"}, {"variables", variables}, {"root", std::move(root)}}, "test.json");
    }

    class GraphRuntimeTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            RegisterTestKinds();
            Journal().clear();
            m_Object = Engine::SceneObject::Create("agent");
            m_Blackboard = m_Object->AddComponent<Blackboard>();
            m_Owner = m_Object->AddComponent<GraphOwner>();
            // With repetition on, a finished graph would start over at the next tick instead of
            // staying stopped with its result.
            m_Owner->SetRepetition(false);
            m_Owner->SetBlackboard(m_Blackboard);
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::SceneObject* m_Object = nullptr;
        Blackboard* m_Blackboard = nullptr;
        GraphOwner* m_Owner = nullptr;
    };
} // namespace

TEST_F(GraphRuntimeTest, SequenceAndSelectorStopAtTheFirstChildThatDecides)
{
    struct Case
    {
        std::string Kind;
        bool First;
        bool Second;
        Status Expected;
        // The checks expected in the journal; a child missing here must not have been ticked.
        std::vector<std::string> Checked;
    };
    // For Sequence with false, true, the failure of a already decides, so b is not checked and the
    // journal holds only "check a". Selector mirrors this with success.
    const std::vector<Case> cases = {
        {"Sequence", true, true, Status::Success, {"check a", "check b"}},
        {"Sequence", true, false, Status::Failure, {"check a", "check b"}},
        {"Sequence", false, true, Status::Failure, {"check a"}},
        {"Selector", false, true, Status::Success, {"check a", "check b"}},
        {"Selector", false, false, Status::Failure, {"check a", "check b"}},
        {"Selector", true, false, Status::Success, {"check a"}},
    };
    for (const Case& c : cases)
    {
        Journal().clear();
        // Each Make gives another graph object, so StartBehaviour builds a new instance for each
        // case.
        m_Owner->StartBehaviour(Make(Group(c.Kind, {Check("a", c.First), Check("b", c.Second)})));
        m_Owner->Tick();
        EXPECT_EQ(m_Owner->RootStatus(), c.Expected) << c.Kind << " " << c.First << c.Second;
        EXPECT_EQ(Journal(), c.Checked) << c.Kind << " " << c.First << c.Second;
    }
}

TEST_F(GraphRuntimeTest, RunsOnlyWhenTickedAndGoesOnFromTheRunningChild)
{
    m_Blackboard->AddVariable<bool>("release");
    m_Owner->StartBehaviour(Make(Group("Sequence", {Check("a", true), {{"kind", "Hold"}, {"name", "h"}}})));
    EXPECT_EQ(m_Owner->RootStatus(), Status::Resting);
    EXPECT_TRUE(Journal().empty());

    // Check a succeeds, then h is initialised and executed in the same tick, which leaves the
    // sequence Running at its second child.
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Running);
    m_Owner->Tick();
    // Seen by OnUpdate in the third tick, which ends h and with it the sequence.
    m_Blackboard->SetValue("release", true);
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Success);
    // The condition before the running action is not checked again while it runs.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"check a", "init h", "execute h"}));

    // Repetition is off: the finished graph stays finished.
    m_Owner->Tick();
    EXPECT_FALSE(m_Owner->IsRunning());
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(GraphRuntimeTest, PauseStopAndRestart)
{
    m_Owner->StartBehaviour(Make({{"kind", "Hold"}, {"name", "h"}}));
    m_Owner->Tick();
    m_Owner->PauseBehaviour();
    m_Owner->Tick();
    EXPECT_TRUE(m_Owner->IsPaused());
    EXPECT_EQ(m_Owner->RootStatus(), Status::Running);

    // Resets the tree, which journals "stop h"; the default argument makes the outcome Success.
    m_Owner->StopBehaviour();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Success);
    // Nothing runs any more, so this changes only the status and adds no second "stop h".
    m_Owner->StopBehaviour(false);
    EXPECT_EQ(m_Owner->RootStatus(), Status::Failure);

    m_Owner->RestartBehaviour();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Resting);
    m_Owner->Tick();
    // One "init h" for two runs, since the restart keeps the instance, but two "execute h".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"init h", "execute h", "pause h", "stop h", "execute h"}));
    // A restart while running stops the running action first.
    m_Owner->RestartBehaviour();
    EXPECT_EQ(Journal().back(), "stop h");
}

TEST_F(GraphRuntimeTest, BlackboardVariablesAreTypedAndSetByName)
{
    m_Blackboard->AddVariable<float>("waitChance");
    m_Blackboard->SetValue("waitChance", 0.25f);
    EXPECT_EQ(m_Blackboard->GetValue<float>("waitChance"), 0.25f);
    EXPECT_EQ(m_Blackboard->Find<int>("waitChance"), nullptr);
    // The literal 1 is an int, and it is not converted to the stored float type.
    EXPECT_THROW(m_Blackboard->SetValue("waitChance", 1), BlackboardError);
    EXPECT_THROW(m_Blackboard->SetValue("missing", 1.0f), BlackboardError);
    EXPECT_THROW(m_Blackboard->AddVariable<int>("waitChance"), BlackboardError);

    // A graph's declared variables join the bound blackboard; values already there stay.
    m_Owner->StartBehaviour(Make(Check("a", true), GraphJson::array({
                                                       {{"name", "waitChance"}, {"type", "float"}, {"value", 0.5}},
                                                       {{"name", "castChance"}, {"type", "float"}, {"value", 0.75}},
                                                   })));
    // Stays 0.25 and not the declared 0.5, while castChance was new and takes its 0.75.
    EXPECT_EQ(m_Blackboard->GetValue<float>("waitChance"), 0.25f);
    EXPECT_EQ(m_Blackboard->GetValue<float>("castChance"), 0.75f);
    EXPECT_EQ(m_Owner->Instance()->Name(), "test");
    EXPECT_EQ(m_Owner->Instance()->RootName(), "a");
}

TEST_F(GraphRuntimeTest, ParametersAreInlineOrBound)
{
    m_Blackboard->AddVariable<int>("count");
    GraphJson root = {{"kind", "AtLeast"}, {"parameters", {{"Value", {{"bind", "count"}}}, {"Min", {{"value", 3}}}}}};
    m_Owner->StartBehaviour(Make(root));
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Failure);

    m_Blackboard->SetValue("count", 3);
    // The graph stopped after its first result, so it has to be started again to see the new
    // count.
    m_Owner->RestartBehaviour();
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Success);

    // A bound variable that is not there makes the tick an error, not a crash.
    GraphJson unbound = {{"kind", "AtLeast"},
                         {"parameters", {{"Value", {{"bind", "nothing"}}}, {"Min", {{"value", 3}}}}}};
    // Loading accepts the unknown name; only the tick needs it. OnCheck can answer only true or
    // false, so the Error comes from the exception that GraphOwner::Tick catches.
    m_Owner->StartBehaviour(Make(unbound));
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Error);
}

TEST_F(GraphRuntimeTest, SubTreeIsReplacedThroughItsBlackboardVariable)
{
    const GraphJson failing = {{"name", "default moves"}, {"root", Check("default", false)}};
    // The variable's JSON value is itself a graph, which is parsed while the outer one loads and
    // put on the blackboard at the start.
    m_Owner->StartBehaviour(Make({{"kind", "SubTree"}, {"parameters", {{"tree", {{"bind", "movingTree"}}}}}},
                                 GraphJson::array({{{"name", "movingTree"}, {"type", "graph"}, {"value", failing}}})));
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Failure);

    // The override is another graph object, so SubTreeNode drops the old tree and builds this one.
    // The restart does not put the default back, as variables are declared only for a new
    // instance.
    m_Blackboard->SetValue("movingTree",
                           Graph::Parse({{"name", "override"}, {"root", Check("override", true)}}, "o.json"));
    m_Owner->RestartBehaviour();
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Success);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"check default", "check override"}));

    // The same sub-tree inline.
    m_Owner->StartBehaviour(Make({{"kind", "SubTree"}, {"parameters", {{"tree", {{"value", failing}}}}}}));
    m_Owner->Tick();
    EXPECT_EQ(m_Owner->RootStatus(), Status::Failure);
}

TEST(GraphLoadTest, BadFilesAreErrorsNamingTheFileAndTheNode)
{
    // Without these kinds the Constant cases would fail on an unknown kind and not on their
    // parameters.
    RegisterTestKinds();
    struct Case
    {
        std::string Text;
        std::string Expected;
    };
    // Variable errors name the graph, here "g", in place of a node. For the inline sub-tree the
    // message names the inner node "in" but still "bad.json", since the inner graph is parsed
    // under the outer one's file name.
    const std::vector<Case> cases = {
        {R"({"name":"g","root":{"kind":"Sequence","name":"top","children":[{"kind":"Launch","name":"odd"}]}})",
         "bad.json: node \"odd\": unknown kind \"Launch\""},
        {R"({"name":"g","root":{"kind":"Constant","name":"c"}})", "bad.json: node \"c\": missing parameter \"Value\""},
        {R"({"name":"g","root":{"kind":"Constant","name":"c","parameters":{"Value":{"value":"yes"}}}})",
         "bad.json: node \"c\": parameter \"Value\" has a wrong value type"},
        {R"({"name":"g","root":{"kind":"Constant","name":"c","parameters":{"Value":true}}})",
         "bad.json: node \"c\": parameter \"Value\" is not an object"},
        {R"({"name":"g","root":{"kind":"Selector","name":"s"}})", "bad.json: node \"s\": a composite needs"},
        {R"({"name":"g","variables":[{"name":"v","type":"vector"}],"root":{"kind":"Selector","name":"s","children":[]}})",
         "bad.json: node \"g\": variable \"v\" has an unknown type"},
        {R"({"name":"g","root":{"kind":"SubTree","name":"t","parameters":{"tree":{"value":{"root":{"kind":"Nope","name":"in"}}}}}})",
         "bad.json: node \"in\": unknown kind \"Nope\""},
        {R"({"name":"g", "root": )", "bad.json: not valid JSON"},
    };
    for (const Case& c : cases)
    {
        try
        {
            Graph::ParseText(c.Text, "bad.json");
            ADD_FAILURE() << "loaded: " << c.Text;
        }
        catch (const GraphLoadError& error)
        {
            // rfind with position 0 matches only at the start, so the message must begin with the
            // expected part; what follows may vary.
            EXPECT_EQ(std::string(error.what()).rfind(c.Expected, 0), 0u) << error.what();
        }
    }
    EXPECT_THROW(Graph::LoadFile("/nonexistent/graph.json"), GraphLoadError);
}
