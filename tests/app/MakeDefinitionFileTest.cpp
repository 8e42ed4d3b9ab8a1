// The tool that builds the shipped definition file from its readable table: a table longer than
// a definition file can hold is refused, never cut short without a word.
#include "support/TempFolder.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QByteArray Table(int rows) {
  QByteArray table = "# name | across | down | width | height | top | left | hgap | vgap | units | notes\n";
  for (int i = 0; i < rows; ++i)
    table += QByteArray("Stock ") + QByteArray::number(i) + " | 3 | 8 | 63.5 | 33.9 | 12.9 | 7.2 | 2.5 | 0 | mm | \n";
  return table;
}

}  // namespace

TEST(MakeDefinitionFile, ATableOfMoreStocksThanTheFileHoldsIsRefused) {
  const struct {
    int Rows;
    int Status;
  } cases[] = {{16380, 0}, {16381, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Rows);
    TTempFolder folder;
    folder.WriteAll("table.txt", Table(c.Rows));
    QProcess tool;
    tool.start(TW_BINARY_DIR "/resources/tw_makeldf", {folder.Path("table.txt"), folder.Path("TAGWRITE.LDF")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), c.Status) << tool.readAllStandardError().toStdString();
    if (c.Status == 0) continue;
    EXPECT_TRUE(tool.readAllStandardError().contains("more than 16380 label types"));
    EXPECT_FALSE(QFile::exists(folder.Path("TAGWRITE.LDF")));
  }
}
