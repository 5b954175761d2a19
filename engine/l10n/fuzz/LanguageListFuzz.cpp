// The localisation folder's languages.json (the input), loaded as the game loads it, with one
// term file beside it for the languages that name it. A list that cannot be read leaves the
// terms as they were, with one logged error.
#include "engine/l10n/Localization.h"
#include "engine/testing/Fuzz.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    const auto root =
        Engine::Testing::Fuzz::Scratch::Write("localization/languages.json", data, size).parent_path().parent_path();
    Engine::Testing::Fuzz::Scratch::Put(root / "localization/English.json",
                                        R"({ "terms": { "Common/Ok": "OK", "Common/Title": "Zelvan {0}" } })");
    Engine::Localization localization;
    if (localization.Load(root))
    {
        for (const auto& language : localization.Languages())
            (void)localization.SetLanguage(language.Code);
        (void)localization.GetTranslation("Common/Ok");
    }
    return 0;
}
