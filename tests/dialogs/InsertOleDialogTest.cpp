// "INSERTOLE" on a test desktop: the kinds it has default applications for, by description and
// sorted; the chosen entry's own class back to the caller, even when its description begins
// another's; nothing chosen, nothing happens.
#include "dialogs/InsertOleDialog.h"

#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "support/TestDesktop.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class InsertOleDialog : public ::testing::Test {
protected:
  InsertOleDialog() {
    Desktop.App("viewer.desktop", {"image/png"});
    Desktop.App("writer.desktop", {"application/vnd.oasis.opendocument.text"});
    Desktop.App("flat.desktop", {"application/vnd.oasis.opendocument.text-flat-xml"});
    Desktop.App("retired.desktop", {"text/plain"}, "Hidden=true\n");  // no default application left
  }

  int Run(QString* className) { return TInsertOleDialog(nullptr, "INSERTOLE", className).ExecDialog(); }

  void ExpectNoProblems() { EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString(); }

  static QStringList Entries(TDialog& d) {
    auto* list = d.ControlAs<TListBox>(101);
    QStringList entries;
    for (int i = 0; i < list->GetCount(); ++i) entries << list->GetString(i);
    return entries;
  }

  TTestDesktop Desktop;
  TModalDriver Driver;
};

}  // namespace

TEST_F(InsertOleDialog, ListsTheDesktopsKindsSortedByDescription) {
  QString caption, label;
  QStringList entries;
  Driver.Dialog("INSERTOLE")
      .Do([&](TDialog& d) {
        caption = d.windowTitle();
        entries = Entries(d);
        for (QLabel* l : d.findChildren<QLabel*>()) label += l->text();
      })
      .Cancel();
  QString className = "left over";
  EXPECT_EQ(IDCANCEL, Run(&className));
  ExpectNoProblems();
  EXPECT_EQ("Insert OLE Object", caption);
  EXPECT_EQ("Object Type", label);
  EXPECT_EQ(QStringList({"ODT document", "ODT document (Flat XML)", "PNG image"}), entries);
  EXPECT_EQ("", className);  // emptied when the dialog is made, untouched by Cancel
}

TEST_F(InsertOleDialog, EachEntryGivesItsOwnClassEvenWhenItBeginsAnother) {
  const std::pair<const char*, const char*> cases[] = {
      {"ODT document", "application/vnd.oasis.opendocument.text"},
      {"ODT document (Flat XML)", "application/vnd.oasis.opendocument.text-flat-xml"},
      {"PNG image", "image/png"},
  };
  for (const auto& [entry, type] : cases) {
    Driver.Dialog("INSERTOLE").Select(101, entry).Ok();
    QString className;
    EXPECT_EQ(IDOK, Run(&className)) << entry;
    EXPECT_EQ(type, className.toStdString()) << entry;
  }
  ExpectNoProblems();
}

TEST_F(InsertOleDialog, OkWithNothingChosenDoesNothing) {
  bool stillOpen = false;
  Driver.Dialog("INSERTOLE").Ok().Do([&](TDialog& d) { stillOpen = !d.HasEnded(); }).Cancel();
  QString className;
  EXPECT_EQ(IDCANCEL, Run(&className));
  ExpectNoProblems();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ("", className);
}

TEST_F(InsertOleDialog, ADoubleClickChoosesTheEntry) {
  Driver.Dialog("INSERTOLE").Do([](TDialog& d) {
    auto* list = static_cast<QListWidget*>(d.GetDlgItem(101));
    const QPoint at = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  });
  QString className;
  EXPECT_EQ(IDOK, Run(&className));
  ExpectNoProblems();
  EXPECT_EQ("image/png", className);
}

TEST_F(InsertOleDialog, TypingTheStartOfADescriptionFindsItsEntry) {
  Driver.Dialog("INSERTOLE").Focus(101).Keys("P").Ok();
  QString className;
  EXPECT_EQ(IDOK, Run(&className));
  ExpectNoProblems();
  EXPECT_EQ("image/png", className);
}
