// Settings, designer records and saved records are read by the reflection JSON into described
// records; the sample record holds every kind of field they use. The first byte picks the
// field-based or the attribute-named flavour. Saved records are read and written by the direct
// reader and writer too, which must agree with the field-based flavour on every input: the same
// value or the same error, and the same text written back.
#include "../tests/FieldKinds.h"
#include "engine/reflect/DirectFieldJson.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/NamedJson.h"
#include "engine/testing/Fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace
{
    using Engine::Testing::FieldKinds::Everything;

    // The text written back, or the error's message.
    template <typename Reader> std::pair<bool, std::string> Outcome(const std::string& text, Reader read)
    {
        try
        {
            return {true, Engine::Reflect::FieldJson::ToJson(read(text))};
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            return {false, error.what()};
        }
    }

    void CheckDirectAgrees(const std::string& text)
    {
        const auto tree =
            Outcome(text, [](const std::string& t) { return Engine::Reflect::FieldJson::FromJson<Everything>(t); });
        const auto direct = Outcome(text, [](const std::string& t)
                                    { return Engine::Reflect::DirectFieldJson::FromJson<Everything>(t); });
        if (tree != direct)
            std::abort();
        if (tree.first)
        {
            const auto value = Engine::Reflect::FieldJson::FromJson<Everything>(text);
            if (Engine::Reflect::DirectFieldJson::ToJson(value) != tree.second)
                std::abort();
        }
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    Engine::Testing::FieldKinds::RegisterClasses();

    const bool named = Engine::Testing::Fuzz::TakeMode(data, size, 2) == 1;
    const auto text = Engine::Testing::Fuzz::Text(data, size);
    try
    {
        // What was read must write again: a saved record goes back to disk the same way.
        if (named)
            (void)Engine::Reflect::NamedJson::ToJson(Engine::Reflect::NamedJson::FromJson<Everything>(text));
        else
            CheckDirectAgrees(std::string(text));
    }
    catch (const Engine::Reflect::FormatError&)
    {
    }
    return 0;
}
