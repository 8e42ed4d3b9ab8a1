#pragma once
// The pages of a print job kept for the print preview instead of printed: each page recorded as
// drawn, measured as the chosen printer's page (its paper, resolution and printable area), so
// that the preview shows what Print would put on paper. Nothing goes to a device or a file.

#include "print/PrintTarget.h"

#include <QImage>
#include <QPageLayout>
#include <QPicture>
#include <QPoint>
#include <memory>
#include <vector>

class QBuffer;
class QPainter;
class QPdfWriter;
class QPrinter;

class TPreviewTarget : public TPrintTarget {
public:
  explicit TPreviewTarget(QPrinter& printer);
  ~TPreviewTarget() override;

  QString DeviceName() const override;
  QString PortName() const override;
  // Each sheet is kept once, with the number of times Print would put it out.
  bool SetCopyCount(int copies) override;
  // A roll's page per label: the pages that follow are shown on paper of that size.
  bool SetPageLayout(const QPageLayout& layout) override;
  bool BeginDocument(const QString& title) override;
  TDC& BeginPage(int repeat) override;
  bool EndPage() override;
  bool EndDocument() override { return true; }
  void AbortDocument() override;
  QString ErrorText() const override { return QString(); }

  int PageCount() const { return int(Pages.size()); }
  int CopiesOfEachPage() const { return Copies; }
  // The sheet's size in millimetres: the printer's, or page index's own.
  QSizeF PaperMm() const;
  QSizeF PaperMm(int index) const;
  // Page index (from 0) as the sheet looks at that many pixels per millimetre, white paper.
  QImage Render(int index, double pixelsPerMm) const;

private:
  void EndRecording();

  QPrinter& Printer;
  QString Name;
  QPageLayout Layout;
  int Dpi = 0;
  QPoint Offset;  // the printable area's corner on the sheet, device pixels
  std::unique_ptr<QBuffer> Nowhere;
  std::unique_ptr<QPdfWriter> Measure;  // the page's metrics; never painted on
  std::vector<std::unique_ptr<QPicture>> Pages;
  std::vector<QSizeF> PageMm;  // each page's paper
  QSizeF NextPageMm;           // empty: the printer's
  std::unique_ptr<QPainter> Painter;
  std::unique_ptr<TDC> DC;
  int Copies = 1;
};
