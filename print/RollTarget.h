#pragma once
// A roll stock's pages on any target: each page is drawn as designed, then put on a page of the
// plan's size, turned where the printer feeds the labels sideways, and for tape that follows
// its content, cut a margin after what the label printed. The target's document starts with
// the first page, once that page's size is known.

#include "print/PagePlan.h"
#include "print/PrintTarget.h"

#include <QImage>
#include <QPageLayout>
#include <memory>

class QBuffer;
class QPainter;
class QPdfWriter;
class QPicture;

class TRollTarget : public TPrintTarget {
public:
  // dpi: the resolution pages are drawn at before they go to the target.
  TRollTarget(TPrintTarget& target, const TPagePlan& plan, int dpi);
  ~TRollTarget() override;

  QString DeviceName() const override { return Target.DeviceName(); }
  QString PortName() const override { return Target.PortName(); }
  bool SetCopyCount(int copies) override { return Target.SetCopyCount(copies); }
  bool BeginDocument(const QString& title) override;
  TDC& BeginPage(int repeat) override;
  bool EndPage() override;
  bool EndDocument() override;
  void AbortDocument() override;
  QString ErrorText() const override { return Target.ErrorText(); }
  // Ends the page begun without putting it out.
  void DropPage();

  // How far the page's drawing reaches along the tape, in millimetres (0: nothing printed).
  double ContentLength() const;

private:
  QSizeF FedPageMm() const;
  void Play(TDC& dc) const;

  TPrintTarget& Target;
  TPagePlan Plan;
  int Dpi;
  QString Title;
  bool Started = false;
  int Repeat = 1;
  std::unique_ptr<QBuffer> Nowhere;
  std::unique_ptr<QPdfWriter> Measure;  // the designed page's metrics; never painted on
  std::unique_ptr<QPicture> Page;
  std::unique_ptr<QPainter> Painter;
  std::unique_ptr<TDC> DC;
};
