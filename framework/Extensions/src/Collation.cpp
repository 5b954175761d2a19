#include "Collation.h"

#include "engine/text/Culture.h"

#include <unicode/ucol.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Korvel::Framework::Core::Extensions::detail
{
    namespace
    {
        struct CollatorDeleter
        {
            void operator()(UCollator* collator) const { ucol_close(collator); }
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
            std::lock_guard lock(mutex);
            auto found = collators.find(cultureName);
            if (found != collators.end())
                return found->second.get();
            UErrorCode status = U_ZERO_ERROR;
            UCollator* collator = ucol_open(LocaleOf(cultureName).c_str(), &status);
            if (U_FAILURE(status))
                collator = nullptr;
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
            const UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                                             b.data(), static_cast<int32_t>(b.size()), &status);
            if (U_SUCCESS(status))
                return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
        }
        const int ordinal = a.compare(b);
        return ordinal < 0 ? -1 : (ordinal > 0 ? 1 : 0);
    }
} // namespace Korvel::Framework::Core::Extensions::detail
