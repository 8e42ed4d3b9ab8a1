// File, New from Sample: each sample opens as a new untitled label on its stock, with every
// object inside the label, and saves and opens again like any label.
#include "app/SampleLabels.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "objects/ImportObject.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabelType.h"

#include "app/FrameFixture.h"

TEST_F(FrameTest, EverySampleOpensAsANewLabelOnItsStockWithItsObjectsInside) {
  auto frame = Start();
  for (const TSampleLabel& sample : SampleLabels()) {
    SCOPED_TRACE(sample.Name.toStdString());
    TModalDriver driver;
    QStringList listed;
    // The steps are laid down before the command, since the dialog opens and closes inside it. The
    // list is read first, while the dialog is still up.
    driver.Dialog("SAMPLES")
        .Do([&](TDialog& d) {
          auto* list = d.ControlAs<TListBox>(101);
          // Without a list box nothing is collected, and the count check below reports it.
          for (int i = 0; list && i < list->GetCount(); ++i) listed << list->GetString(i);
        })
        .Select(101, sample.Name)
        .Ok();
    // Windows of earlier samples stay open, so only the growth is checked. The growing count also
    // gives each sample a file name of its own.
    const size_t before = frame->LabWindows().size();
    frame->Command(cmNewFromSample);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
    EXPECT_EQ(listed.size(), int(SampleLabels().size()));
    ASSERT_EQ(frame->LabWindows().size(), before + 1);
    TLabWindow* window = frame->ActiveLabWindow();
    EXPECT_TRUE(window->windowTitle().startsWith("Untitled"));
    ASSERT_TRUE(window->LabelType);
    EXPECT_EQ(window->LabelType->Name, sample.StockName);
    EXPECT_TRUE(window->Modified);
    const QRect label(0, 0, window->Canvas->ClientWidth(), window->Canvas->ClientHeight());
    // An empty canvas would pass the loop below without a single check, so there must be objects
    // first.
    ASSERT_GT(window->Canvas->ChildCount(), 2);
    for (int i = 0; i < window->Canvas->ChildCount(); ++i) {
      auto* obj = dynamic_cast<TLabObjWindow*>(window->Canvas->ChildAt(i));
      ASSERT_TRUE(obj);
      EXPECT_TRUE(label.contains(obj->Area())) << obj->Description.toStdString();
    }
    const QString file = Dir.Path(QString("sample-%1.twl").arg(before));
    ASSERT_TRUE(window->SaveToFile(file));
    TLabWindow* opened = frame->OpenLabWindow(file);
    ASSERT_TRUE(opened);
    // Compares only the number of objects; their contents are not looked at here.
    EXPECT_EQ(opened->Canvas->ChildCount(), window->Canvas->ChildCount());
  }
}
