/*
 * Turns the JSON text of an animator controller into a controller holding its parameters and
 * clips. FromJson checks the nesting depth, parses, then walks "parameters" and "clips", handing
 * values to small readers that check the JSON type before converting. The readers carry a `where`
 * path so that Fail can say which value was wrong. Finished clips go through AddClip, which puts
 * their events in time order. The first failed check throws, so a half-read controller is not
 * returned.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        using Json = nlohmann::ordered_json;

        // Throws, so code after a failed check does not run, and [[noreturn]] lets KindOf end
        // without returning a value. A `where` of "Hero: clips.Walk.length" gives a message
        // starting "Animator controller 'Hero: clips.Walk.length': ".
        [[noreturn]] void Fail(const std::string& where, const std::string& what)
        {
            throw std::runtime_error("Animator controller '" + where + "': " + what);
        }

        AnimatorParameterKind KindOf(const std::string& where, const Json& value)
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
            // Zero is allowed, so a clip may have no length and an event may sit at its very
            // start; -0.5 fails.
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
            // The event starts with a name alone, and at most one payload is added. The keys are
            // tried in the order int, float, string and the first one present wins: with "int": 3
            // and "float": 1.5 the event carries 3, and the float is not even checked.
            AnimationEvent event = AnimationEvent::Named(function->get<std::string>());
            if (const auto value = json.find("int"); value != json.end())
            {
                if (!value->is_number_integer())
                    Fail(where + ".int", "expected a whole number");
                event = AnimationEvent::WithInt(event.FunctionName, value->get<int32_t>());
            }
            else if (const auto number = json.find("float"); number != json.end())
            {
                // A whole number passes here too, so "float": 2 is fine, while "int": 2.0 fails
                // above because the parser stores it as floating point.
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
            // Set last, since the With calls above assign a whole new event and would drop a time
            // set earlier.
            event.Time = Seconds(where + ".time", *time);
            return event;
        }
    } // namespace

    void AnimatorController::AddClip(AnimationClip clip)
    {
        // The sort is stable, so events at the same time keep their given order: A at 0.5, B at
        // 0.2, C at 0.5 becomes B, A, C. It has to happen before the clip is stored, because the
        // stored clip is const.
        std::stable_sort(clip.Events.begin(), clip.Events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
        m_Clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
    }

    bool AnimatorController::HasParameter(std::string_view name, AnimatorParameterKind kind) const
    {
        // An unknown name and a known name of another kind both give false.
        const auto found = m_Parameters.find(name);
        return found != m_Parameters.end() && found->second == kind;
    }

    std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name)
    {
        // Tested on the raw text, so text nested too deeply is refused before a tree is built from
        // it.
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
            // Rethrown through Fail, so callers meet a std::runtime_error naming the controller;
            // the parser's own exceptions do not derive from that type.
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
                controller->AddParameter(parameter, KindOf(name + ": parameters." + parameter, kind));
        }
        if (const auto clips = json.find("clips"); clips != json.end())
        {
            if (!clips->is_object())
                Fail(name, "\"clips\" maps names to clips");
            for (const auto& [clipName, entry] : clips->items())
            {
                const std::string where = name + ": clips." + clipName;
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
                if (const auto events = entry.find("events"); events != entry.end())
                {
                    if (!events->is_array())
                        Fail(where + ".events", "a list of events");
                    for (size_t i = 0; i < events->size(); ++i)
                        clip.Events.push_back(ReadEvent(where + ".events[" + std::to_string(i) + "]", (*events)[i]));
                }
                controller->AddClip(std::move(clip));
            }
        }
        return controller;
    }
} // namespace Engine
