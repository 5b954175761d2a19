/*
 * Checks the text rules of TypeNames twice over: first on literal strings, then on names taken
 * from real types. The types below exist to give those names a nested namespace, a template
 * argument and an unnamed namespace. Simple and Full are each asked through typeid and through
 * Engine::TypeInfo, and both routes must follow the same rules.
 */
#include "engine/reflect/TypeNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace Game::Settings
{
    struct Unit
    {
    };
    template <typename T> struct Collection
    {
        struct Entry
        {
        };
    };
} // namespace Game::Settings

namespace
{
    struct Local
    {
    };
} // namespace

namespace
{
    using namespace Engine::Reflect;

    TEST(TypeNames, DropNamespacesOutsideTemplateArgumentsAndParentheses)
    {
        // Only a separator outside brackets cuts: in "Game::Collection<Game::Unit>::Entry" the
        // last one follows the closing ">", so the whole template prefix goes and "Entry" stays.
        const std::pair<const char*, const char*> cases[] = {
            {"Unit", "Unit"},
            {"Game::Settings::Unit", "Unit"},
            {"Game::Collection<Game::Settings::Unit>", "Collection<Game::Settings::Unit>"},
            {"Game::Collection<Game::Unit>::Entry", "Entry"},
            {"(anonymous namespace)::Local", "Local"},
            {"Game::Pair<A::B, std::map<C::D, E::F> >", "Pair<A::B, std::map<C::D, E::F> >"},
            {"", ""},
        };
        for (const auto& [name, expected] : cases)
            EXPECT_EQ(TypeNames::WithoutNamespaces(name), expected) << name;
    }

    TEST(TypeNames, DotEveryNamespaceSeparator)
    {
        EXPECT_EQ(TypeNames::Dotted("Korvel::Framework::Settings::SettingObject"),
                  "Korvel.Framework.Settings.SettingObject");
        // Separators inside template arguments are replaced too, whereas WithoutNamespaces leaves
        // those as they are.
        EXPECT_EQ(TypeNames::Dotted("A::B<C::D>"), "A.B<C.D>");
        EXPECT_EQ(TypeNames::Dotted("Plain"), "Plain");
    }

    TEST(TypeNames, NameTypesFromTheirDemangledNames)
    {
        EXPECT_EQ(TypeNames::Simple(typeid(Game::Settings::Unit)), "Unit");
        EXPECT_EQ(TypeNames::Simple(Engine::TypeInfo::Of<Game::Settings::Unit>()), "Unit");
        EXPECT_EQ(TypeNames::Simple(typeid(Game::Settings::Collection<Game::Settings::Unit>)),
                  "Collection<Game::Settings::Unit>");
        EXPECT_EQ(TypeNames::Simple(typeid(Local)), "Local");
        EXPECT_EQ(TypeNames::Full(typeid(Game::Settings::Unit)), "Game.Settings.Unit");
        EXPECT_EQ(TypeNames::Full(Engine::TypeInfo::Of<Game::Settings::Collection<Game::Settings::Unit>>()),
                  "Game.Settings.Collection<Game.Settings.Unit>");
    }
} // namespace
