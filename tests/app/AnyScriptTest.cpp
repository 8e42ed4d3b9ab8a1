// Text in any script, typed through the real dialog or merged from a UTF-8 file: kept by the label
// file and the definition file, shown by --dump, and printed to a PDF that gives it back whole;
// text that Windows-1252 holds is saved as it always was.
#include "document/LabFile.h"
#include "document/LabelFixture.h"
#include "objects/Commands.h"
#include "objects/ImportObject.h"
#include "objects/TextObject.h"
#include "platform/windows/ModalDriver.h"
#include "stock/LabelType.h"
#include "stream/BufStream.h"

#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

const QString Sentence = QString::fromUtf8("Łódź — Ελλάδα — Москва — 東京");
const QString TypeName = QString::fromUtf8("Адрес 105.8 × 50");

class AnyScript : public TLabelFixture {
protected:
  void SetUp() override {
    TLabelFixture::SetUp();
    UseLabelTypes(std::make_unique<TLabelType>(TypeName, 2, 5, 105.8, 50, 10, 0, 0, 0, QString(), true));
    Window->LabelType = LabelTypeAt(0);
    Canvas().Reposition();
    TCollection types(10, 5);
    types.Insert(std::make_unique<TLabelType>(TypeName, 2, 5, 105.8, 50, 10, 0, 0, 0, QString(), true));
    TBufStream s(Dir.Path("TAGWRITE.LDF"), stCreate, 512);
    s.Put(&types);
    s.Close();
    ASSERT_EQ(s.Status, stOk);
  }

  // The program with no display and the test's data folder.
  QString Run(const QStringList& args, int* status = nullptr) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("TAGWRITE_HOME", Dir.Path(""));
    env.insert("XDG_RUNTIME_DIR", Dir.Path(""));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TW_BINARY_DIR "/tagwright", args);
    p.waitForFinished(60000);
    if (status) *status = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
  }

  QString PrintedText(const QString& label, const QStringList& more = {}) const {
    int status = -1;
    const QString said = Run(QStringList{"--print", label, "--output", Dir.Path("out.pdf")} + more, &status);
    EXPECT_EQ(0, status) << said.toStdString();
    return ToolOutput("pdftotext", {"-enc", "UTF-8", Dir.Path("out.pdf"), "-"});
  }

  // Every font pdffonts lists is embedded, and there is at least one.
  void ExpectFontsEmbedded() const {
    const QStringList rows = ToolOutput("pdffonts", {Dir.Path("out.pdf")}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(rows.isEmpty());
    for (const QString& row : rows) {
      const QStringList cells = row.split(' ', Qt::SkipEmptyParts);
      ASSERT_GE(cells.size(), 5) << row.toStdString();
      EXPECT_EQ("yes", cells[cells.size() - 5]) << row.toStdString();  // emb, sub, uni, object ID
    }
  }

  TTempFolder Dir;
  TModalDriver Driver;
};

}  // namespace

TEST_F(AnyScript, TypedTextIsSavedReopenedDumpedAndPrintedWhole) {
  Driver.Dialog("TEXT").Retype(101, Sentence).Ok();
  Window->Command(cmAddText);
  ASSERT_TRUE(Window->SaveToFile(Dir.Path("world.twl")));

  TLabWindow reopened;
  reopened.SetupWindow();
  ASSERT_TRUE(reopened.LoadFromFile(Dir.Path("world.twl")));
  ASSERT_EQ(1, reopened.Canvas->ChildCount());
  auto* text = dynamic_cast<TTextObject*>(reopened.Canvas->Children().front().get());
  ASSERT_TRUE(text);
  EXPECT_EQ(Sentence, text->Text);
  EXPECT_EQ(TypeName, reopened.Canvas->LabelTypeName);

  const QString dump = Run({"--dump", Dir.Path("world.twl")});
  EXPECT_FALSE(QJsonDocument::fromJson(dump.toUtf8()).isNull());
  EXPECT_TRUE(dump.contains(Sentence)) << dump.toStdString();
  EXPECT_TRUE(Run({"--dump", Dir.Path("TAGWRITE.LDF")}).contains(TypeName));

  const QString printed = PrintedText(Dir.Path("world.twl"), {"--labels", "1"});
  EXPECT_TRUE(printed.simplified().contains(Sentence)) << printed.toStdString();
  ExpectFontsEmbedded();
  EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
}

TEST_F(AnyScript, Windows1252TextIsSavedByteForByteAsBefore) {
  UseLabelTypes(AddressLabel());
  Window->LabelType = LabelTypeAt(0);
  Canvas().Reposition();
  const QString latin = QString::fromUtf8("Café Müller — 5 €");
  Driver.Dialog("TEXT").Retype(101, latin).Ok();
  Window->Command(cmAddText);
  ASSERT_TRUE(Window->SaveToFile(Dir.Path("latin.twl")));
  QFile file(Dir.Path("latin.twl"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The text as a length word and its Windows-1252 bytes, and no UTF-8 mark anywhere.
  const QByteArray cp1252("Caf\xE9 M\xFCller \x97 5 \x80");
  EXPECT_TRUE(bytes.contains(QByteArray(1, char(cp1252.size())) + '\0' + cp1252));
  EXPECT_FALSE(bytes.contains("\xEF\xBB\xBF"));
}

TEST_F(AnyScript, NamesInTenScriptsMergeFromUtf8IntoThePdf) {
  const QStringList names = {
      QString::fromUtf8("Zoë Ångström"),   QString::fromUtf8("Αλέξανδρος Παπαδόπουλος"),
      QString::fromUtf8("Дмитрий Иванов"), QString::fromUtf8("דוד כהן"),
      QString::fromUtf8("محمد عبد الله"),  QString::fromUtf8("अमित शर्मा"),
      QString::fromUtf8("王小明"),         QString::fromUtf8("山田太郎"),
      QString::fromUtf8("김민준"),         QString::fromUtf8("Łucja Wołoszyńska"),
  };
  QFile csv(Dir.Path("names.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write((names.join("\n") + "\n").toUtf8());
  csv.close();

  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = TypeName;
  canvas.Import.FileName = Dir.Path("names.csv");
  canvas.Import.Ascii = true;
  auto* field = new TImportObject(&canvas);
  field->IsNew = false;
  field->FieldNumber = 1;
  field->Text = "Import Field 1";
  field->Attr.X = 5;
  field->Attr.Y = 10;
  field->Attr.W = 230;
  field->Attr.H = 40;
  ASSERT_EQ(stOk, WriteLabelFile(Dir.Path("merge.twl"), canvas));

  // pdftotext marks right-to-left runs with embedding characters and gives Arabic in its
  // presentation forms: compatibility normalisation takes both back to the letters typed.
  QString printed = PrintedText(Dir.Path("merge.twl"), {"--until-data-ends"}).normalized(QString::NormalizationForm_KC);
  printed.remove(QChar(0x202B)).remove(QChar(0x202C));
  for (const QString& name : names) {
    // A Devanagari vowel sign before its consonant and the reph are glyphs of their own, which the
    // PDF maps to no character or to one out of order: the other letters must all be there.
    const bool devanagari = name.front().unicode() >= 0x0900 && name.front().unicode() < 0x0980;
    if (!devanagari) {
      EXPECT_TRUE(printed.contains(name)) << name.toStdString() << "\n" << printed.toStdString();
      continue;
    }
    for (const QChar c : name) {
      const bool letter = c.unicode() >= 0x0905 && c.unicode() <= 0x0939 && c.unicode() != 0x0930;  // ra: the reph
      EXPECT_TRUE(!letter || printed.contains(c)) << name.toStdString();
    }
  }
  ExpectFontsEmbedded();
}
