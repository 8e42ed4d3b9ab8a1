#pragma once
// A label on the 3 x 8 A4 stock "Sheet 24" (63.5 x 33.9 mm labels, margins 12.9 and 7.2, gaps
// 2.5 and 0), with the means to run print jobs on it and read back what each sheet received:
// which positions a counting field printed, with which number, and where guide marks were drawn.
// TPrintFixtureOn<TCanvasLabel> runs on a label without a window (print/PrintCanvas.h); the label
// window's tests run the same on their window's canvas.

#include "objects/CommonInputObject.h"
#include "objects/ImportObject.h"
#include "objects/UniqueInputObject.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/MulDiv.h"
#include "print/LabPrinter.h"
#include "print/PrintRenderer.h"
#include "print/SheetLayout.h"
#include "stock/LabelType.h"
#include "stock/LabelTypes.h"
#include "stream/Collection.h"

#include "print/CountingField.h"
#include "print/PrintCanvas.h"
#include "print/RecordingTarget.h"
#include "support/TempFolder.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<TLabelType> Sheet24() {
  return std::make_unique<TLabelType>("Sheet 24", 3, 8, 63.5, 33.9, 12.9, 7.2, 2.5, 0, QString(), true);
}

// The request for a mode ("labels", "pages", "data"), a count and the rest.
inline TPrintRequest Job(const char* mode, int count, int skip = 0, int copies = 1, int pageCopies = 1,
                         bool guides = false) {
  using TCounting = TPrintRequest::TCounting;
  const QByteArray m(mode);
  return TPrintRequest{m == "labels"  ? TCounting::Labels
                       : m == "pages" ? TCounting::Pages
                                      : TCounting::UntilDataEnds,
                       count,
                       skip,
                       copies,
                       pageCopies,
                       guides};
}

// "5:1 6:2": positions and the numbers printed there, from first to last position, the numbers
// counting from number on, each repeated copies times.
inline QString Sequence(int first, int last, int number, int copies = 1) {
  QStringList parts;
  for (int i = first; i <= last; ++i) parts << QStringLiteral("%1:%2").arg(i).arg(number + (i - first) / copies);
  return parts.join(' ');
}

// TLabel gives Canvas(), Type() and JobOwner(), and sets the label up in its SetUp.
template <class TLabel>
class TPrintFixtureOn : public TLabel {
protected:
  using TLabel::Canvas;
  using TLabel::Type;
  // An object placed on the label with its area at (x, y) pixels of the canvas (the label is 240
  // x 128 pixels), of the size given or its own.
  template <class T>
  T* Place(T* obj, int x = 10, int y = 10, QSize size = QSize()) {
    Canvas().AddObject(obj);
    Canvas().DeselectAll();
    if (size.isEmpty()) size = QSize(obj->Attr.W, obj->Attr.H);
    obj->MoveWindow(int16_t(x), int16_t(y), int16_t(size.width()), int16_t(size.height()));
    return obj;
  }
  TCountingField* Counter(int number = 1) { return Place(new TCountingField(&Canvas(), number)); }
  // An input field of kind T as a label file holds it: named, asking nothing when placed.
  template <class T>
  T* InputField(const QString& name, int x = 10, int y = 10) {
    auto* field = new T(&Canvas());
    field->IsNew = false;
    field->Text = name;
    return Place(field, x, y);
  }
  // An import field of that number, as its dialog left it.
  TImportObject* ImportField(int16_t number, int x = 10, int y = 90) {
    auto* field = new TImportObject(&Canvas());
    field->IsNew = false;
    field->FieldNumber = number;
    field->Text = QStringLiteral("Import Field %1").arg(number);
    return Place(field, x, y, QSize(120, 30));
  }

  TPrintJob MakeJob() {
    return TPrintJob{Canvas(), Type(), TImportSettings{}, QString(), [this] { ++MarkedModified; }, this->JobOwner()};
  }
  TPrintOutcome Run(const TPrintRequest& options, TPrintTarget& target, const TPrintServices& services = {},
                    bool hasImport = false) {
    const TPrintJob job = MakeJob();
    TPrintRenderer renderer(job, options, hasImport, services);
    const TPrintOutcome outcome = renderer.Run(target);
    LastError = renderer.ErrorText();
    return outcome;
  }

  // The position whose label corner a drawing at (left, top) on the sheet belongs to, given the
  // object's place in the label; -1 for none.
  int PositionAt(const TLabObjWindow& obj, int left, int top, QPoint offset = QPoint()) const {
    const QRect area = obj.Area();
    const int dx = MulDiv(area.x() + 1, 254, ScreenPixelsX);
    const int dy = MulDiv(area.y() + 1, 254, ScreenPixelsY);
    const TSheetLayout layout(Type());
    for (int i = 0; i < layout.Positions(); ++i) {
      const TLabelOrigin origin = layout.Origin(i, offset.x(), offset.y());
      if (origin.Left + dx == left && origin.Top + dy == top) return i;
    }
    return -1;
  }
  // What a sheet shows of the counting field: "position:number ..." (the eight digits as a number).
  QString Counted(const std::vector<TDCCall>& sheet, const TLabObjWindow& field) const {
    static const QRegularExpression number("^(\\d{8})$");
    return Shown(sheet, field, number);
  }
  // "position:number ..." for the texts a field drew that match pattern, the number being the
  // pattern's first capture.
  QString Shown(const std::vector<TDCCall>& sheet, const TLabObjWindow& field,
                const QRegularExpression& pattern) const {
    QStringList parts;
    for (const TDCCall& call : sheet) {
      const QRegularExpressionMatch match = pattern.match(call.Text);
      if (call.Op == "DrawText" && match.hasMatch())
        parts << QStringLiteral("%1:%2")
                     .arg(PositionAt(field, call.Args[0], -call.Args[1]))
                     .arg(match.captured(1).toInt());
    }
    return parts.join(' ');
  }
  // The positions whose guide marks a sheet shows: label outlines in the black pen and white brush.
  QString Marks(const std::vector<TDCCall>& sheet) const {
    const TSheetLayout layout(Type());
    QStringList marks;
    for (const TDCCall& call : sheet) {
      if (call.Op != "Rectangle" || call.Pen != StockPen(BLACK_PEN) || call.Brush != StockBrush(WHITE_BRUSH)) continue;
      for (int i = 0; i < layout.Positions(); ++i) {
        const TLabelOrigin o = layout.Origin(i);
        if (call.Args == std::vector<int>{o.Left, -o.Top, o.Left + layout.LabelWidth, -o.Top - layout.LabelHeight})
          marks << QString::number(i);
      }
    }
    return marks.join(' ');
  }

  int MarkedModified = 0;
  QString LastError;
};

// The label without a window: the canvas of a document that no label window shows.
class TCanvasLabel : public ::testing::Test {
protected:
  void SetUp() override {
    auto types = std::make_unique<TCollection>(10, 5);
    types->Insert(Sheet24());
    SetLabelTypes(std::move(types));
    // 63.5 x 33.9 mm at 96 pixels per inch, as the canvas sizes itself for the type.
    Label = std::make_unique<TPrintCanvas>(QSize(240, 128));
  }
  void TearDown() override {
    Label.reset();
    SetLabelTypes(std::make_unique<TCollection>(10, 5));
  }

  TPrintCanvas& Canvas() { return *Label; }
  const TLabelType& Type() const { return *LabelTypeAt(0); }
  QWidget* JobOwner() { return &Owner; }
  // The label goes, as a closed document's does.
  void CloseLabel() { Label.reset(); }

  std::unique_ptr<TPrintCanvas> Label;
  QWidget Owner;  // the window the job keeps disabled while it runs
};

// The same, with the program's printer object installed and printing to a PDF file on A4.
template <class TLabel>
class TPdfPrintFixtureOn : public TPrintFixtureOn<TLabel> {
protected:
  void SetUp() override {
    TPrintFixtureOn<TLabel>::SetUp();
    Pdf = Dir.Path("labels.pdf");
    Printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer.Printer().setOutputFileName(Pdf);
    Printer.Printer().setPageSize(QPageSize(QPageSize::A4));
    SetLabelPrinter(&Printer);
  }
  void TearDown() override {
    SetLabelPrinter(nullptr);
    TPrintFixtureOn<TLabel>::TearDown();
  }

  TTempFolder Dir;
  TLabPrinter Printer;
  QString Pdf;
};
