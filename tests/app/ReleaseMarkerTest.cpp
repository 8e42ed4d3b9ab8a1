/*
 * Runs the release marker writer on a fresh key store for each stored value, then checks both its
 * return value and what the store holds afterwards.
 */
#include "app/ReleaseMarker.h"
#include "platform/desktop/KeyStore.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(ReleaseMarker, OlderOrUnreadableMarkersAreReplaced) {
  const struct {
    const char* stored;  // nullptr: no value yet
    bool written;
    const char* after;
  } cases[] = {{nullptr, true, "11"}, {"9", true, "11"},   {"text", true, "11"},
               {" 10", true, "11"},   {"11", false, "11"}, {"12", false, "12"}};
  for (const auto& c : cases) {
    // A new folder and key store for each case, so the nullptr case finds no value and none sees
    // the marker of the one before.
    TTempFolder dir;
    SetKeyStoreFile(dir.Path("TAGWRITE.REG"));
    if (c.stored) RegSetValue("TagWrite\\ERelease", c.stored);
    EXPECT_EQ(WriteReleaseMarker("TagWrite", 11), c.written) << (c.stored ? c.stored : "(none)");
    QString v;
    ASSERT_TRUE(RegQueryValue("TagWrite\\ERelease", &v));
    EXPECT_EQ(v, c.after);
  }
  SetKeyStoreFile(QString());
}
