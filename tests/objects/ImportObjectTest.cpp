// The import field on a host: its definition dialog and the field chooser behind it, the label's
// import settings shared by its fields, printing the current record's field, and its record.
#include "import/ImportFile.h"
#include "objects/FakeHost.h"
#include "objects/ImportObject.h"
#include "objects/ObjectMenus.h"
#include "objects/ObjectRecord.h"
#include "objects/TextLayout.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/ModalDriver.h"
#include "stream/GlobalStream.h"

#include <QCoreApplication>

#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

constexpr int FileNameBox = 101, FieldBox = 104, SeparatorBox = 105, QuoteBox = 106;
constexpr int IgnoreFirst = 107, Ascii = 110, Dbase = 111;
constexpr int ClearButton = 102, BrowseButton = 103, PointAndShoot = 112;

// What the dialog's boxes show, in the order of its record.
QStringList Boxes(TDialog& d) {
  QStringList shown;
  for (int id : {FileNameBox, FieldBox, SeparatorBox, QuoteBox}) shown << d.GetDlgItemText(id);
  for (int id : {IgnoreFirst, Ascii, Dbase}) shown << QString::number(d.IsDlgButtonChecked(id));
  return shown;
}

QStringList Entries(TDialog& d) {
  auto* list = d.ControlAs<TListBox>(101);
  QStringList entries;
  for (int i = 0; list && i < list->GetCount(); ++i) entries << list->GetString(i);
  return entries;
}

class ImportObject : public TObjectFixture {
protected:
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    EXPECT_EQ(Driver.AnswersLeft(), 0u);
  }
  // A field defined as field number in its dialog.
  TImportObject* Defined(int number) {
    Driver.Dialog("DEFIMPORT").Retype(FieldBox, QString::number(number)).Ok();
    return Add<TImportObject>();
  }

  TTempFolder Dir;
  TModalDriver Driver;
};

TEST_F(ImportObject, ANewFieldAsksForItsDefinitionAndShowsItsNumber) {
  QStringList shown;
  QString caption;
  Driver.Dialog("DEFIMPORT")
      .Do([&](TDialog& d) {
        shown = Boxes(d);
        caption = d.windowTitle();
      })
      .Retype(FieldBox, "3")
      .Ok();
  const TObjectKind* kind = FindKindByCommand(cmAddImport);
  ASSERT_TRUE(kind && kind->Make && kind->Traits.HasTextStyle);
  EXPECT_STREQ(kind->ButtonText, "Add Import Field");
  auto* field = dynamic_cast<TImportObject*>(kind->Make(&Host));
  ASSERT_TRUE(field);
  field->MakeWindow();

  EXPECT_EQ(caption, "Import Field Definition");
  EXPECT_EQ(shown, (QStringList{"", "1", ",", "\"", "0", "1", "0"}));  // a new label's settings, the first field
  EXPECT_EQ(field->FieldNumber, 3);
  EXPECT_EQ(field->Text, "Import Field 3");
  EXPECT_EQ(field->Description, "Import Object");
  EXPECT_EQ(field->MenuId, 104);
  const TMenuItem& first = FindObjectMenu(104)->Items.front().Items.front();  // of the pop-up
  EXPECT_EQ(first.Text, "Define Import File and Field Number");
  EXPECT_EQ(first.Command, cmChangeText);
  auto dc = TDC::ScreenDC();
  dc->SelectFont(field->Font);
  const TTextExtent extent = MeasureText(*dc, "Import Field 3");
  EXPECT_EQ(field->AreaSize(), QSize(extent.W + 2, extent.H));
  EXPECT_TRUE(Host.Modified);
}

TEST_F(ImportObject, OkOnANewFieldAsItStandsTakesTheFirstField) {
  Driver.Dialog("DEFIMPORT").Ok();
  auto* field = Add<TImportObject>();
  EXPECT_EQ(field->FieldNumber, 1);
  EXPECT_TRUE(Driver.Asked(TModalKind::MessageBox).empty());
}

TEST_F(ImportObject, TheNumberMustBeOneTo999BeforeOkPasses) {
  Driver.Dialog("DEFIMPORT").Retype(FieldBox, "0").Ok().Retype(FieldBox, "999").Ok();
  Driver.MessageBox(IDOK);
  auto* field = Add<TImportObject>();
  EXPECT_EQ(Driver.Asked(TModalKind::MessageBox).at(0).Text, "Value is not in the range 1 to 999.");
  EXPECT_EQ(field->FieldNumber, 999);
}

TEST_F(ImportObject, ANewFieldCancelledDisappearsAnExistingOneKeepsEverything) {
  Driver.Dialog("DEFIMPORT").Retype(FieldBox, "4").Cancel();
  Add<TImportObject>();
  QCoreApplication::processEvents();  // the field's request to go
  EXPECT_EQ(Host.ChildCount(), 0);

  Dir.WriteAll("a.csv", "one,two,three,four\n");
  Dir.WriteAll("b.csv", "1,2,3,4,5,6\n");
  Host.Import.FileName = Dir.Path("a.csv");
  TImportObject* field = Defined(2);
  const TImportSettings before = Host.Import;
  Driver.Dialog("DEFIMPORT")
      .Press(BrowseButton)
      .Retype(SeparatorBox, ";")
      .Press(IgnoreFirst)
      .Press(PointAndShoot)
      .Cancel();
  Driver.FileName(Dir.Path("b.csv"));
  Driver.Dialog("FIELDSELECT").Select(101, 0).Ok();  // b.csv split at ";": one field
  field->Command(cmChangeText);
  QCoreApplication::processEvents();
  EXPECT_EQ(Host.ChildCount(), 1);
  EXPECT_EQ(field->FieldNumber, 2);
  EXPECT_EQ(field->Text, "Import Field 2");
  EXPECT_EQ(Host.Import.FileName, before.FileName);
  EXPECT_EQ(Host.Import.Separator, ",");
  EXPECT_EQ(Host.Import.IgnoreFirstRecord, 0);
}

TEST_F(ImportObject, PointAndShootListsTheFirstRecordAndPutsTheChoiceInTheBox) {
  Dir.WriteAll("people.csv", "Ann;\"Baker; Jr\";12 High St;Leeds;LS1 4AB\nBob;x\n");
  Host.Import.FileName = Dir.Path("people.csv");
  Host.Import.Separator = ";";
  TImportObject* field = Defined(3);
  QStringList entries;
  int preselected = -1;
  QString boxAfter;
  Driver.Dialog("DEFIMPORT").Press(PointAndShoot).Do([&](TDialog& d) { boxAfter = d.GetDlgItemText(FieldBox); }).Ok();
  Driver.Dialog("FIELDSELECT")
      .Do([&](TDialog& d) {
        entries = Entries(d);
        preselected = d.ControlAs<TListBox>(101)->GetSelIndex();
      })
      .Select(101, 4)
      .Ok();
  field->EditAction();
  EXPECT_EQ(entries, (QStringList{"Ann", "Baker; Jr", "12 High St", "Leeds", "LS1 4AB"}));
  EXPECT_EQ(preselected, 2);
  EXPECT_EQ(boxAfter, "5");
  EXPECT_EQ(field->FieldNumber, 5);
  EXPECT_EQ(Driver.Asked(TModalKind::Dialog).at(2).Caption, "Import File Field Selection");
}

// A spreadsheet's sheet and a database's query are typed into the file name box; a password in a
// database address is not kept in the label.
TEST_F(ImportObject, PointAndShootOnASheetAndADatabase) {
  const QString data = QStringLiteral(TW_SOURCE_DIR "/tests/import/data/");
  const struct {
    QString Name;
    QStringList Fields;
    QString Stored;
  } cases[] = {
      {data + "cells.xlsx?sheet=Second", {"Sheet", "two"}, data + "cells.xlsx?sheet=Second"},
      {"sqlite:" + data + "people.sqlite?query=SELECT city FROM people",
       {"Zürich"},
       "sqlite:" + data + "people.sqlite?query=SELECT city FROM people"},
      {"postgresql://ann:secret@127.0.0.1:1/shop?table=t", {}, "postgresql://ann@127.0.0.1:1/shop?table=t"},
  };
  TImportObject* field = Defined(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    TModalDriver driver;
    QStringList entries;
    driver.Dialog("DEFIMPORT").Retype(FileNameBox, c.Name).Press(Dbase).Press(PointAndShoot).Ok();
    auto& select = driver.Dialog("FIELDSELECT").Do([&](TDialog& d) { entries = Entries(d); });
    if (c.Fields.isEmpty()) {
      select.Ok().Cancel();
      driver.MessageBox(IDOK);  // no server there: the reason is told
    } else {
      select.Select(101, 0).Ok();
    }
    field->EditAction();
    EXPECT_EQ(entries, c.Fields);
    EXPECT_EQ(Host.Import.FileName, c.Stored);
  }
}

TEST_F(ImportObject, PointAndShootWithoutAReadableFileSaysSo) {
  Dir.WriteAll("people.csv", "Ann,Leeds\n");
  struct {
    QString FileName;
    bool Dbase;
    QString Message;
    unsigned Icon;
  } const cases[] = {
      {"", false, "Cannot locate import file ", MB_ICONHAND},
      {Dir.Path("missing.csv"), false, "Cannot locate import file " + Dir.Path("missing.csv"), MB_ICONHAND},
      {Dir.Path("people.csv"), true, "Not a valid DBASE file.", MB_ICONEXCLAMATION},
  };
  TImportObject* field = Defined(1);
  for (const auto& c : cases) {
    TModalDriver driver;
    QStringList entries{"?"};
    auto& dialog = driver.Dialog("DEFIMPORT").Retype(FileNameBox, c.FileName);
    if (c.Dbase) dialog.Press(Dbase);
    dialog.Press(PointAndShoot).Do([](TDialog& d) { EXPECT_FALSE(d.HasEnded()); }).Cancel();
    // Ok with nothing to choose does nothing.
    if (c.Dbase) driver.Dialog("FIELDSELECT").Do([&](TDialog& d) { entries = Entries(d); }).Ok().Cancel();
    driver.MessageBox(IDOK);
    field->Command(cmChangeText);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
    const TModalRecord message = driver.Asked(TModalKind::MessageBox).at(0);
    EXPECT_EQ(message.Text, c.Message);
    EXPECT_EQ(message.Caption, "Error");
    EXPECT_EQ(message.Flags, c.Icon);
    if (c.Dbase) {
      EXPECT_TRUE(entries.isEmpty());
    }
  }
}

TEST_F(ImportObject, TwoFieldsShareTheLabelsSettingsAndABlankNameKeepsTheLabels) {
  Dir.WriteAll("list.txt", "x\n");
  TImportObject* first = Defined(1);
  TImportObject* second = Defined(2);
  Driver.Dialog("DEFIMPORT")
      .Retype(FileNameBox, Dir.Path("list.txt"))
      .Retype(SeparatorBox, "|")
      .Retype(QuoteBox, "#")
      .Press(IgnoreFirst)
      .Ok();
  first->Command(cmChangeText);
  QStringList shown;
  Driver.Dialog("DEFIMPORT").Do([&](TDialog& d) { shown = Boxes(d); }).Press(ClearButton).Press(Dbase).Ok();
  second->Command(cmChangeText);
  EXPECT_EQ(shown, (QStringList{Dir.Path("list.txt"), "2", "|", "#", "1", "1", "0"}));
  EXPECT_EQ(Host.Import.FileName, Dir.Path("list.txt"));  // Clear does not forget the label's file
  EXPECT_EQ(Host.Import.Dbase, 1);
  EXPECT_EQ(Host.Import.Ascii, 0);
  EXPECT_EQ(first->FieldNumber, 1);
  EXPECT_EQ(second->FieldNumber, 2);
}

TEST_F(ImportObject, ALongPathIsNotCutByLookingAtTheDialog) {
  const QString longName = "/srv/shares/office/" + QString(140, 'x') + "/addresses.csv";
  Host.Import.FileName = longName;
  TImportObject* field = Defined(1);
  Driver.Dialog("DEFIMPORT").Retype(FieldBox, "2").Ok();
  field->Command(cmChangeText);
  EXPECT_EQ(Host.Import.FileName, longName);
  EXPECT_EQ(field->FieldNumber, 2);
}

TEST_F(ImportObject, PrintsTheFieldOfTheCurrentRecordEmptyWhenItHasNone) {
  Dir.WriteAll("people.csv", QString("Zoë,Müller,Leeds\nBob\n").toUtf8());
  TImportObject* surname = Defined(2);
  const std::unique_ptr<TImportFile> file = TImportFile::Open({Dir.Path("people.csv"), ",", "\"", true});
  ASSERT_TRUE(file);
  // The current record as the print run hands it over.
  struct TFileRecord : TImportRecord {
    explicit TFileRecord(TImportFile& file) : File(file) {}
    QString Field(int fieldNo) const override {
      QString text;
      File.GetField(fieldNo, text);
      return text;
    }
    TImportFile& File;
  } record(*file);
  const auto printed = [surname, &record] {
    TRecordingDC paper(300);
    paper.SetMapMode(MM_LOMETRIC);
    surname->PreparePrint(0, 0);
    TPrintContext context;
    context.Record = &record;
    surname->Print(paper, context);
    QStringList texts;
    for (const TDCCall& call : paper.CallsOf("DrawText")) texts << call.Text;
    return texts;
  };
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(printed(), QStringList{"Müller"});
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(printed(), QStringList{""});
  EXPECT_EQ(surname->Text, "Import Field 2");  // the placeholder stays
}

TEST_F(ImportObject, TheRecordEndsWithAVersionAndTheFieldNumber) {
  TImportObject* field = Defined(7);
  TGlobalStream out(1024, GHND, true);
  out.Put(field);
  out.Truncate();
  const QByteArray bytes = out.Block();
  EXPECT_EQ(bytes.right(4), QByteArray::fromHex("00000700"));
  TGlobalStream in(bytes, GHND, false);
  const auto back = in.GetAs<TImportObject>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FieldNumber, 7);
  EXPECT_EQ(back->MenuId, 104);
  EXPECT_EQ(back->Text, "Import Field 7");
}

// A field named by its heading prints that column wherever the file has it; without the name in
// the heading, or without a heading, it prints by number as the old reader does.
TEST_F(ImportObject, AFieldByNamePrintsItsColumnAndFallsBackToItsNumber) {
  struct TListRecord : TImportRecord {
    QStringList Heads, Values{"Ann", "Leeds", "LS1"};
    QString Field(int fieldNo) const override { return Values.value(fieldNo - 1); }
    QStringList Headings() const override { return Heads; }
  };
  const struct {
    QString Name;
    QStringList Heads;
    QString Printed;
  } cases[] = {
      {"Town", {"Name", "Town", "Post code"}, "Leeds"},
      {"post code", {"Name", "Town", "Post code"}, "LS1"},
      {"Town", {"Name", "City"}, "Ann"},
      {"Town", {}, "Ann"},
      {"", {"Name", "Town"}, "Ann"},
  };
  TImportObject* field = Defined(1);
  for (const auto& c : cases) {
    TListRecord record;
    record.Heads = c.Heads;
    TPrintContext context;
    context.Record = &record;
    field->FieldName = c.Name;
    EXPECT_EQ(field->PrintedText(context), c.Printed)
        << c.Name.toStdString() << " in " << c.Heads.join(',').toStdString();
  }
}

// The name goes behind a zero in the Text string: the old reader's strings end there, so it shows
// "Import Field 3" and prints field 3. Without a name the record is as it always was.
TEST_F(ImportObject, TheNameIsStoredBehindAZeroInTheText) {
  TImportObject* field = Defined(3);
  const QByteArray plain = Record(*field);
  field->FieldName = "Town";
  const QByteArray named = Record(*field);
  QByteArray expected = plain;
  const QByteArray text = QByteArray("\x0e\x00", 2) + "Import Field 3";
  const qsizetype at = plain.indexOf(text);
  ASSERT_GE(at, 0);
  expected.replace(at, text.size(), QByteArray("\x13\x00", 2) + "Import Field 3" + QByteArray(1, '\0') + "Town");
  EXPECT_EQ(named, expected);

  const auto back = FromRecord<TImportObject>(named);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Text, "Import Field 3");
  EXPECT_EQ(back->FieldName, "Town");
  EXPECT_EQ(back->FieldNumber, 3);
  back->FieldName.clear();
  EXPECT_EQ(Record(*back), plain);
}

}  // namespace
