/*
 * Reads a whole controller file into an AnimatorController and checks it as it goes. FromJson
 * parses the text, adds the parameters, then the clips, and last hands over to ReadStateMachine;
 * that order matters, because states and conditions are checked against the parameters and clips
 * already in the controller. ReadStateMachine goes over the states twice, first for their names
 * and then, through StateMachineReader, for their contents. Names that lead nowhere are refused
 * here, and the first problem throws with the path of the value at fault.
 */
#include "engine/anim/AnimationCurveJson.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <stdexcept>

// The controller file (content/README.md): parameters, clips with their events and curves,
// states with their transitions, the default state and the any-state transitions.
namespace Engine
{
    namespace
    {
        using Json = nlohmann::ordered_json;

        // The readers below rely on this not returning: they use a value right after the check
        // that calls it.
        [[noreturn]] void Fail(const std::string& where, const std::string& what)
        {
            throw std::runtime_error("Animator controller '" + where + "': " + what);
        }

        // Builds the path of a list element for messages: "Hero: anyState" and 2 give "Hero:
        // anyState[2]". Indexes count from 0.
        std::string At(const std::string& where, size_t index)
        {
            return where + "[" + std::to_string(index) + "]";
        }

        // The list under the key, empty when there is none; `place` names the key in messages.
        const Json& ListAt(const Json& json, const char* key, const std::string& place, const char* what)
        {
            // Static because the function returns a reference, which must still be valid after the
            // return. One empty array serves every caller that finds no key.
            static const Json none = Json::array();
            const auto found = json.find(key);
            if (found == json.end())
                return none;
            if (!found->is_array())
                Fail(place, what);
            // Refers into `json`, so the result may be used only while that document lives.
            return *found;
        }

        // The match is exact and case-sensitive: "Bool" is refused. The final Fail throws, which
        // is why no return follows it.
        AnimatorParameterKind ReadKind(const std::string& where, const Json& value)
        {
            if (!value.is_string())
                Fail(where, "a parameter kind is \"bool\", \"float\", \"int\" or \"trigger\"");
            const auto& text = value.get_ref<const std::string&>();
            if (text == "bool")
                return AnimatorParameterKind::Bool;
            if (text == "float")
                return AnimatorParameterKind::Float;
            if (text == "int")
                return AnimatorParameterKind::Int;
            if (text == "trigger")
                return AnimatorParameterKind::Trigger;
            Fail(where, "unknown parameter kind \"" + text + "\"");
        }

        float Seconds(const std::string& where, const Json& value)
        {
            if (!value.is_number())
                Fail(where, "expected a number of seconds");
            const double seconds = value.get<double>();
            // Zero passes, which DriveProperties allows for by evaluating a clip of zero length at
            // time 0.
            if (!std::isfinite(seconds) || seconds < 0)
                Fail(where, "a time is a number of seconds of 0 or more");
            return static_cast<float>(seconds);
        }

        AnimationEvent ReadEvent(const std::string& where, const Json& json)
        {
            if (!json.is_object())
                Fail(where, "an event is an object with \"time\" and \"function\"");
            const auto time = json.find("time");
            const auto function = json.find("function");
            if (time == json.end() || function == json.end() || !function->is_string())
                Fail(where, "an event needs \"time\" and a \"function\" name");
            // Begins without a payload; the chain below swaps in an event with one. Only the first
            // key found in the order int, float, string is read, so an event with both "int" and
            // "string" keeps the int and ignores the text.
            AnimationEvent event = AnimationEvent::Named(function->get<std::string>());
            if (const auto value = json.find("int"); value != json.end())
            {
                if (!value->is_number_integer())
                    Fail(where + ".int", "expected a whole number");
                event = AnimationEvent::WithInt(event.FunctionName, value->get<int32_t>());
            }
            else if (const auto number = json.find("float"); number != json.end())
            {
                // Looser than the int test: "float": 2 is accepted, while "int": 2.0 is not, being
                // stored as floating point by the parser.
                if (!number->is_number())
                    Fail(where + ".float", "expected a number");
                event = AnimationEvent::WithFloat(event.FunctionName, number->get<float>());
            }
            else if (const auto text = json.find("string"); text != json.end())
            {
                if (!text->is_string())
                    Fail(where + ".string", "expected a text");
                event = AnimationEvent::WithString(event.FunctionName, text->get<std::string>());
            }
            // Comes after the chain because the assignments there replace the whole event, time
            // included.
            event.Time = Seconds(where + ".time", *time);
            return event;
        }

        // Reads which object and property the curve drives, then leaves the keys to the curve's
        // own converter.
        AnimationPropertyCurve ReadCurve(const std::string& where, const Json& json)
        {
            if (!json.is_object())
                Fail(where, "a curve is an object with a \"property\" and its \"keys\"");
            AnimationPropertyCurve curve;
            // Optional: with no "path" the curve keeps an empty path, which Animator's property
            // code takes as the animator's own object.
            if (const auto path = json.find("path"); path != json.end())
            {
                if (!path->is_string())
                    Fail(where + ".path", "the path of an object below the animated one, as a text");
                curve.Path = path->get<std::string>();
            }
            const auto property = json.find("property");
            if (property == json.end() || !property->is_string())
                Fail(where, "a curve needs a \"property\"");
            // Gives back nothing for a name it does not know, so a misspelt property stops the
            // load here instead of becoming a curve without effect.
            const auto named = AnimatedPropertyNamed(property->get_ref<const std::string&>());
            if (!named)
                Fail(where + ".property", "unknown property \"" + property->get<std::string>() +
                                              "\" (position.x/y/z, scale.x/y/z or color.r/g/b/a)");
            curve.Property = *named;
            // Checked here because the converter below is given the whole curve object, not the
            // "keys" value, and this way a missing list gets its own message.
            if (!json.contains("keys"))
                Fail(where, "a curve needs its \"keys\"");
            try
            {
                Reflect::JsonConverter<AnimationCurve>::Read(json, curve.Curve);
            }
            catch (const std::runtime_error& error)
            {
                // The converter knows nothing of the controller or clip it is reading for, so its
                // message is wrapped with the path of this curve.
                Fail(where, error.what());
            }
            return curve;
        }

        // Fills a clip that is not yet in any controller. "length" is required; "loop", "events"
        // and "curves" may be left out. Events stay in file order here, and AddClip sorts them.
        AnimationClip ReadClip(const std::string& where, const std::string& clipName, const Json& entry)
        {
            if (!entry.is_object())
                Fail(where, "a clip is an object with a \"length\"");
            AnimationClip clip;
            clip.Name = clipName;
            const auto length = entry.find("length");
            if (length == entry.end())
                Fail(where, "a clip needs a \"length\"");
            clip.Length = Seconds(where + ".length", *length);
            if (const auto loop = entry.find("loop"); loop != entry.end())
            {
                if (!loop->is_boolean())
                    Fail(where + ".loop", "expected true or false");
                clip.Loop = loop->get<bool>();
            }
            const Json& events = ListAt(entry, "events", where + ".events", "a list of events");
            for (size_t i = 0; i < events.size(); ++i)
                clip.Events.push_back(ReadEvent(At(where + ".events", i), events[i]));
            const Json& curves = ListAt(entry, "curves", where + ".curves", "a list of curves");
            for (size_t i = 0; i < curves.size(); ++i)
                clip.Curves.push_back(ReadCurve(At(where + ".curves", i), curves[i]));
            return clip;
        }

        // The state names are all known before any transition is read, so a transition may
        // lead to a state written after it.
        class StateMachineReader
        {
        public:
            // Keeps a reference to the controller, which must outlive the reader and must already
            // hold its parameters and clips. The names are taken by value, so the reader has its
            // own set.
            StateMachineReader(const AnimatorController& controller, std::set<std::string, std::less<>> states)
                : m_Controller(controller), m_States(std::move(states))
            {
            }

            // Expects `json` to be an object with a text "name", as ReadStateMachine has checked:
            // operator[] on a const object requires the key to exist.
            AnimatorState ReadState(const std::string& where, const Json& json) const
            {
                AnimatorState state;
                state.Name = json["name"].get<std::string>();
                if (const auto clip = json.find("clip"); clip != json.end())
                {
                    if (!clip->is_string())
                        Fail(where + ".clip", "the name of one of the clips");
                    state.Clip = clip->get<std::string>();
                    // A state may have no clip at all, but one that names a clip must name one
                    // already added.
                    if (m_Controller.FindClip(state.Clip) == nullptr)
                        Fail(where + ".clip", "no clip \"" + state.Clip + "\"");
                }
                if (const auto speed = json.find("speed"); speed != json.end())
                {
                    // Zero is a legal speed; a negative one is refused. The number test comes
                    // first because get<double> throws the parser library's own error on a text.
                    if (!speed->is_number() || !std::isfinite(speed->get<double>()) || speed->get<double>() < 0)
                        Fail(where + ".speed", "a speed is a number of 0 or more");
                    state.Speed = speed->get<float>();
                }
                if (const auto parameter = json.find("speedParameter"); parameter != json.end())
                {
                    // The parameter must exist and be a float: naming an int parameter fails just
                    // as an unknown name does.
                    if (!parameter->is_string() ||
                        !m_Controller.HasParameter(parameter->get<std::string>(), AnimatorParameterKind::Float))
                        Fail(where + ".speedParameter", "the name of a float parameter");
                    state.SpeedParameter = parameter->get<std::string>();
                }
                state.Transitions = ReadTransitions(json, "transitions", where + ".transitions");
                return state;
            }

            // Shared by the "transitions" of a state and the top-level "anyState" list. A missing
            // key gives an empty vector, and the file's order is kept.
            std::vector<AnimatorTransition> ReadTransitions(const Json& json, const char* key,
                                                            const std::string& place) const
            {
                std::vector<AnimatorTransition> transitions;
                const Json& list = ListAt(json, key, place, "a list of transitions");
                for (size_t i = 0; i < list.size(); ++i)
                    transitions.push_back(ReadTransition(At(place, i), list[i]));
                return transitions;
            }

        private:
            AnimatorTransition ReadTransition(const std::string& where, const Json& json) const
            {
                if (!json.is_object())
                    Fail(where, "a transition is an object with \"to\"");
                AnimatorTransition transition;
                const auto to = json.find("to");
                if (to == json.end() || !to->is_string())
                    Fail(where, "a transition needs the state it goes \"to\"");
                transition.Destination = to->get<std::string>();
                // Looks in the full set of names, so a state may lead forward, back or to itself.
                // In a file without states every transition fails here.
                if (!m_States.contains(transition.Destination))
                    Fail(where + ".to", "no state \"" + transition.Destination + "\"");
                if (const auto exit = json.find("exitTime"); exit != json.end())
                {
                    if (!exit->is_number() || !std::isfinite(exit->get<double>()) || exit->get<double>() < 0)
                        Fail(where + ".exitTime", "an exit time is a normalised time of 0 or more");
                    transition.ExitTime = exit->get<float>();
                }
                const Json& conditions = ListAt(json, "conditions", where + ".conditions", "a list of conditions");
                for (size_t i = 0; i < conditions.size(); ++i)
                    transition.Conditions.push_back(ReadCondition(At(where + ".conditions", i), conditions[i]));
                // Without either there would be nothing to say when the transition is taken, so
                // {"to": "Run"} alone is refused, and so is an empty "conditions" list with no
                // exit time.
                if (transition.Conditions.empty() && !transition.ExitTime)
                    Fail(where, "a transition needs conditions or an exit time");
                return transition;
            }

            // Looks up the parameter's kind first, since the kind decides which tests are allowed
            // and what type the value must have.
            AnimatorCondition ReadCondition(const std::string& where, const Json& json) const
            {
                if (!json.is_object())
                    Fail(where, "a condition is an object naming its \"parameter\"");
                const auto parameter = json.find("parameter");
                AnimatorParameterKind kind{};
                // KindOf fills `kind` when it knows the name. The order of the tests keeps
                // get<std::string> away from a missing or non-text value.
                if (parameter == json.end() || !parameter->is_string() ||
                    !m_Controller.KindOf(parameter->get<std::string>(), kind))
                    Fail(where, "a condition names one of the parameters");
                AnimatorCondition condition;
                condition.Parameter = parameter->get<std::string>();

                static constexpr const char* Tests[] = {"equals", "notEquals", "greater", "less"};
                const char* test = nullptr;
                // Goes through all four keys instead of stopping at the first, so that {"greater":
                // 1, "less": 5} is refused; a range takes two conditions.
                for (const char* key : Tests)
                    if (json.contains(key))
                    {
                        if (test != nullptr)
                            Fail(where, "a condition has one test");
                        test = key;
                    }
                // Empty when no test was given. The cases below rule that out before they use
                // json[name], which on a const object needs an existing key.
                const std::string name = test != nullptr ? test : "";
                // Trigger and bool conditions return from inside the switch, as they compare with
                // no number. Float and int break out to share the threshold code below.
                switch (kind)
                {
                case AnimatorParameterKind::Trigger:
                    if (test != nullptr)
                        Fail(where + "." + name, "a trigger is tested by naming it alone");
                    condition.Mode = AnimatorConditionMode::If;
                    return condition;
                case AnimatorParameterKind::Bool:
                    if (name != "equals" || !json[name].is_boolean())
                        Fail(where, "a bool is tested with \"equals\": true or false");
                    // The wanted value goes into the mode: {"equals": true} becomes If and
                    // {"equals": false} becomes IfNot, with no threshold set.
                    condition.Mode = json[name].get<bool>() ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
                    return condition;
                case AnimatorParameterKind::Float:
                    // Floats have no equality test. The value itself may be written as a whole
                    // number, so {"greater": 2} is fine.
                    if ((name != "greater" && name != "less") || !json[name].is_number())
                        Fail(where, "a float is tested with \"greater\" or \"less\" and a number");
                    break;
                case AnimatorParameterKind::Int:
                    // Any of the four tests will do, so a non-empty name is enough; the value has
                    // to be whole, and 2.5 is refused.
                    if (name.empty() || !json[name].is_number_integer())
                        Fail(where, "an int is tested with \"equals\", \"notEquals\", \"greater\" or \"less\" and a "
                                    "whole number");
                    break;
                }
                // Reached by float and int alone, with a test known to be present. {"parameter":
                // "ammo", "less": 3} on an int gives threshold 3.0 and mode Less. The last branch
                // can be just "notEquals", which the float case has already refused.
                condition.Threshold = json[name].get<double>();
                if (name == "greater")
                    condition.Mode = AnimatorConditionMode::Greater;
                else if (name == "less")
                    condition.Mode = AnimatorConditionMode::Less;
                else if (name == "equals")
                    condition.Mode = AnimatorConditionMode::Equals;
                else
                    condition.Mode = AnimatorConditionMode::NotEqual;
                return condition;
            }

            const AnimatorController& m_Controller;
            // The transparent std::less<> lets lookups take other string types without building a
            // std::string.
            std::set<std::string, std::less<>> m_States;
        };

        // Expects the parameters and clips to be in the controller already. Names are gathered in
        // a first pass and contents read in a second: with Idle leading to Run and Run listed
        // after it, both names are known when Idle's transition is read.
        void ReadStateMachine(const std::string& name, const Json& json, AnimatorController& controller)
        {
            const Json& states = ListAt(json, "states", name + ": states", "a list of states");
            std::set<std::string, std::less<>> names;
            for (size_t i = 0; i < states.size(); ++i)
            {
                const std::string where = name + ": " + At("states", i);
                const Json& state = states[i];
                // Each test guards the next one: "name" is looked up only in an object that has
                // it, and its text is taken only once it is known to be a text.
                if (!state.is_object() || !state.contains("name") || !state["name"].is_string() ||
                    state["name"].get_ref<const std::string&>().empty())
                    Fail(where, "a state is an object with a \"name\"");
                // The insert reports false for a name already in the set. Transitions and the
                // default state refer to states by name, so two alike would be ambiguous.
                if (!names.insert(state["name"].get<std::string>()).second)
                    Fail(where + ".name", "two states are named \"" + state["name"].get<std::string>() + "\"");
            }
            // Passes a copy of the names, since the set is needed again for the default state
            // below.
            const StateMachineReader reader(controller, names);
            for (size_t i = 0; i < states.size(); ++i)
                controller.AddState(reader.ReadState(name + ": " + At("states", i), states[i]));
            // Optional: without the key SetDefaultState is not called and the controller keeps
            // whatever default it has.
            if (const auto initial = json.find("defaultState"); initial != json.end())
            {
                if (!initial->is_string() || !names.contains(initial->get<std::string>()))
                    Fail(name + ": defaultState", "the name of one of the states");
                controller.SetDefaultState(initial->get<std::string>());
            }
            // The loop keeps the returned vector alive until it ends, so its elements can be moved
            // out one by one.
            for (AnimatorTransition& transition : reader.ReadTransitions(json, "anyState", name + ": anyState"))
                controller.AddAnyStateTransition(std::move(transition));
        }
    } // namespace

    // Expects the text of one JSON object; `name` serves as the controller's name and as the start
    // of each error path. Problems are reported by exception, not by a null result.
    std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name)
    {
        // Comes before the parse, so that the depth limit holds before any tree is built.
        if (Reflect::NestedDeeperThan(text, Reflect::MaxJsonDepth))
            Fail(name, "the file nests deeper than " + std::to_string(Reflect::MaxJsonDepth) + " levels");
        Json json;
        try
        {
            json = Json::parse(text);
        }
        // Any of the parser's errors: a number too large for a double is an out_of_range.
        catch (const Json::exception& error)
        {
            // Turns the library's exception into the std::runtime_error that the other checks
            // throw, so callers need to catch one type.
            Fail(name, std::string("not valid JSON: ") + error.what());
        }
        if (!json.is_object())
            Fail(name, "the file holds one object");

        auto controller = std::make_shared<AnimatorController>(name);
        if (const auto parameters = json.find("parameters"); parameters != json.end())
        {
            if (!parameters->is_object())
                Fail(name, "\"parameters\" maps names to kinds");
            for (const auto& [parameter, kind] : parameters->items())
                controller->AddParameter(parameter, ReadKind(name + ": parameters." + parameter, kind));
        }
        if (const auto clips = json.find("clips"); clips != json.end())
        {
            if (!clips->is_object())
                Fail(name, "\"clips\" maps names to clips");
            // The ordered JSON type keeps keys as written, so clips are added in the file's order.
            for (const auto& [clipName, entry] : clips->items())
                controller->AddClip(ReadClip(name + ": clips." + clipName, clipName, entry));
        }
        // Must stay after the parameters and clips: run earlier, it would refuse states and
        // conditions that name them.
        ReadStateMachine(name, json, *controller);
        return controller;
    }
} // namespace Engine
