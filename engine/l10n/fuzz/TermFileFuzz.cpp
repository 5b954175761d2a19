// A language's term file, loaded as the game loads its localisation folder (the shipped
// languages.json naming one English.json, whose text is the input), then looked up. A file
// that cannot be read leaves the terms as they were, with one logged error.
#include "engine/l10n/Localization.h"
#include "engine/testing/Fuzz.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    const auto root =
        Engine::Testing::Fuzz::Scratch::Write("localization/English.json", data, size).parent_path().parent_path();
    Engine::Testing::Fuzz::Scratch::Put(root / "localization/languages.json",
                                        R"({ "default": "English", "languages": [
                                             { "name": "English", "code": "en", "file": "English.json" } ] })");
    Engine::Localization localization;
    if (localization.Load(root))
        for (const std::string& category : localization.Categories())
            for (const std::string& term : localization.Terms(category))
                (void)localization.GetTranslation(term);
    return 0;
}
