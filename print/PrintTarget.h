#pragma once
// Where a print job's pages go: a printer, a PDF file, or a recording in tests. The renderer
// starts the document, asks for a context per page and ends or abandons the document.

#include <QString>

class QPageLayout;
class TDC;

class TPrintTarget {
public:
  virtual ~TPrintTarget() = default;

  // Shown in the abort dialog: "on the %s Printer", "connected to %s".
  virtual QString DeviceName() const = 0;
  virtual QString PortName() const = 0;
  // Hands the copy count of each page to the device; true when it makes the copies itself,
  // false when each page must be put out that many times instead.
  virtual bool SetCopyCount(int copies) = 0;
  // The paper of the pages that follow (a roll stock's page per label); false where the device
  // keeps its own.
  virtual bool SetPageLayout(const QPageLayout& layout) { return false; }
  // False when the device cannot be opened; ErrorText says why.
  virtual bool BeginDocument(const QString& title) = 0;
  // The context of the next page. With repeat above 1 the page is kept as drawn and put out
  // that many times when it ends, so that every copy is the same.
  virtual TDC& BeginPage(int repeat) = 0;
  // False when the device failed.
  virtual bool EndPage() = 0;
  // False when the device failed; the output is then incomplete or absent.
  virtual bool EndDocument() = 0;
  // The user cancelled: what was put out so far is dropped where the device allows.
  virtual void AbortDocument() = 0;
  virtual QString ErrorText() const = 0;
};
