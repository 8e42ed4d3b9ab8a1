#pragma once
// The pages of a print job as picture files: PNG at a chosen resolution or SVG drawings, one
// file per page (a page per label on a roll, or when the export asks for labels one by one),
// numbered after the name given: labels.png gives labels-0001.png, labels-0002.png, ... The
// pages are written to temporary files that take their names only when the whole job is done,
// so a failed or cancelled job leaves no picture behind and every file as it was.

#include "print/PrintTarget.h"

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QStringList>
#include <memory>

class QBuffer;
class QSvgGenerator;

enum class TImageFormat { Png, Svg };

class TImageTarget : public TPrintTarget {
public:
  // pageMm: the page until the job sets another (a sheet's paper).
  TImageTarget(const QString& fileName, TImageFormat format, int dpi, QSizeF pageMm);
  ~TImageTarget() override;

  // The format a file name asks for; false when it is neither .png nor .svg.
  static bool FormatOf(const QString& fileName, TImageFormat& format);
  // The name of page n (from 1).
  static QString PageFileName(const QString& fileName, int page);

  QString DeviceName() const override { return Format == TImageFormat::Png ? "PNG" : "SVG"; }
  QString PortName() const override { return FileName; }
  bool SetCopyCount(int copies) override { return copies <= 1; }
  bool SetPageLayout(const QPageLayout& layout) override;
  bool BeginDocument(const QString& title) override;
  TDC& BeginPage(int repeat) override;
  bool EndPage() override;
  bool EndDocument() override;
  void AbortDocument() override;
  QString ErrorText() const override { return Error; }

  const QStringList& Files() const { return Written; }

private:
  QSize PagePixels(int dpi) const;
  QByteArray PageBytes();
  bool WriteFile(const QByteArray& bytes);

  QString FileName;
  TImageFormat Format;
  int Dpi;
  QSizeF PageMm;
  QString Title;
  int Repeat = 1;
  QImage Image;
  std::unique_ptr<QBuffer> Svg;
  std::unique_ptr<QSvgGenerator> Generator;
  std::unique_ptr<TDC> DC;
  QStringList Written;  // the pictures' names, once the job is done
  QStringList Pending;  // the temporary files of the pages so far, in order
  QString Error;
};
