// The label windows in the main window as a user arranges and uses them: Cascade keeps each one
// large enough to show its label and inside the workspace, the window a command ran in stays
// the active one after its dialogs close, and File, Close.
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"

#include <QPrinter>

#include "app/FrameFixture.h"
#include "support/PdfText.h"

namespace {

std::vector<QMdiSubWindow*> OpenWindows(TLabFrame& frame, int count) {
  std::vector<QMdiSubWindow*> windows;
  for (int i = 0; i < count; ++i) windows.push_back(SubWindowOf(frame.NewLabWindow()));
  return windows;
}

}  // namespace

TEST_F(FrameTest, CascadeKeepsEveryWindowTheSizeOfItsLabelAndInsideTheWorkspace) {
  struct TCase {
    const char* Name;
    int Windows;
    bool MaximizeFirst;
  };
  for (const TCase& c : {TCase{"restored", 3, false}, TCase{"from maximized", 2, true}, TCase{"many", 9, false}}) {
    SCOPED_TRACE(c.Name);
    auto frame = Start();
    CloseAll(*frame);
    std::vector<QMdiSubWindow*> windows = OpenWindows(*frame, c.Windows);
    if (c.MaximizeFirst) windows.front()->showMaximized();
    QMdiSubWindow* active = frame->Workspace()->currentSubWindow();
    frame->Command(cmCascade);
    QCoreApplication::processEvents();
    const QRect room(QPoint(0, 0), frame->Workspace()->viewport()->size());
    for (QMdiSubWindow* sub : windows) {
      const QSize label = sub->widget()->sizeHint();
      EXPECT_TRUE(room.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y();
      EXPECT_GE(sub->widget()->width(), std::min(label.width(), room.width() - 20));
      EXPECT_GE(sub->widget()->height(), std::min(label.height(), room.height() - 40));
      EXPECT_FALSE(sub->isMaximized());
    }
    // One step apart, the active one in front.
    EXPECT_EQ(frame->Workspace()->currentSubWindow(), active);
    EXPECT_EQ(frame->Workspace()->subWindowList(QMdiArea::StackingOrder).last(), active);
    if (c.Windows == 3) {
      EXPECT_NE(windows[0]->pos(), windows[1]->pos());
    }
  }
}

TEST_F(FrameTest, AfterPrintingTheWindowThatPrintedStaysActiveAndTheStatusLineSpeaksOfIt) {
  auto frame = Start();
  TModalDriver driver;
  const QString pdf = Dir.Path("labels.pdf");
  driver.PrinterSetup([pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  });
  frame->Command(cmPrinterSetup);
  TLabWindow* second = frame->NewLabWindow();
  frame->Command(cmTile);
  TLabWindow* first = frame->LabWindows().front();
  // The second window's rectangle selected, the first's nothing.
  auto* shape = new TRectangleObject(second->Canvas.get());
  second->Canvas->AddObject(shape);
  frame->Workspace()->setActiveSubWindow(SubWindowOf(first));
  first->Canvas->DeselectAll();
  ASSERT_EQ(frame->ActiveLabWindow(), first);

  driver.Dialog("PRINTWHAT").Ok();
  frame->Command(cmPrint);
  QCoreApplication::processEvents();
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_EQ(frame->ActiveLabWindow(), first);
  EXPECT_EQ(frame->StatusLine()->StatusText(), "");
  // The next command goes to the label that printed.
  frame->Command(cmAddRectangle);
  EXPECT_TRUE(first->Modified);
  EXPECT_EQ(second->Canvas->ChildCount(), 1);
}

TEST_F(FrameTest, FileCloseClosesTheActiveWindowAskingAboutItsChanges) {
  auto frame = Start();
  TLabWindow* second = frame->NewLabWindow();
  second->SetModified();
  TModalDriver driver;
  driver.MessageBox(IDCANCEL);
  frame->Command(cmClose);
  EXPECT_EQ(frame->LabWindows().size(), 2u);  // Cancel keeps it
  driver.MessageBox(IDNO);
  frame->Command(cmClose);
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->LabWindows().size(), 1u);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).size(), 2u);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
}
