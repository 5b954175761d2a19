#pragma once

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <filesystem>
#include <string>
#include <utility>

namespace External_Assets::HexCombat::Scripts::Core
{
    // Where a designer record comes from, for its errors: std::invalid_argument naming the
    // source and the field ("arena.json: Unitbuffs[1].Buffs[0].Buff: unknown buff kind 'Rage'";
    // "(text)" stands for the whole text), whether the reflection reader or the record's own
    // lookups found the fault.
    class RecordSource
    {
    public:
        explicit RecordSource(std::string name) : m_Name(std::move(name)) {}

        // The file's text; a file that cannot be read fails naming it.
        static std::string ReadFile(const std::filesystem::path& file);

        [[noreturn]] void Fail(const std::string& path, const std::string& reason) const;

        // The whole text as JSON; an empty text is null.
        Engine::Reflect::Json::Any Parse(const std::string& text) const;

        // Reads the value found at `path` through the reflection reader: a record through its
        // description, fields the value leaves out keeping theirs.
        template <typename T>
        void Read(const Engine::Reflect::Json::Any& json, const std::string& path, T& target) const
        {
            try
            {
                Engine::Reflect::FieldJson::FromValue(json, target);
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                Fail(Below(path, error.Path()), error.Reason());
            }
        }

    private:
        // "Unitbuffs[0]" and "Buffs[1].Value" give "Unitbuffs[0].Buffs[1].Value".
        static std::string Below(const std::string& path, const std::string& inner);

        std::string m_Name;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
