/*
 * Builds an animator controller that keeps another controller's parameters, states and transitions
 * but swaps some of its clips for others of the same name. The constructor does the whole merge
 * through the inherited Add and Set calls, so the result holds a full set of data of its own.
 * FromJson reads the base's name and the replacement clips from a file, gets the base through the
 * caller's lookup and hands both to the constructor. Errors from either path end in an exception,
 * never in a half-built controller.
 */
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/reflect/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine
{
    AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller,
                                                           std::vector<AnimationClip> overrides, std::string name)
        : AnimatorController(std::move(name)), m_Base(std::move(controller))
    {
        if (m_Base == nullptr)
            throw std::invalid_argument("An animator override needs the controller it overrides.");
        for (const auto& [parameter, kind] : m_Base->Parameters())
            AddParameter(parameter, kind);
        // Checked before any clip is added: a misspelt name would otherwise match nothing below
        // and the base clip would play on unnoticed.
        for (const AnimationClip& clip : overrides)
        {
            const auto& clips = m_Base->Clips();
            if (std::none_of(clips.begin(), clips.end(), [&](const auto& own) { return own->Name == clip.Name; }))
                throw std::invalid_argument("The controller '" + m_Base->Name() + "' has no clip '" + clip.Name +
                                            "' to override.");
        }
        for (const auto& own : m_Base->Clips())
        {
            // With two overrides of one name the first wins. Base clips without an override are
            // taken as they are, so an empty list gives the base's own clips.
            const auto replacement = std::find_if(overrides.begin(), overrides.end(),
                                                  [&](const AnimationClip& clip) { return clip.Name == own->Name; });
            AddClip(replacement != overrides.end() ? *replacement : *own);
        }
        // The states name their clips, so they play the replacements.
        for (const AnimatorState& state : m_Base->States())
            AddState(state);
        SetDefaultState(m_Base->DefaultState());
        for (const AnimatorTransition& transition : m_Base->AnyStateTransitions())
            AddAnyStateTransition(transition);
    }

    std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::FromJson(std::string_view text,
                                                                                     std::string name,
                                                                                     const ControllerLookup& find)
    {
        // Holds name by reference, so name has to stay intact for as long as fail may be called.
        const auto fail = [&name](const std::string& what)
        { throw std::runtime_error("Animator override '" + name + "': " + what); };
        using Json = nlohmann::ordered_json;
        // The clips are copied and written out again below, both by recursion.
        if (Reflect::NestedDeeperThan(text, Reflect::MaxJsonDepth))
            fail("the file nests deeper than " + std::to_string(Reflect::MaxJsonDepth) + " levels");
        Json json;
        try
        {
            json = Json::parse(text);
        }
        // Any of the parser's errors: a number too large for a double is an out_of_range.
        catch (const Json::exception& error)
        {
            fail(std::string("not valid JSON: ") + error.what());
        }
        if (!json.is_object())
            fail("the file holds one object");
        const auto key = json.find("controller");
        if (key == json.end() || !key->is_string() || key->get_ref<const std::string&>().empty())
            fail("\"controller\" names the controller it overrides");
        // An empty lookup counts as a controller that was not found, so both cases end in the same
        // error.
        const std::shared_ptr<const AnimatorController> controller = find ? find(key->get<std::string>()) : nullptr;
        if (controller == nullptr)
            fail("the controller '" + key->get<std::string>() + "' cannot be loaded");

        // The clips read as a controller file's, with its checks and messages.
        Json clips = Json::object();
        if (const auto found = json.find("clips"); found != json.end())
            clips["clips"] = *found;
        // The wrapper object passes on just the clips, so the other members of the override file
        // do not reach the controller reader.
        const auto read = AnimatorController::FromJson(clips.dump(), name);
        std::vector<AnimationClip> overrides;
        for (const auto& clip : read->Clips())
            overrides.push_back(*clip);
        try
        {
            // The name is passed on without a move, because fail still needs it if the constructor
            // throws.
            return std::make_shared<AnimatorOverrideController>(controller, std::move(overrides), name);
        }
        catch (const std::invalid_argument& error)
        {
            fail(error.what());
        }
        // Not reached, since fail always throws; the compiler cannot tell that from the lambda and
        // wants a return value.
        return nullptr;
    }
} // namespace Engine
