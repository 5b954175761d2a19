/*
 * Checks which C++ types CsTypeName can name and what it calls them: .NET type names for built-in
 * types and the described name for an enumeration. Types without a name are tested through
 * HasCsTypeName instead.
 */
#include "engine/reflect/CsTypeName.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
    enum class Element
    {
        Fire,
        Water
    };
    // Deliberately has no DescribeEnum specialisation, unlike Element.
    enum class Unnamed
    {
        A
    };
    struct Record
    {
    };
} // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a namespace
// enclosing the template's own.
template <> constexpr auto Engine::Reflect::DescribeEnum<Element>()
{
    return Enum<Element>("Element").Value("Fire", Element::Fire).Value("Water", Element::Water);
}

namespace
{
    using Engine::Reflect::CsTypeName;

    TEST(CsTypeName, NamesTheBuiltInTypesBySizeAndSign)
    {
        EXPECT_EQ(CsTypeName<bool>(), "Boolean");
        // char is a distinct type from int8_t, hence "Char" here and "SByte" below.
        EXPECT_EQ(CsTypeName<char>(), "Char");
        EXPECT_EQ(CsTypeName<int8_t>(), "SByte");
        EXPECT_EQ(CsTypeName<uint8_t>(), "Byte");
        EXPECT_EQ(CsTypeName<int16_t>(), "Int16");
        EXPECT_EQ(CsTypeName<uint16_t>(), "UInt16");
        EXPECT_EQ(CsTypeName<int32_t>(), "Int32");
        EXPECT_EQ(CsTypeName<uint32_t>(), "UInt32");
        EXPECT_EQ(CsTypeName<int64_t>(), "Int64");
        EXPECT_EQ(CsTypeName<uint64_t>(), "UInt64");
        EXPECT_EQ(CsTypeName<float>(), "Single");
        EXPECT_EQ(CsTypeName<double>(), "Double");
        EXPECT_EQ(CsTypeName<std::string>(), "String");
    }

    TEST(CsTypeName, NamesADescribedEnumerationAndLeavesTheRestToTheCaller)
    {
        using Engine::Reflect::HasCsTypeName;
        EXPECT_EQ(CsTypeName<Element>(), "Element");
        EXPECT_FALSE(HasCsTypeName<Unnamed>);
        EXPECT_FALSE(HasCsTypeName<Record>);
        // Being a built-in arithmetic type is not enough: long double has no name either.
        EXPECT_FALSE(HasCsTypeName<long double>);
    }
} // namespace
