#pragma once
// Barcodes printed into a real PDF as the print job prints labels, one label under the other on
// an A4 page, then rendered at 600 dpi and read by zbar's decoder.
//
// For each label, as the job does: a new label position for the error tally, the next import
// record, AdvanceFields on every label but the first, the unique input round, then every object
// placed at its label cell and printed in MM_LOMETRIC.

#include "import/Import.h"
#include "objects/BarcodeObject.h"
#include "objects/FakeHost.h"
#include "objects/LabelErrors.h"
#include "objects/PrintFlags.h"
#include "platform/DC.h"
#include "support/TempFolder.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

class TBarcodeSheet {
public:
  static constexpr int LabelPitch = 500;  // tenths of a millimetre from one label to the next
  static constexpr int LabelLeft = 100;
  static constexpr int LabelTop = 100;

  TBarcodeSheet(const TTempFolder& folder, bool importOpen = false)
      : Folder(folder), File(folder.Path("labels.pdf")), Import(importOpen) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(File);
    Printer.setPageSize(QPageSize(QPageSize::A4));
    Printer.setFullPage(true);
    Dc = std::make_unique<TDC>(&Printer);
    BeginLabelErrors();
  }

  static bool DecoderInstalled() {
    return !QStandardPaths::findExecutable("zbarimg").isEmpty() && !QStandardPaths::findExecutable("pdftoppm").isEmpty();
  }

  // One label of the host's objects; uniqueValues answers its unique input round.
  void Label(TFakeHost& host, QStringList uniqueValues = {}) {
    NextLabelPosition();
    AdvanceFields = Labels > 0;
    if (Import) NextRecord();
    QStringList names;
    for (TLabObjWindow* obj : Objects(host)) obj->AddUniqueName(names);
    for (TLabObjWindow* obj : Objects(host)) obj->TakeUniqueValue(uniqueValues);
    Dc->SetMapMode(MM_LOMETRIC);
    for (TLabObjWindow* obj : Objects(host)) {
      const int saved = Dc->SaveDC();
      obj->PreparePrint(LabelTop + Labels * LabelPitch, LabelLeft);
      obj->Print(*Dc);
      Dc->RestoreDC(saved);
    }
    AdvanceFields = false;
    ++Labels;
  }

  // Ends the document; what zbar reads in label n (from 0), one symbol a line.
  QString Decoded(int n) {
    Dc.reset();
    const QString image = Render(n);
    QProcess zbar;
    zbar.start("zbarimg", {"--raw", "-q", image});
    zbar.waitForFinished(60000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
  }

  // Label n's cell at 600 dpi.
  QString Render(int n) {
    Dc.reset();
    const double pixelsPerTenth = 600 / 254.0;
    const int top = qRound((LabelTop + n * LabelPitch - 20) * pixelsPerTenth);
    const QString stem = Folder.Path(QString("label%1").arg(n));
    QProcess render;
    render.start("pdftoppm", {"-r", "600", "-gray", "-singlefile", "-png", "-x", "0", "-y", QString::number(top), "-W",
                              QString::number(qRound(1000 * pixelsPerTenth)), "-H",
                              QString::number(qRound((LabelPitch - 40) * pixelsPerTenth)), File, stem});
    render.waitForFinished(60000);
    return stem + ".png";
  }

  QString Text() {
    Dc.reset();
    QProcess text;
    text.start("pdftotext", {File, "-"});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
  }

private:
  static std::vector<TLabObjWindow*> Objects(TFakeHost& host) {
    std::vector<TLabObjWindow*> objects;
    for (int i = 0; i < host.ChildCount(); ++i)
      if (auto* obj = dynamic_cast<TLabObjWindow*>(host.ChildAt(i))) objects.push_back(obj);
    return objects;
  }

  const TTempFolder& Folder;
  QString File;
  bool Import = false;
  QPrinter Printer{QPrinter::HighResolution};
  std::unique_ptr<TDC> Dc;
  int Labels = 0;
};
