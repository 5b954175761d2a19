#include "engine/core/TypeInfo.h"

#include <gtest/gtest.h>

namespace
{
    struct IK
    {
        virtual ~IK() = default;
        int k = 1;
    };
    struct II : IK
    {
        ENGINE_DECLARE_BASES(II, IK);
        int i = 2;
    };
    struct IJ
    {
        virtual ~IJ() = default;
        int j = 3;
    };
    struct B : II
    {
        ENGINE_DECLARE_BASES(B, II);
    };
    struct A : B, IJ
    {
        ENGINE_DECLARE_BASES(A, B, IJ);
    };
} // namespace

TEST(TypeInfo, ClosesDeclaredBasesAndCastsEachCorrectly)
{
    const auto& info = Engine::TypeInfo::Of<A>();
    std::vector<const Engine::TypeInfo*> order;
    for (const auto& base : info.Bases())
        order.push_back(base.Type);
    const std::vector<const Engine::TypeInfo*> expected{&Engine::TypeInfo::Of<B>(), &Engine::TypeInfo::Of<II>(),
                                                        &Engine::TypeInfo::Of<IK>(), &Engine::TypeInfo::Of<IJ>(),
                                                        &Engine::TypeInfo::Of<Engine::RootType>()};
    EXPECT_EQ(order, expected);

    A a;
    void* self = &a;
    EXPECT_EQ(static_cast<IJ*>(info.FindBase(Engine::TypeInfo::Of<IJ>())->Cast(self))->j, 3);
    EXPECT_EQ(static_cast<IK*>(info.FindBase(Engine::TypeInfo::Of<IK>())->Cast(self))->k, 1);
    EXPECT_EQ(info.FindBase(Engine::TypeInfo::Of<IJ>())->Cast(self), static_cast<IJ*>(&a));
    EXPECT_TRUE(info.IsA(Engine::TypeInfo::Of<IK>()));
    EXPECT_FALSE(Engine::TypeInfo::Of<IJ>().IsA(Engine::TypeInfo::Of<A>()));
    EXPECT_EQ(Engine::TypeInfo::Of<IJ>().Bases().size(), 1u) << "an undeclared type has only the root";
    EXPECT_NE(info.Name().find("A"), std::string::npos);
}
