#pragma once

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/detail/DirectJsonCodec.h"

#include <string>
#include <string_view>

namespace Engine::Reflect
{
    // FieldJson's text, byte for byte, and its values and errors, without the tree in between:
    // records are written into one buffer and read from one pass of a fast parser. Saved
    // records use it; a text the fast parser does not take is read by FieldJson, whose error
    // then names the fault.
    class DirectFieldJson
    {
    public:
        template <typename T> static std::string ToJson(const T& value)
        {
            // Records of one kind keep about their size from one save to the next.
            thread_local size_t lastSize = 0;
            std::string out;
            out.reserve(lastSize + lastSize / 8);
            detail::DirectWrite(value, out, Options);
            lastSize = out.size();
            return out;
        }

        // An empty text (or only white space) gives T's default value.
        template <typename T> static T FromJson(std::string_view text)
        {
            T value{};
            if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
                return value;
            // One tape a thread, kept for its buffers; a read inside a read takes its own.
            thread_local detail::JsonTape shared;
            thread_local bool busy = false;
            if (busy)
            {
                detail::JsonTape own;
                ReadInto(own, text, value);
                return value;
            }
            busy = true;
            try
            {
                ReadInto(shared, text, value);
            }
            catch (...)
            {
                busy = false;
                throw;
            }
            busy = false;
            return value;
        }

    private:
        static constexpr detail::JsonOptions Options{false, false};

        template <typename T> static void ReadInto(detail::JsonTape& tape, std::string_view text, T& value)
        {
            if (!tape.Parse(text))
            {
                FieldJson::Populate(text, value);
                return;
            }
            detail::DirectRead(tape, 0, value, Options, detail::JsonPath{});
        }
    };
} // namespace Engine::Reflect
