// One label file on every kind of desktop scaling: opened, shown at 100 %, saved and printed by
// the designer in a child process of its own (the screen's resolution is fixed when a program
// starts), and printed by the command line. Label pixels are 96 to the inch whatever the screen
// reports, so every run saves the same label and prints the same pages.
#include "app/LabApp.h"
#include "document/LabFile.h"
#include "document/PasteView.h"
#include "objects/BarcodeObject.h"
#include "objects/Commands.h"
#include "objects/EllipseObject.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SerialNumber.h"
#include "objects/SerialObject.h"
#include "objects/TextObject.h"
#include "platform/windows/ModalDriver.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

const char* const OutVariable = "TW_GEOMETRY_OUT";

template <class T>
T* Placed(TPasteWindow& canvas, T* obj, int x, int y, int w, int h) {
  obj->Attr.X = int16_t(x);
  obj->Attr.Y = int16_t(y);
  obj->Attr.W = int16_t(w);
  obj->Attr.H = int16_t(h);
  return obj;
}

// A label with text in three lines and on its side, shapes, a serial number and a barcode.
void WriteSourceLabel(const QString& name) {
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = "Sheet 24";
  auto* text = Placed(canvas, new TTextObject(&canvas), 8, 6, 150, 60);
  text->Text = "Ada Lovelace\r\n12 Orchard Lane\r\nLondon";
  auto* side = Placed(canvas, new TTextObject(&canvas), 200, 4, 30, 110);
  side->Text = "Fragile";
  side->Orientation = 900;
  Placed(canvas, new TRectangleObject(&canvas), 160, 8, 30, 20);
  Placed(canvas, new TEllipseObject(&canvas), 160, 34, 30, 20);
  Placed(canvas, new TRoundRectObject(&canvas), 4, 100, 60, 22);
  auto* serial = Placed(canvas, new TSerialObject(&canvas), 70, 100, 120, 24);
  WriteSerialNumber(serial->SerialFormat, 41);
  serial->Text = SerialNumberText(serial->SerialFormat);
  auto* code = Placed(canvas, new TBarcodeObject(&canvas), 8, 68, 140, 30);
  code->IsNew = false;
  code->Code.Data = code->Code.Identifier = "TAG-2024";
  ASSERT_EQ(WriteLabelFile(name, canvas), stOk);
}

// The child: the designer on this process's screen.
class ScreenGeometryChild : public TPdfPrintFixture {};

TEST_F(ScreenGeometryChild, OpensShowsSavesAndPrints) {
  const QString out = qEnvironmentVariable(OutVariable);
  if (out.isEmpty()) GTEST_SKIP() << "run by ScreenGeometry.EveryDesktopSavesAndPrintsTheSame";
  InitProgram();  // as the program starts, on this screen
  Window->show();
  ASSERT_TRUE(Window->LoadFromFile(out + "/source.twl"));
  Window->SetZoom(100);
  QFile facts(out + "/screen.txt");
  ASSERT_TRUE(facts.open(QIODevice::WriteOnly));
  // At 100 % the label has its real size on this screen: its width in logical inches.
  const TPasteView* view = Canvas().View;
  ASSERT_NE(view, nullptr);
  QTextStream(&facts) << Window->logicalDpiX() << ' ' << view->width() << '\n';
  ASSERT_TRUE(Window->SaveToFile(out + "/saved.twl"));
  Printer.Printer().setOutputFileName(out + "/designer.pdf");
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Ok();
  Window->Command(cmPrint);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join('\n').toStdString();
}

// A label file with the canvas at the top left of its window: what a save holds but the place.
QByteArray Placeless(const QString& name) {
  int16_t status = stOk;
  std::unique_ptr<TPasteWindow> canvas = ReadLabelFile(name, status);
  if (!canvas) return QByteArray();
  canvas->Attr.X = canvas->Attr.Y = 0;
  TTempFolder dir;
  if (WriteLabelFile(dir.Path("placeless.twl"), *canvas) != stOk) return QByteArray();
  return dir.ReadAll("placeless.twl");
}

// The first page at 254 dpi: one pixel a tenth of a millimetre.
QImage Rendered(const QString& pdf) {
  ToolOutput("pdftoppm", {"-r", "254", "-gray", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, pdf});
  return QImage(pdf + ".png").convertToFormat(QImage::Format_Grayscale8);
}

bool Dark(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
}

// Dark pixels of a that have none in b within one pixel.
int Unmatched(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (!Dark(a, x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = Dark(b, x + dx, y + dy);
      if (!near) ++count;
    }
  return count;
}

TEST(ScreenGeometry, EveryDesktopSavesAndPrintsTheSame) {
  if (!qEnvironmentVariable(OutVariable).isEmpty()) GTEST_SKIP();
  TTempFolder dir;
  RegisterStreamTypes();
  RegisterPlatformStreamTypes();
  const QStringList desktops[] = {
      {},
      {"QT_FONT_DPI=144"},
      {"QT_SCALE_FACTOR_ROUNDING_POLICY=Round", "QT_FONT_DPI=144"},
      {"QT_ENABLE_HIGHDPI_SCALING=0", "QT_FONT_DPI=144"},
  };
  QByteArray firstSaved;
  QImage firstPage;
  int run = 0;
  for (const QStringList& desktop : desktops) {
    SCOPED_TRACE(desktop.join(' ').toStdString());
    const QString out = dir.Path(QString::number(run++));
    ASSERT_TRUE(QDir().mkpath(out));
    WriteSourceLabel(out + "/source.twl");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(OutVariable, out);
    for (const QString& variable : desktop) env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    if (env.contains("QT_FONT_DPI")) env.insert("TW_TEST_FONT_DPI", env.value("QT_FONT_DPI"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScreenGeometryChild.*"});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    QFile facts(out + "/screen.txt");
    ASSERT_TRUE(facts.open(QIODevice::ReadOnly));
    const QStringList numbers = QString::fromLatin1(facts.readAll()).split(' ');
    ASSERT_EQ(numbers.size(), 2);
    // 63.5 mm at the screen's logical inch, its one-pixel border aside.
    EXPECT_NEAR(numbers[1].toDouble(), 63.5 / 25.4 * numbers[0].toDouble(), 2);
    EXPECT_EQ(numbers[0].toInt(), desktop.isEmpty()              ? 96
                                  : desktop.size() == 1          ? 96
                                  : desktop[0].contains("Round") ? 72
                                                                 : 144);

    const QByteArray saved = Placeless(out + "/saved.twl");
    ASSERT_FALSE(saved.isEmpty());
    const QImage page = Rendered(out + "/designer.pdf");
    ASSERT_FALSE(page.isNull());
    if (firstSaved.isEmpty()) {
      firstSaved = saved;
      firstPage = page;
      continue;
    }
    EXPECT_EQ(saved, firstSaved);
    ASSERT_EQ(page.size(), firstPage.size());
    EXPECT_EQ(Unmatched(page, firstPage), 0);
    EXPECT_EQ(Unmatched(firstPage, page), 0);
  }

  // The command line prints the same page.
  {
    TCollection types(10, 5);
    types.Insert(Sheet24());
    TBufStream s(dir.Path("TAGWRITE.LDF"), stCreate, 512);
    s.Put(&types);
  }
  WriteSourceLabel(dir.Path("source.twl"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.insert("TAGWRITE_HOME", dir.Path(""));
  QProcess batch;
  batch.setProcessEnvironment(env);
  batch.start(TW_BINARY_DIR "/tagwright", {"--print", dir.Path("source.twl"), "--output", dir.Path("batch.pdf")});
  ASSERT_TRUE(batch.waitForFinished(60000));
  ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
  const QImage page = Rendered(dir.Path("batch.pdf"));
  ASSERT_EQ(page.size(), firstPage.size());
  EXPECT_EQ(Unmatched(page, firstPage), 0);
  EXPECT_EQ(Unmatched(firstPage, page), 0);
}

}  // namespace
