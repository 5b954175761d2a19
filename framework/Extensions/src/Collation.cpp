/*
 * Orders two texts as the current culture sorts them, through ICU when it can be loaded and by
 * plain byte order when it cannot. A comparison takes the culture's name, finds or opens the
 * collator kept for that name, and hands both texts to ICU's UTF-8 comparison. The loaded
 * functions and the collators live in function-local statics, so that work is done at first use
 * and shared by later comparisons.
 */
#include "Collation.h"

#include "engine/core/SharedLibrary.h"
#include "engine/text/Culture.h"

#include <unicode/ucol.h>
#include <unicode/uvernum.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

// ICU's functions carry its version in their names ("ucol_open_72"); the header's renaming
// macros give the name to look up.
#define KORVEL_ICU_NAME(function) KORVEL_ICU_QUOTED(function)
// The second macro is needed because # keeps its argument from being expanded: KORVEL_ICU_NAME
// first turns ucol_open into ucol_open_72, and this one then quotes the result.
#define KORVEL_ICU_QUOTED(name) #name

namespace Korvel::Framework::Core::Extensions::detail
{
    namespace
    {
        // ICU's collator, from the library opened with the first comparison by culture: the
        // game's start does not load ICU.
        struct CollationLibrary
        {
            // decltype takes only the functions' types, so these members create no link-time
            // reference to ICU.
            decltype(&::ucol_open) Open = nullptr;
            decltype(&::ucol_close) Close = nullptr;
            decltype(&::ucol_strcollUTF8) Compare = nullptr;
        };

        // Null when ICU cannot be loaded: texts then compare by their bytes.
        const CollationLibrary* Collation()
        {
            static const CollationLibrary* const collation = []() -> const CollationLibrary*
            {
                try
                {
                    static const Engine::SharedLibrary library(
                        ("libicui18n.so." + std::to_string(U_ICU_VERSION_MAJOR_NUM)).c_str());
                    static CollationLibrary functions;
                    library.Bind(functions.Open, KORVEL_ICU_NAME(ucol_open));
                    library.Bind(functions.Close, KORVEL_ICU_NAME(ucol_close));
                    library.Bind(functions.Compare, KORVEL_ICU_NAME(ucol_strcollUTF8));
                    return &functions;
                }
                catch (const std::runtime_error&)
                {
                    // The outer static keeps this null too, so a failed load is not tried again
                    // with the next comparison.
                    return nullptr;
                }
            }();
            return collation;
        }

        struct CollatorDeleter
        {
            // unique_ptr skips its deleter for null, so this runs only for collators that were
            // really opened.
            void operator()(UCollator* collator) const { Collation()->Close(collator); }
        };

        // ICU locale ids from culture names: "en-US" -> "en_US"; the invariant culture -> root.
        std::string LocaleOf(const std::string& cultureName)
        {
            std::string locale = cultureName;
            for (char& c : locale)
                if (c == '-')
                    c = '_';
            return locale;
        }

        UCollator* CollatorFor(const std::string& cultureName)
        {
            static std::mutex mutex;
            static std::map<std::string, std::unique_ptr<UCollator, CollatorDeleter>> collators;
            // Held across lookup, opening and insertion, so two threads cannot both open a
            // collator for the same culture.
            std::lock_guard lock(mutex);
            auto found = collators.find(cultureName);
            if (found != collators.end())
                return found->second.get();
            const CollationLibrary* collation = Collation();
            if (collation == nullptr)
                return nullptr;
            UErrorCode status = U_ZERO_ERROR;
            UCollator* collator = collation->Open(LocaleOf(cultureName).c_str(), &status);
            if (U_FAILURE(status))
                collator = nullptr;
            // A culture that ICU refuses is stored as null, so later lookups find the entry and do
            // not try to open it again.
            collators.emplace(cultureName, std::unique_ptr<UCollator, CollatorDeleter>(collator));
            return collator;
        }
    } // namespace

    int CompareByCurrentCulture(std::string_view a, std::string_view b)
    {
        UCollator* collator = CollatorFor(Engine::Text::Culture::Current().Name());
        if (collator != nullptr)
        {
            UErrorCode status = U_ZERO_ERROR;
            const UCollationResult result = Collation()->Compare(collator, a.data(), static_cast<int32_t>(a.size()),
                                                                 b.data(), static_cast<int32_t>(b.size()), &status);
            if (U_SUCCESS(status))
                return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
        }
        // Reached without a collator or when ICU reports an error. Bytes decide here: "B" (66)
        // sorts before "a" (97), giving -1.
        const int ordinal = a.compare(b);
        return ordinal < 0 ? -1 : (ordinal > 0 ? 1 : 0);
    }
} // namespace Korvel::Framework::Core::Extensions::detail
