// File, Export from the main window: the print options, the file name, the pictures' kind and
// resolution, then a picture per label of the merge.
#include "objects/Commands.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"

#include <QFileInfo>
#include <QImage>

#include "app/FrameFixture.h"

namespace {

TEST_F(FrameTest, ExportWritesAPicturePerMergedLabelAtTheResolutionChosen) {
  auto frame = Start();
  Dir.WriteAll("people.csv", "Ann,Leeds\nBo,York\nCy,Hull\n");
  TModalDriver driver;
  driver.Dialog("DEFIMPORT").Retype(101, Dir.Path("people.csv")).Retype(104, "1").Ok();
  frame->Command(cmAddImport);
  driver.Dialog("PRINTWHAT").Press(107).Ok();
  driver.FileName(Dir.Path("people.png"));
  driver.Dialog("EXPORT").Retype(103, "100").Ok();
  driver.MessageBox(IDOK);
  frame->Command(cmExport);

  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  EXPECT_TRUE(driver.Asked(TModalKind::MessageBox)[0].Text.startsWith("Exported 3 pictures"));
  // The new label's stock: 63.5 x 38.1 mm labels, at 100 dots per inch.
  for (const char* name : {"people-0001.png", "people-0002.png", "people-0003.png"})
    EXPECT_EQ(QImage(Dir.Path(name)).size(), QSize(250, 150)) << name;
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("people-0004.png")));
}

TEST_F(FrameTest, ExportIsOnTheFileMenuWhileALabelIsOpen) {
  auto frame = Start();
  QMenu& file = Open(*frame, 0);
  QAction* exportItem = nullptr;
  for (QAction* action : file.actions())
    if (action->text() == "Expor&t...") exportItem = action;
  ASSERT_NE(exportItem, nullptr);
  EXPECT_TRUE(exportItem->isEnabled());
  CloseAll(*frame);
  Open(*frame, 0);
  EXPECT_FALSE(exportItem->isEnabled());
}

}  // namespace
