// One bounded reader on one file, for bench/hostile-inputs, which runs this under
// /usr/bin/time for each reader's input at its bound and far past it:
//   bench_ReaderProbe picture FILE [COPIES]  loaded COPIES times (held at once), printed at 300 dpi
//   bench_ReaderProbe template FILE          read as a label template file
//   bench_ReaderProbe settings FILE          a hundred look-ups in a settings file
//   bench_ReaderProbe values FILE            read as the --values file
//   bench_ReaderProbe links FILE COUNT       COUNT linked objects following one file
//   bench_ReaderProbe mergelabel DEF OUT     writes a 65-up merge label (three import fields)
// Prints what the reader made of it; the exit status is 0 whatever it made.
#include "app/BatchInput.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/ImportObject.h"
#include "platform/desktop/DesktopServer.h"
#include "platform/desktop/Profile.h"
#include "platform/draw/DC.h"
#include "platform/draw/Picture.h"
#include "stock/LabelTypes.h"
#include "stock/StockReader.h"
#include "stream/BufStream.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <vector>

namespace {

void Say(const QString& text) { std::printf("%s\n", qPrintable(text)); }

void Pictures(const QString& file, int copies) {
  std::vector<TPicture> held;
  for (int i = 0; i < copies; ++i) held.push_back(TPicture::Load(file));
  Say(QString("picture: %1, error %2").arg(held[0].IsNull() ? "refused" : "read").arg(int(held[0].Error())));
  if (held[0].IsNull()) return;
  QImage page(2480, 3508, QImage::Format_RGB32);  // A4 at 300 dpi
  page.setDotsPerMeterX(11811);
  page.setDotsPerMeterY(11811);
  page.fill(Qt::white);
  TDC dc(&page);
  dc.SetMapMode(MM_LOMETRIC);
  for (const TPicture& picture : held) picture.Print(dc, TRect{100, 100, 1100, 800});
}

void Links(const QString& file, int count) {
  std::vector<TOleData> data(size_t(count), TOleData::MakeLinked("application/octet-stream", file, {}));
  std::vector<std::unique_ptr<TDesktopServer>> servers;
  int followed = 0;
  for (TOleData& d : data) {
    servers.push_back(std::make_unique<TDesktopServer>(d, [] {}));
    servers.back()->TrustLink();
    QString why;
    followed += servers.back()->FollowLink(&why) ? 1 : 0;
  }
  Say(QString("links: %1 of %2 followed").arg(followed).arg(count));
}

int MergeLabel(const QString& definitions, const QString& out) {
  RegisterStreamTypes();
  RegisterPlatformStreamTypes();
  LoadLabelTypes(definitions);
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = "A4 Mini 5 x 13, 38.1 x 21.2 mm";
  for (int16_t field = 1; field <= 3; ++field) {
    auto* obj = new TImportObject(&canvas);
    obj->IsNew = false;
    obj->FieldNumber = field;
    obj->Text = QStringLiteral("Import Field %1").arg(field);
    obj->Attr.X = 2;
    obj->Attr.Y = int16_t(2 + 20 * (field - 1));
    obj->Attr.W = 130;
    obj->Attr.H = 18;
  }
  TBufStream s(out, stCreate, 512);
  s.Put(&canvas);
  s.Close();
  return s.Status == stOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const QString kind = args.value(0), file = args.value(1);
  const int count = args.value(2, "1").toInt();
  if (kind == "picture") Pictures(file, std::max(1, count));
  if (kind == "template") {
    const TStockFile read = TStockReader::Read(file);
    Say(QString("template: %1 entries; %2").arg(read.Entries.size()).arg(read.Problem));
  }
  if (kind == "settings") {
    QString value;
    for (int i = 0; i < 100; ++i) value = GetPrivateProfileString("Defaults", "NewLabel", "(none)", file);
    Say("settings: " + value.left(40));
  }
  if (kind == "values") {
    TBatchInput input;
    QString error;
    const bool loaded = input.Load({}, file, error);
    Say(QString("values: %1 rows %2").arg(loaded ? input.Rows() : -1).arg(error));
  }
  if (kind == "links") Links(file, count);
  if (kind == "mergelabel") return MergeLabel(file, args.value(2));
  return 0;
}
