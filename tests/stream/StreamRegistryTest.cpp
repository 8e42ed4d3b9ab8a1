/*
 * Checks the registry that finds a stream record by type id or by C++ type, and what it refuses.
 * The registry is shared by the whole process, so the tests register through scoped objects that
 * take their entry out again, and no two tests register the same id. The two streamables carry no
 * data; they only supply distinct types that can collide.
 */
#include "stream/StreamRegistry.h"

#include <gtest/gtest.h>

namespace {

struct TAlpha : TStreamable {
  explicit TAlpha(TStream&) {}
  void Store(TStream&) override {}
};
struct TBeta : TStreamable {
  explicit TBeta(TStream&) {}
  void Store(TStream&) override {}
};

}  // namespace

TEST(StreamRegistry, LookupsByIdTypeAndName) {
  TScopedStreamType alpha(MakeStreamRec<TAlpha>(910, "TAlpha"));
  ASSERT_TRUE(alpha.Registered());
  const TStreamRec* byId = FindStreamRec(uint16_t(910));
  ASSERT_NE(nullptr, byId);
  // Comparing pointers shows that both lookups lead to the same record, not to equal copies.
  EXPECT_EQ(byId, FindStreamRec(std::type_index(typeid(TAlpha))));
  EXPECT_EQ(QStringLiteral("TAlpha"), StreamTypeName(910));
  EXPECT_TRUE(StreamTypeName(911).isNull());
  EXPECT_EQ(nullptr, FindStreamRec(std::type_index(typeid(TBeta))));
}

TEST(StreamRegistry, ScopedTypeIsGoneAfterItsScope) {
  {
    TScopedStreamType beta(MakeStreamRec<TBeta>(912, "TBeta"));
    EXPECT_NE(nullptr, FindStreamRec(uint16_t(912)));
  }
  // The entry has to leave both lookups, by id and by type.
  EXPECT_EQ(nullptr, FindStreamRec(uint16_t(912)));
  EXPECT_EQ(nullptr, FindStreamRec(std::type_index(typeid(TBeta))));
}

TEST(StreamRegistry, BadRegistrationsAreRefusedWithTheirReason) {
  TScopedStreamType alpha(MakeStreamRec<TAlpha>(913, "TAlpha"));
  QString why;
  // In a stream the id 00 00 stands for a null record, so no type may take 0.
  EXPECT_FALSE(TryRegisterType(MakeStreamRec<TBeta>(0, "TBeta"), &why));
  EXPECT_TRUE(why.contains("id 0")) << why.toStdString();
  EXPECT_TRUE(why.contains("TBeta")) << why.toStdString();

  EXPECT_FALSE(TryRegisterType(MakeStreamRec<TBeta>(913, "TBeta"), &why));
  EXPECT_TRUE(why.contains("913") && why.contains("TAlpha") && why.contains("TBeta")) << why.toStdString();

  // One type under two ids would make Put ambiguous.
  EXPECT_FALSE(TryRegisterType(MakeStreamRec<TAlpha>(914, "TAlpha"), &why));
  EXPECT_EQ(nullptr, FindStreamRec(uint16_t(914)));

  // A refused scoped registration must not remove the one it collided with.
  {
    TScopedStreamType clash(MakeStreamRec<TBeta>(913, "TBeta"));
    EXPECT_FALSE(clash.Registered());
  }
  EXPECT_EQ(QStringLiteral("TAlpha"), StreamTypeName(913));
}

TEST(StreamRegistryDeathTest, ADuplicateIdStopsStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto registerTwice = [] {
    RegisterType<TAlpha>(2003, "TAlpha");
    RegisterType<TBeta>(2003, "TBeta");
  };
  // The registering and the exit happen in a child process, so id 2003 never enters this one's
  // registry.
  EXPECT_EXIT(registerTwice(), ::testing::ExitedWithCode(1), "2003.*TAlpha.*TBeta");
  EXPECT_EXIT(RegisterType<TBeta>(0, "TBeta"), ::testing::ExitedWithCode(1), "id 0.*TBeta");
}
