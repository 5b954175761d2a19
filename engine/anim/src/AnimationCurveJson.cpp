/*
 * Converts animation curves to and from JSON objects that hold a list of keys. Infinite tangents
 * are written as strings, which ReadNumber turns back into infinities. Reading builds the complete
 * list of keys before it assigns the curve, so input that is refused leaves the caller's curve
 * unchanged. Errors carry the place inside the curve, which the converter's Read folds into the
 * message.
 */
#include "engine/anim/AnimationCurveJson.h"

#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
    using Engine::Reflect::FormatError;
    using Engine::Reflect::Json::Any;

    // JSON has no infinity, and steps are common in designer curves.
    Any TangentValue(float value)
    {
        if (std::isinf(value))
            return value > 0 ? Any("inf") : Any("-inf");
        return Any(value);
    }

    // Reads one number of a key. An absent entry gives the fallback unless it is required, but a
    // present one must have the right type, so null is an error and not a fallback. With tangent
    // set, the two strings that TangentValue writes are accepted as well.
    float ReadNumber(const Any& key, const char* name, const std::string& path, float fallback, bool required,
                     bool tangent)
    {
        const auto found = key.find(name);
        if (found == key.end())
        {
            if (required)
                throw FormatError(path, std::string("a key needs \"") + name + "\"");
            return fallback;
        }
        if (found->is_number())
        {
            // Read as a double first, so that 1e39, which is above the largest float, is reported
            // instead of being converted.
            const double value = found->get<double>();
            if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
                throw FormatError(path + "." + name, "the number does not fit a float");
            return static_cast<float>(value);
        }
        if (tangent && found->is_string())
        {
            const auto& text = found->get_ref<const std::string&>();
            if (text == "inf")
                return std::numeric_limits<float>::infinity();
            if (text == "-inf")
                return -std::numeric_limits<float>::infinity();
        }
        // A tangent with any other text, such as "infinity", ends up here too.
        throw FormatError(path + "." + name,
                          tangent ? "a tangent is a number, \"inf\" or \"-inf\"" : "a number is needed");
    }

    void ReadKeys(const Any& in, Engine::AnimationCurve& curve)
    {
        if (!in.is_object())
            throw FormatError("", "a curve is an object {\"keys\": [...]}");
        const auto found = in.find("keys");
        if (found == in.end())
        {
            // An object without keys is a valid empty curve, which evaluates to 0 everywhere.
            curve = Engine::AnimationCurve();
            return;
        }
        if (!found->is_array())
            throw FormatError("keys", "the keys are a list");
        std::vector<Engine::Keyframe> keys;
        keys.reserve(found->size());
        for (size_t index = 0; index < found->size(); ++index)
        {
            const Any& entry = (*found)[index];
            // Indices count from 0, so a bad time in the second key is reported at keys[1].time.
            const std::string path = "keys[" + std::to_string(index) + "]";
            if (!entry.is_object())
                throw FormatError(path, "a key is an object");
            Engine::Keyframe key;
            key.time = ReadNumber(entry, "time", path, 0.0f, true, false);
            key.value = ReadNumber(entry, "value", path, 0.0f, true, false);
            // A missing tangent is 0, which makes the curve flat at that key; nothing is derived
            // from the neighbours.
            key.inTangent = ReadNumber(entry, "inTangent", path, 0.0f, false, true);
            key.outTangent = ReadNumber(entry, "outTangent", path, 0.0f, false, true);
            // The fallback is the weight a new Keyframe already has, so a file may leave weights
            // out.
            key.inWeight = ReadNumber(entry, "inWeight", path, key.inWeight, false, false);
            key.outWeight = ReadNumber(entry, "outWeight", path, key.outWeight, false, false);
            // Read as a float like the rest and compared with the four whole values, so 1.5 is
            // refused and the cast below only sees 0 to 3.
            const float mode = ReadNumber(entry, "weightedMode", path, 0.0f, false, false);
            if (mode != 0.0f && mode != 1.0f && mode != 2.0f && mode != 3.0f)
                throw FormatError(path + ".weightedMode", "the weighted mode is 0 (none), 1 (in), 2 (out) or 3 (both)");
            key.weightedMode = static_cast<Engine::WeightedMode>(static_cast<int>(mode));
            keys.push_back(key);
        }
        // The constructor sorts by time, so a file may list its keys in any order.
        curve = Engine::AnimationCurve(std::move(keys));
    }
} // namespace

namespace Engine::Reflect
{
    // Writes every field of each key, defaults included, in time order. The weighted mode goes out
    // as the number that ReadKeys expects.
    void JsonConverter<Engine::AnimationCurve>::Write(const Engine::AnimationCurve& curve, Json::Any& out)
    {
        Any keys = Any::array();
        for (const Keyframe& key : curve.Keys())
        {
            Any entry = Any::object();
            entry["time"] = key.time;
            entry["value"] = key.value;
            entry["inTangent"] = TangentValue(key.inTangent);
            entry["outTangent"] = TangentValue(key.outTangent);
            entry["inWeight"] = key.inWeight;
            entry["outWeight"] = key.outWeight;
            entry["weightedMode"] = static_cast<int>(key.weightedMode);
            keys.push_back(std::move(entry));
        }
        out = Any::object();
        out["keys"] = std::move(keys);
    }

    void JsonConverter<Engine::AnimationCurve>::Read(const Json::Any& in, Engine::AnimationCurve& curve)
    {
        // The reader places an error without a path at the curve's field; the place inside the
        // curve goes into the reason, so the message names both ("Field: keys[1].time: ...").
        try
        {
            ReadKeys(in, curve);
        }
        catch (const FormatError& error)
        {
            // An error about the curve as a whole has no inner place to fold in, so it goes on
            // unchanged.
            if (error.Path().empty())
                throw;
            throw FormatError("", error.what());
        }
    }
} // namespace Engine::Reflect
