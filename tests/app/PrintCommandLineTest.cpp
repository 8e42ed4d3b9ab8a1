// The command-line print, run as the real program with no display at all: what reaches the PDF,
// what happens to the label file, and the exit status and message of every kind of mistake.
#include "app/BatchPrint.h"
#include "app/BatchProgress.h"
#include "document/LabFile.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/BitmapObject.h"
#include "objects/CommonInputObject.h"
#include "objects/ImportObject.h"
#include "objects/MetaFileObject.h"
#include "objects/OleObject.h"
#include "objects/SerialNumber.h"
#include "objects/SerialObject.h"
#include "objects/TextObject.h"
#include "objects/UniqueInputObject.h"
#include "platform/desktop/PresentationPicture.h"
#include "stock/LabelType.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "objects/PictureFiles.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

struct TRun {
  int Status = -1;
  QString Out;
  QString Err;
};

class PrintCommandLine : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStreamTypes();
    RegisterPlatformStreamTypes();
    TCollection types(10, 5);
    types.Insert(std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
    WriteDefinitions(types);
    WriteLabel("label.twl", "Sheet 24", 41);
  }

  // The definition file of the data folder, with the stocks given (SetUp's: one 3 x 8 stock).
  void WriteDefinitions(TCollection& types) const {
    TBufStream s(Dir.Path("TAGWRITE.LDF"), stCreate, 512);
    s.Put(&types);
    s.Close();
    ASSERT_EQ(s.Status, stOk);
  }

  static void Place(TLabObjWindow* obj, int y, int width) {
    obj->Attr.X = 10;
    obj->Attr.Y = int16_t(y);
    obj->Attr.W = int16_t(width);
    obj->Attr.H = 24;
  }

  // A label of a serial number starting at serial and a line of text, and what more adds.
  void WriteLabel(const QString& name, const QString& type, int64_t serial,
                  const std::function<void(TPasteWindow&)>& more = {}) const {
    TPasteWindow canvas(nullptr);
    canvas.LabelTypeName = type;
    if (more) more(canvas);
    auto* number = new TSerialObject(&canvas);
    Place(number, 10, 120);
    WriteSerialNumber(number->SerialFormat, serial);
    number->Text = SerialNumberText(number->SerialFormat);
    auto* text = new TTextObject(&canvas);
    Place(text, 50, 200);
    text->Text = "Orchard Lane";
    ASSERT_EQ(WriteLabelFile(Dir.Path(name), canvas), stOk);
  }

  // The serial label with an import field of the data file's first field.
  void WriteMergeLabel(const QString& name, const QString& dataFile, bool dbase = false, bool heading = false) const {
    WriteLabel(name, "Sheet 24", 41, [&](TPasteWindow& canvas) {
      auto* field = new TImportObject(&canvas);
      field->IsNew = false;
      field->FieldNumber = 1;
      field->Text = "Import Field 1";
      Place(field, 78, 200);
      canvas.Import.FileName = dataFile;
      canvas.Import.Ascii = !dbase;
      canvas.Import.Dbase = dbase;
      canvas.Import.IgnoreFirstRecord = heading;
    });
  }

  // The program with no display, no platform chosen and the test's data folder, run in folder
  // (by default the data folder), with the variables given ("LANG=de_DE.UTF-8") and input on its
  // standard input.
  TRun Print(const QStringList& args, const QString& folder = QString(), const QStringList& variables = {},
             const QByteArray& input = {}) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    for (const QString& variable : variables) env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    env.insert("TAGWRITE_HOME", Dir.Path(""));
    env.insert("XDG_RUNTIME_DIR", Dir.Path(""));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder.isEmpty() ? Dir.Path("") : folder);
    p.start(TW_BINARY_DIR "/tagwright", QStringList{"--print"} + args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }

  int PdfPages(const QString& name) const { return PdfPageCount(Dir.Path(name)); }
  // The serial numbers on one page, in reading order.
  QString Serials(const QString& name, int page) const {
    const QString text =
        ToolOutput("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), Dir.Path(name), "-"});
    QStringList numbers;
    for (const auto& m : QRegularExpression("\\b\\d{8,10}\\b").globalMatch(text))
      numbers << QString::number(m.captured().toLongLong());
    return numbers.join(' ');
  }
  // Every match of pattern on every page, in reading order.
  QStringList Texts(const QString& name, const QString& pattern) const {
    QStringList found;
    for (const auto& m : QRegularExpression(pattern).globalMatch(ToolOutput("pdftotext", {Dir.Path(name), "-"})))
      found << m.captured();
    return found;
  }
  static QString Range(int first, int last, int copies = 1) {
    QStringList numbers;
    for (int n = first; n <= last; ++n)
      for (int c = 0; c < copies; ++c) numbers << QString::number(n);
    return numbers.join(' ');
  }
  int64_t StoredSerial(const QString& name) const {
    int16_t status = stOk;
    const auto canvas = ReadLabelFile(Dir.Path(name), status);
    for (const auto& child : canvas ? canvas->Children() : decltype(canvas->Children()){})
      if (auto* serial = dynamic_cast<TSerialObject*>(child.get())) return SerialValue(serial->SerialFormat);
    return -1;
  }

  TTempFolder Dir;
};

TEST_F(PrintCommandLine, PrintsToPdfWithoutADisplayAndLeavesTheLabelUntouched) {
  const QByteArray before = Dir.ReadAll("label.twl");
  const TRun run = Print({"label.twl", "--labels", "5", "--copies", "2", "--output", "out.pdf"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(PdfPages("out.pdf"), 1);
  EXPECT_EQ(Serials("out.pdf", 1), Range(41, 45, 2));
  EXPECT_TRUE(run.Err.contains("printed 10 labels on 1 page to")) << run.Err.toStdString();
  // Standard error is no terminal here: a line per page, no bar.
  EXPECT_TRUE(run.Err.contains("page 1 of 1\n"));
  EXPECT_EQ(Dir.ReadAll("label.twl"), before);
}

TEST_F(PrintCommandLine, SaveContinuesTheSerialWhereTheRunEnded) {
  ASSERT_EQ(Print({"label.twl", "--labels", "7", "--output", "a.pdf", "--save"}).Status, 0);
  EXPECT_EQ(StoredSerial("label.twl"), 48);
  // The next run starts there.
  ASSERT_EQ(Print({"label.twl", "--labels", "2", "--output", "b.pdf", "--save"}).Status, 0);
  EXPECT_EQ(Serials("b.pdf", 1), "48 49");
  EXPECT_EQ(StoredSerial("label.twl"), 50);
}

// The serial number's message has nobody to answer it: it goes to standard error and the job
// ends there, with what printed kept and saved so that no number is printed twice.
TEST_F(PrintCommandLine, ASerialAtItsLastNumberEndsTheJobWithAMessage) {
  WriteLabel("last.twl", "Sheet 24", 9999999998LL);
  const TRun run = Print({"last.twl", "--labels", "5", "--output", "out.pdf", "--save"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(run.Err.contains("tagwright: Error: The serial number has reached 9999999999")) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("stopped before every label was printed")) << run.Err.toStdString();
  EXPECT_EQ(Serials("out.pdf", 1), "9999999998 9999999999");
  int16_t status = stOk;
  const auto canvas = ReadLabelFile(Dir.Path("last.twl"), status);
  ASSERT_TRUE(canvas);
  const auto* serial = dynamic_cast<TSerialObject*>(canvas->Children().front().get());
  ASSERT_TRUE(serial);
  EXPECT_EQ(SerialValue(serial->SerialFormat), 9999999999LL);
}

// A merge: an import field of the data file's first field beside the serial number.
TEST_F(PrintCommandLine, AMergeRunsUntilTheDataEndsAndSaveContinuesTheSerial) {
  WriteMergeLabel("merge.twl", "elsewhere.csv");  // --data takes its place
  QByteArray data;
  QStringList names;
  for (int i = 1; i <= 30; ++i) {
    data += QByteArray("Name ") + QByteArray::number(i) + ",x\n";
    names << QStringLiteral("Name %1").arg(i);
  }
  Dir.WriteAll("people.csv", data);
  const QByteArray before = Dir.ReadAll("merge.twl");
  const TRun run = Print({"merge.twl", "--data", "people.csv", "--until-data-ends", "--output", "out.pdf"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("page 1\npage 2\n")) << run.Err.toStdString();  // no total known beforehand
  EXPECT_EQ(PdfPages("out.pdf"), 2);
  EXPECT_EQ(Serials("out.pdf", 1), Range(41, 64));
  EXPECT_EQ(Serials("out.pdf", 2), Range(65, 70));
  EXPECT_EQ(Texts("out.pdf", "Name \\d+"), names);
  EXPECT_EQ(Dir.ReadAll("merge.twl"), before);

  ASSERT_EQ(Print({"merge.twl", "--data", "people.csv", "--until-data-ends", "--output", "out.pdf", "--save"}).Status,
            0);
  EXPECT_EQ(StoredSerial("merge.twl"), 71);
}

// Data from standard input, a spreadsheet (its heading skipped as the label says), a SQLite
// database; a binary device, a missing sheet and a failed query end with the reason and no PDF.
TEST_F(PrintCommandLine, DataFromStandardInputSpreadsheetsAndDatabases) {
  for (const char* fixture : {"cells.xlsx", "cells.ods", "people.sqlite"})
    QFile::copy(QStringLiteral(TW_SOURCE_DIR "/tests/import/data/") + fixture, Dir.Path(fixture));
  WriteMergeLabel("sheet.twl", "elsewhere.csv", true, true);
  const QStringList sheetNames = {"Müller GmbH", "Smith, Jones & Co", "Ελληνικά", "O'Brien"};
  const struct {
    QStringList Args;
    QByteArray Input;
    QStringList Names;
  } merges[] = {
      {{"--data", "-"}, "Name\r\nAnn\r\nBob\r\n\r\n", {"Ann", "Bob"}},
      {{"--data", "cells.xlsx"}, {}, sheetNames},
      {{"--data", "cells.ods"}, {}, sheetNames},
      {{"--data", "cells.xlsx?sheet=Second"}, {}, {"b1"}},
      {{"--data", "sqlite:people.sqlite?query=SELECT name FROM people WHERE parcels >= 0"},
       {},
       {"Müller GmbH", "He said \"hi\""}},
  };
  for (const auto& m : merges) {
    SCOPED_TRACE(m.Args.join(' ').toStdString());
    QFile::remove(Dir.Path("out.pdf"));
    const TRun run =
        Print(QStringList{"sheet.twl", "--until-data-ends", "--output", "out.pdf"} + m.Args, {}, {}, m.Input);
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(Texts("out.pdf", "(" + m.Names.join('|').replace("(", "\\(").replace(")", "\\)") + ")"), m.Names);
    EXPECT_EQ(m.Names.size(), Serials("out.pdf", 1).split(' ').size());
  }
  WriteMergeLabel("text.twl", "elsewhere.csv");
  const struct {
    const char* Label;
    QString Data;
    QString Reason;
  } failures[] = {
      {"text.twl", "/dev/zero", "/dev/zero holds binary data, not text"},
      {"sheet.twl", "/dev/zero", "cannot open the import file /dev/zero as a dBASE table"},
      {"sheet.twl", "cells.xlsx?sheet=Third", "cells.xlsx: it has no sheet named Third"},
      {"sheet.twl", "sqlite:people.sqlite?table=nobody",
       "Cannot read the database sqlite:people.sqlite?table=nobody: it has no table named nobody"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.Data.toStdString());
    const TRun run = Print({f.Label, "--until-data-ends", "--output", "out2.pdf", "--data", f.Data});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(f.Reason)) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Dir.Path("out2.pdf")));
  }
}

// Unique input fields take a row of the values file per label; its copies share the row.
TEST_F(PrintCommandLine, InputFieldsTakeTheirValuesFromTheCommandLine) {
  WriteLabel("asked.twl", "Sheet 24", 1, [](TPasteWindow& canvas) {
    auto* batch = new TCommonInputObject(&canvas);
    batch->IsNew = false;
    batch->Text = "Batch";
    Place(batch, 76, 200);
    auto* weight = new TUniqueInputObject(&canvas);
    weight->IsNew = false;
    weight->Text = "Weight";
    Place(weight, 102, 200);
  });
  Dir.WriteAll("weights.csv", "Weight\nW1 kg\n\"W2,5 kg\"\nW3 kg\n");
  const QStringList args{"asked.twl", "--set", "Batch=B-17", "--values", "weights.csv", "--output", "out.pdf"};
  const TRun run = Print(args + QStringList{"--labels", "3", "--copies", "2"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(Texts("out.pdf", "W[\\d,]+ kg"), QStringList({"W1 kg", "W1 kg", "W2,5 kg", "W2,5 kg", "W3 kg", "W3 kg"}));
  EXPECT_EQ(Texts("out.pdf", "B-17").size(), 6);
  // One label more than there are rows: nothing is left behind.
  QFile::remove(Dir.Path("out.pdf"));
  const TRun tooMany = Print(args + QStringList{"--labels", "4"});
  EXPECT_EQ(tooMany.Status, 1);
  EXPECT_TRUE(tooMany.Err.contains("has 3 rows of values, but label 4 needs one")) << tooMany.Err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("out.pdf")));
}

TEST_F(PrintCommandLine, PagesSkipsAndCopiesReachThePdf) {
  const struct {
    QStringList args;
    int pages;
    QStringList serials;  // per page of the PDF
  } cases[] = {
      {{}, 1, {Range(41, 64)}},
      {{"--pages", "2", "--skip", "22"}, 2, {Range(41, 42), Range(43, 66)}},
      {{"--pages", "2", "--page-copies", "2"}, 4, {Range(41, 64), Range(41, 64), Range(65, 88), Range(65, 88)}},
      {{"--labels", "30", "--skip", "5", "--guides"}, 2, {Range(41, 59), Range(60, 70)}},
  };
  for (const auto& c : cases) {
    const TRun run = Print(QStringList{"label.twl", "--output", "out.pdf"} + c.args);
    ASSERT_EQ(run.Status, 0) << c.args.join(' ').toStdString() << run.Err.toStdString();
    EXPECT_EQ(PdfPages("out.pdf"), c.pages) << c.args.join(' ').toStdString();
    for (int page = 1; page <= int(c.serials.size()); ++page)
      EXPECT_EQ(Serials("out.pdf", page), c.serials[page - 1]) << c.args.join(' ').toStdString() << " page " << page;
  }
}

TEST_F(PrintCommandLine, BadInputExitsWithOneNamesTheProblemAndWritesNoPdf) {
  Dir.WriteAll("cut.twl", Dir.ReadAll("label.twl").left(40));
  WriteLabel("stranger.twl", "Sheet 99", 1);
  Dir.WriteAll("empty.csv", "");
  WriteMergeLabel("nofile.twl", QString());
  WriteMergeLabel("lost.twl", Dir.Path("lost.csv"));
  WriteMergeLabel("table.twl", Dir.Path("empty.csv"), true);
  const struct {
    QStringList args;
    std::string says;
  } cases[] = {
      {{"missing.twl"}, "cannot read the label file missing.twl"},
      {{"cut.twl"}, "damaged or cut short"},
      {{"stranger.twl"}, "label type \"Sheet 99\""},
      {{"label.twl", "--copies", "100"}, "--copies 100 is out of range: it takes 1 to 99"},
      {{"label.twl", "--skip", "-1"}, "--skip -1 is out of range"},
      {{"label.twl", "--labels", "0"}, "--labels 0 is out of range"},
      {{"label.twl", "--until-data-ends"}, "the label has no import fields"},
      {{"label.twl", "--set", "Name=Ann"}, "no common input field Name"},
      {{"label.twl", "--values", "missing.csv"}, "cannot open the values file missing.csv"},
      {{"label.twl", "--values", "empty.csv"}, "no header row"},
      {{"nofile.twl"}, "the label names no import file: give one with --data FILE"},
      {{"lost.twl"}, "Cannot locate import file " + Dir.Path("lost.csv").toStdString()},
      {{"lost.twl", "--data", "gone.csv"}, "Cannot locate import file gone.csv"},
      {{"table.twl", "--until-data-ends"}, "cannot open the import file"},
      {{"label.twl", "--data", "empty.csv"}, "--data: the label has no import fields"},
  };
  for (const auto& c : cases) {
    const TRun run = Print(c.args + QStringList{"--output", "out.pdf"});
    EXPECT_EQ(run.Status, 1) << c.args.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(QString::fromStdString(c.says)))
        << c.args.join(' ').toStdString() << ": " << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Dir.Path("out.pdf"))) << c.args.join(' ').toStdString();
  }
  // A PDF that cannot be written is reported and leaves nothing half-written.
  const TRun run = Print({"label.twl", "--output", "no/such/folder/out.pdf"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(run.Err.contains("Cannot write the PDF file")) << run.Err.toStdString();
  const TRun printer = Print({"label.twl", "--printer", "No Such Printer"});
  EXPECT_EQ(printer.Status, 1);
  EXPECT_TRUE(printer.Err.contains("there is no printer named No Such Printer")) << printer.Err.toStdString();
}

TEST_F(PrintCommandLine, ASkipOfAWholeSheetIsRefused) {
  const TRun run = Print({"label.twl", "--output", "out.pdf", "--skip", "24"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(run.Err.contains("--skip 24: A sheet of this stock has 24 positions: skip 0 to 23 of them."))
      << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Dir.Path("out.pdf")));
  EXPECT_EQ(Print({"label.twl", "--output", "out.pdf", "--skip", "23"}).Status, 0);
  EXPECT_EQ(PdfPages("out.pdf"), 1);
}

TEST_F(PrintCommandLine, WrongUsageExitsWithTwo) {
  const QStringList cases[] = {
      {},
      {"label.twl", "--frobnicate"},
      {"label.twl", "--labels"},
      {"label.twl", "--labels", "five"},
      {"label.twl", "--labels", "5", "--pages", "2"},
      {"label.twl", "other.twl"},
      {"label.twl", "--output", "a.pdf", "--printer", "Office"},
      {"label.twl", "--set", "novalue"},
      {"label.twl", "--guides=yes"},
  };
  for (const QStringList& args : cases) {
    const TRun run = Print(args);
    EXPECT_EQ(run.Status, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains("--print --help")) << args.join(' ').toStdString();
  }
}

TEST_F(PrintCommandLine, HelpAndVersion) {
  const TRun help = Print({"--help"});
  EXPECT_EQ(help.Status, 0);
  for (const char* option : {"--output", "--printer", "--labels", "--pages", "--until-data-ends", "--skip", "--copies",
                             "--page-copies", "--guides", "--data", "--set", "--values", "--save"})
    EXPECT_TRUE(help.Out.contains(option)) << option;
  const TRun version = Print({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_TRUE(version.Out.startsWith("tagwright 1.")) << version.Out.toStdString();
}

// The page size pdfinfo reads, in points: "612 x 792".
QString PdfPageSize(const QString& pdf) {
  const QString info = ToolOutput("pdfinfo", {pdf});
  const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
  if (!m.hasMatch()) return info;
  return QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
}

TEST_F(PrintCommandLine, ThePdfTakesTheStocksPaperWhateverTheLocale) {
  // A Letter stock whose paper was kept when it came from the catalogue, and A4 and Letter stocks
  // that keep none: the smallest standard paper that holds their labels.
  TCollection types(10, 5);
  types.Insert(std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
  types.Insert(std::make_unique<TLabelType>("Avery 5160", 3, 10, 2.625, 1, 0.5, 0.15625, 0.15625, 0, QString(), false));
  types.Insert(std::make_unique<TLabelType>("Letter 30", 3, 10, 2.625, 1, 0.5, 0.1875, 0.125, 0, QString(), false));
  WriteDefinitions(types);
  Dir.WriteAll("LABELTYPES.JSON", R"({"format": 1, "labelTypes": [{"name": "Avery 5160", "paper": "Letter"}]})");
  WriteLabel("avery.twl", "Avery 5160", 1);
  WriteLabel("letter.twl", "Letter 30", 1);
  struct TCase {
    const char* Label;
    const char* Lang;
    QStringList More;
    const char* Size;
    bool Warns;  // the paper asked for is too small for the stock
  };
  const TCase cases[] = {
      {"avery.twl", "de_DE.UTF-8", {}, "612 x 792", false},
      {"avery.twl", "en_US.UTF-8", {}, "612 x 792", false},
      {"letter.twl", "de_DE.UTF-8", {}, "612 x 792", false},
      {"label.twl", "en_US.UTF-8", {}, "595 x 842", false},
      {"label.twl", "en_US.UTF-8", {"--paper", "Legal"}, "612 x 1008", false},
      {"label.twl", "de_DE.UTF-8", {"--paper", "letter"}, "612 x 792", true},
      {"avery.twl", "en_US.UTF-8", {"--paper", "A4"}, "595 x 842", true},
      {"label.twl", "en_US.UTF-8", {"--paper=A5"}, "420 x 595", true},
      {"label.twl", "en_US.UTF-8", {"--paper", "250x320mm"}, "709 x 907", false},
      {"label.twl", "en_US.UTF-8", {"--paper", "9x12.5in"}, "648 x 900", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Label, c.Lang, c.More.join(' ')).toStdString());
    const TRun run =
        Print(QStringList{c.Label, "--output", "out.pdf"} + c.More, QString(), {QStringLiteral("LANG=") + c.Lang});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfPageSize(Dir.Path("out.pdf")), c.Size);
    // Under de_DE the "warning:" in front is German.
    EXPECT_EQ(run.Err.contains("This label stock does not fit"), c.Warns) << run.Err.toStdString();
  }
  const TRun bad = Print({"label.twl", "--output", "out.pdf", "--paper", "A3"});
  EXPECT_EQ(bad.Status, 2);
  EXPECT_TRUE(bad.Err.contains("--paper takes A4, Letter, Legal, A5, WxHmm or WxHin, not \"A3\""))
      << bad.Err.toStdString();
}

// Where the ink of a PDF's first page lies at 254 dpi, in tenths of a millimetre.
QRect PdfInk(const QString& pdf) {
  ToolOutput("pdftoppm", {"-r", "254", "-gray", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, pdf});
  const QImage page = QImage(pdf + ".png").convertToFormat(QImage::Format_Grayscale8);
  QRect ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST_F(PrintCommandLine, APdfIsCalibratedOnlyWhenAsked) {
  Dir.WriteAll("office.cal", "OffsetAcross=1.5\nOffsetDown=-0.7\nScaleAcross=100\nScaleDown=100\n");
  ASSERT_EQ(Print({"label.twl", "--output", "plain.pdf"}).Status, 0);
  const TRun calibrated = Print({"label.twl", "--output", "calibrated.pdf", "--calibration", Dir.Path("office.cal")});
  ASSERT_EQ(calibrated.Status, 0) << calibrated.Err.toStdString();
  const QRect plain = PdfInk(Dir.Path("plain.pdf"));
  const QRect moved = PdfInk(Dir.Path("calibrated.pdf"));
  ASSERT_FALSE(plain.isEmpty());
  EXPECT_NEAR(moved.left() - plain.left(), 15, 1);
  EXPECT_NEAR(moved.top() - plain.top(), -7, 1);
  EXPECT_EQ(moved.size(), plain.size());

  const TRun unknown = Print({"label.twl", "--output", "x.pdf", "--calibration", "Warehouse"});
  EXPECT_EQ(unknown.Status, 1);
  EXPECT_TRUE(unknown.Err.contains("Warehouse is neither a file nor a printer")) << unknown.Err.toStdString();
  EXPECT_EQ(Print({"label.twl", "--output", "x.pdf", "--calibration", "Office", "--no-calibration"}).Status, 2);
}

TEST(BatchPrint, ExpectedPagesOfAJob) {
  const struct {
    int skip;
    bool labels;
    bool pages;
    int count;
    int copies;
    int expected;
  } cases[] = {
      {0, false, true, 3, 1, 3},                               // pages mode: the count
      {0, true, false, 24, 1, 1},                              // a full sheet
      {0, true, false, 25, 1, 2},                              // one over
      {5, true, false, 19, 1, 1},                              // the skipped positions fill first
      {5, true, false, 20, 1, 2}, {0, true, false, 5, 3, 1},   // copies take positions
      {0, true, false, 9, 3, 2},  {30, true, false, 1, 1, 2},  // skip past the sheet: page 1 prints nothing
      {0, false, false, 1, 1, 0},                              // until the data ends: unknown
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpectedPages(24, c.skip, c.labels, c.pages, c.count, c.copies), c.expected)
        << c.skip << " " << c.count << " " << c.copies;
}

TEST(BatchPrint, ProgressBarOnATerminal) {
  EXPECT_EQ(TBatchProgress::BarText(3, 10, 10), "[###       ] page 3 of 10");
  EXPECT_EQ(TBatchProgress::BarText(10, 10, 10), "[##########] page 10 of 10");
  EXPECT_EQ(TBatchProgress::BarText(4, 0, 10), "page 4");
}

}  // namespace

// A values file is read only as far as a print can use it (999 rows), and a device in its place
// ends at once with a message.
TEST_F(PrintCommandLine, AValuesFileIsReadOnlyAsFarAsAPrintCanUseIt) {
  WriteLabel("asked.twl", "Sheet 24", 1, [](TPasteWindow& canvas) {
    auto* weight = new TUniqueInputObject(&canvas);
    weight->IsNew = false;
    weight->Text = "Weight";
    Place(weight, 102, 200);
  });
  QByteArray values = "Weight\n";
  for (int i = 1; i <= 5000; ++i) values += "W" + QByteArray::number(i) + " kg\n";
  Dir.WriteAll("weights.csv", values);
  const TRun run = Print({"asked.twl", "--values", "weights.csv", "--labels", "2", "--output", "out.pdf"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(Texts("out.pdf", "W\\d+ kg"), QStringList({"W1 kg", "W2 kg"}));

  QFile::remove(Dir.Path("out.pdf"));
  const TRun zero = Print({"asked.twl", "--values", "/dev/zero", "--output", "out.pdf"});
  EXPECT_EQ(zero.Status, 1);
  EXPECT_TRUE(zero.Err.contains("the values file /dev/zero is no file")) << zero.Err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("out.pdf")));
}

// A definition file may hold a stock of no positions or of more than the dialogs allow: a label
// of it is refused at once, not printed as endless blank pages or for hours.
TEST_F(PrintCommandLine, AStockWithoutPositionsOrWithTooManyIsRefused) {
  TCollection types(10, 5);
  types.Insert(std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
  types.Insert(std::make_unique<TLabelType>("Empty", 0, 5, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true));
  types.Insert(std::make_unique<TLabelType>("Huge", 10000, 10000, 1, 1, 0, 0, 0, 0, QString(), true));
  WriteDefinitions(types);
  WriteLabel("empty.twl", "Empty", 1);
  WriteLabel("huge.twl", "Huge", 1);
  for (const char* label : {"empty.twl", "huge.twl"}) {
    SCOPED_TRACE(label);
    const TRun run = Print({label, "--labels", "5", "--output", "out.pdf"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains("cannot be used: it places")) << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Dir.Path("out.pdf")));
  }
  EXPECT_EQ(Print({"label.twl", "--output", "out.pdf"}).Status, 0);
}

// An output that is not a regular file is written to, never replaced: a FIFO's reader gets the
// PDF, a character device stays a device; a folder is refused.
TEST_F(PrintCommandLine, AnOutputThatIsNoFileIsWrittenToNeverReplaced) {
  const QByteArray fifo = QFile::encodeName(Dir.Path("reader.fifo"));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  QByteArray received;
  std::thread reader([&] {
    QFile in(QString::fromLocal8Bit(fifo));
    if (in.open(QIODevice::ReadOnly)) received = in.readAll();
  });
  const TRun run = Print({"label.twl", "--output", "reader.fifo"});
  // A reader still waiting (nothing came) is let go.
  if (const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
  reader.join();
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(received.startsWith("%PDF-")) << received.left(20).toStdString();
  EXPECT_TRUE(received.trimmed().endsWith("%%EOF"));
  struct stat info {};
  ASSERT_EQ(::stat(fifo.constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  // A device of our own, where the system lets us make one (/dev/null's numbers).
  const QByteArray null = QFile::encodeName(Dir.Path("null"));
  if (::mknod(null.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    EXPECT_EQ(Print({"label.twl", "--output", "null"}).Status, 0);
    ASSERT_EQ(::stat(null.constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }

  QDir(Dir.Path("")).mkdir("folder");
  const TRun folder = Print({"label.twl", "--output", "folder"});
  EXPECT_EQ(folder.Status, 1);
  EXPECT_TRUE(folder.Err.contains("it is a folder or a device")) << folder.Err.toStdString();
  EXPECT_TRUE(QFileInfo(Dir.Path("folder")).isDir());
}

// A job longer than one print makes is refused before its first page; nothing is saved.
TEST_F(PrintCommandLine, AJobOfMorePagesThanAPrintMakesIsRefusedAndSavesNothing) {
  TCollection types(10, 5);
  types.Insert(std::make_unique<TLabelType>("One up", 1, 1, 50, 30, 10, 10, 0, 0, QString(), true));
  WriteDefinitions(types);
  WriteLabel("one.twl", "One up", 41);
  const QByteArray before = Dir.ReadAll("one.twl");
  const TRun run = Print({"one.twl", "--labels", "999", "--copies", "99", "--save", "--output", "out.pdf"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(run.Err.contains("needs more than 32767 pages")) << run.Err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("out.pdf")));
  EXPECT_EQ(Dir.ReadAll("one.twl"), before);
}

namespace {

// A label in a folder of its own that names its files as an old label does: a bitmap by a DOS
// path, a metafile and the data file by their names alone, a linked chart by a DOS path.
class LabelBesideItsFiles : public PrintCommandLine {
protected:
  void SetUp() override {
    PrintCommandLine::SetUp();
    ASSERT_TRUE(QDir(Dir.Path("")).mkpath("labels"));
    Dir.WriteAll("labels/LOGO.BMP", HalvesBmp(20, 10));
    Dir.WriteAll("labels/mark.wmf", HalvesMetaFile(false, 40, 20));
    QImage chart(8, 4, QImage::Format_RGB32);
    chart.fill(Qt::green);
    ASSERT_TRUE(chart.save(Dir.Path("labels/chart.png"), "PNG"));
    Dir.WriteAll("labels/people.csv", "Smith\nJones\n");
    WriteLabel("labels/logo.twl", "Sheet 24", 1, [&](TPasteWindow& canvas) {
      auto* bitmap = new TBitmapObject(&canvas);
      bitmap->PictureFile = "C:\\ART\\LOGO.BMP";
      Place(bitmap, 74, 40);
      auto* mark = new TMetaFileObject(&canvas);
      mark->PictureFile = "mark.wmf";
      Place(mark, 74, 40);
      mark->Attr.X = 60;
      const TOleData linked = TOleData::MakeLinked("image/png", "C:\\DOCS\\CHART.PNG",
                                                   TOlePresentation::MakeDib(DibOf(chart), QSize(212, 106)));
      auto* chartObject = new TOleObject(&canvas, linked);
      Place(chartObject, 74, 40);
      chartObject->Attr.X = 110;
      auto* field = new TImportObject(&canvas);
      field->IsNew = false;
      field->FieldNumber = 1;
      field->Text = "Import Field 1";
      Place(field, 100, 200);
      canvas.Import.FileName = "people.csv";
    });
  }
  TRun PrintFromRoot() const {
    return Print({Dir.Path("labels/logo.twl"), "--output", Dir.Path("out.pdf"), "--until-data-ends"}, QDir::rootPath());
  }
};

}  // namespace

// The print runs on a document alone under QGuiApplication, where Qt aborts on any widget: that
// it prints at all shows that it made none.
TEST_F(LabelBesideItsFiles, PrintsFromAnotherFolderWithEveryFileFoundBesideTheLabel) {
  const TRun run = PrintFromRoot();
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_FALSE(run.Err.contains("Failed")) << run.Err.toStdString();
  EXPECT_EQ(Texts("out.pdf", "Smith|Jones"), QStringList({"Smith", "Jones"}));
  // The pictures are red and blue, the chart green: all of them reached the first label.
  ToolOutput("pdftoppm",
             {"-r", "50", "-f", "1", "-l", "1", "-png", "-singlefile", Dir.Path("out.pdf"), Dir.Path("page")});
  const QImage page(Dir.Path("page.png"));
  ASSERT_FALSE(page.isNull());
  int red = 0, blue = 0, green = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
      green += c.green() > 200 && c.red() < 80 && c.blue() < 80;
    }
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
  EXPECT_GT(green, 0);
}

// Each missing file is bad input: the label would print without it.
TEST_F(LabelBesideItsFiles, AMissingFileEndsTheJobNamingTheLabelTheObjectAndTheFile) {
  const struct {
    const char* File;
    const char* Object;
    const char* Stored;
  } cases[] = {
      {"labels/LOGO.BMP", "Bitmap Object", "C:\\ART\\LOGO.BMP"},
      {"labels/mark.wmf", "MetaFile Object", "mark.wmf"},
      {"labels/chart.png", "Ole Object", "C:\\DOCS\\CHART.PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    QFile file(Dir.Path(c.File));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ASSERT_TRUE(QFile::remove(Dir.Path(c.File)));
    const TRun run = PrintFromRoot();
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(Dir.Path("labels/logo.twl"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(c.Object)) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(c.Stored)) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Dir.Path("out.pdf")));
    Dir.WriteAll(c.File, bytes);
  }
}

// Two runs that save one label at once take turns: the second waits for the first, then goes
// on from the serial number it saved, so no number is printed twice.
TEST_F(PrintCommandLine, TwoSavingRunsOnOneLabelTakeTurns) {
  QProcess runs[2];
  for (int i = 0; i < 2; ++i) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("TAGWRITE_HOME", Dir.Path(""));
    env.insert("XDG_RUNTIME_DIR", Dir.Path(""));
    runs[i].setProcessEnvironment(env);
    runs[i].setWorkingDirectory(Dir.Path(""));
    runs[i].start(TW_BINARY_DIR "/tagwright",
                  {"--print", "label.twl", "--pages", "40", "--save", "--output", QString("run%1.pdf").arg(i)});
  }
  QStringList numbers;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(runs[i].waitForFinished(120000));
    EXPECT_EQ(runs[i].exitCode(), 0) << runs[i].readAllStandardError().toStdString();
    numbers += Texts(QString("run%1.pdf").arg(i), "\\b\\d{8}\\b");
  }
  EXPECT_EQ(numbers.size(), 2 * 40 * 24);
  numbers.removeDuplicates();
  EXPECT_EQ(numbers.size(), 2 * 40 * 24) << "no serial number printed twice";
  EXPECT_EQ(StoredSerial("label.twl"), 41 + 2 * 40 * 24);
  EXPECT_FALSE(QFileInfo::exists(Dir.Path(".label.twl.lock")));
}
