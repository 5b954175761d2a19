#include "framework/Core/Helpers/StringHelper.h"

#include "engine/text/Utf16.h"

namespace Korvel::Framework::Core::Helpers::StringHelper
{
    int32_t GetDeterministicHashCode(std::string_view text)
    {
        return GetDeterministicHashCode(Engine::Text::Utf16::FromUtf8(text));
    }

    int32_t GetDeterministicHashCode(std::u16string_view text)
    {
        // Two interleaved djb2-style accumulators, even units into one and odd into the
        // other; all arithmetic wraps modulo 2^32.
        uint32_t even = 352654597u;
        uint32_t odd = even;
        const size_t length = text.size();
        for (size_t i = 0; i < length; i += 2)
        {
            even = (even * 33u) ^ static_cast<uint32_t>(text[i]);
            if (i == length - 1)
                break;
            odd = (odd * 33u) ^ static_cast<uint32_t>(text[i + 1]);
        }
        return static_cast<int32_t>(even + odd * 1566083941u);
    }
} // namespace Korvel::Framework::Core::Helpers::StringHelper
