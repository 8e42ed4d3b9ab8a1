// "INSERTOLE" on a test desktop: the kinds its applications edit, each once, by description and
// sorted (kinds only a viewer opens are left out); the chosen entry's own class back to the caller, even when its
// description begins another's; nothing chosen, nothing happens.
#include "dialogs/InsertOleDialog.h"

#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "support/TestDesktop.h"

#include <QLabel>
#include <QListWidget>
#include <QMimeDatabase>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr const char* Png = "image/png";
constexpr const char* Odt = "application/vnd.oasis.opendocument.text";
constexpr const char* FlatOdt = "application/vnd.oasis.opendocument.text-flat-xml";

// What this machine's MIME database calls the type ("ODT document", or "OpenDocument Text" where
// an office suite brings its own names): the dialog shows whatever the desktop says.
QString Described(const char* type) { return QMimeDatabase().mimeTypeForName(type).comment(); }

class InsertOleDialog : public ::testing::Test {
protected:
  InsertOleDialog() {
    Desktop.App("viewer.desktop", {Png, "text/x-chdr"}, "Categories=Graphics;Viewer;\n");
    Desktop.App("paint.desktop", {Png}, "Categories=Graphics;RasterGraphics;\n");
    Desktop.App("writer.desktop", {Odt, FlatOdt}, "Categories=Office;WordProcessor;\n");
    Desktop.App("flat.desktop", {FlatOdt}, "Categories=Office;\n");
    Desktop.App("retired.desktop", {"text/plain"}, "Hidden=true\nCategories=TextEditor;\n");  // gone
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
  QStringList described{Described(Png), Described(Odt), Described(FlatOdt)};
  described.sort(Qt::CaseInsensitive);
  EXPECT_EQ(described, entries);
  EXPECT_EQ("", className);  // emptied when the dialog is made, untouched by Cancel
}

TEST_F(InsertOleDialog, EachEntryGivesItsOwnClassEvenWhenItBeginsAnother) {
  // The flat kind's description begins with the other's on every database we know.
  EXPECT_TRUE(Described(FlatOdt).startsWith(Described(Odt)));
  for (const char* type : {Odt, FlatOdt, Png}) {
    const QString entry = Described(type);
    Driver.Dialog("INSERTOLE").Select(101, entry).Ok();
    QString className;
    EXPECT_EQ(IDOK, Run(&className)) << type;
    EXPECT_EQ(type, className.toStdString());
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
