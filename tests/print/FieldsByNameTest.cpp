// Fields by the heading's name in a real print run over a data file whose first record is its
// heading: composed text and an import field named by heading, on the recording device and in a
// PDF read back with pdftotext. An empty field leaves no blank line on the label.
#include "objects/ComposedTextObject.h"
#include "print/DataFile.h"
#include "print/PrinterTarget.h"

#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include "print/CanvasPrintFixture.h"
#include "support/PdfText.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

class FieldsByName : public TPrintFixture {
protected:
  void SetUp() override {
    TPrintFixture::SetUp();
    Dir.WriteAll("people.csv", QString("Name,Company,Street,No\n"
                                       "Ann,Acme Ltd,High St,12\n"
                                       "Zoë,,Mill Lane,3\n")
                                   .toUtf8());
    Canvas().Import.FileName = Dir.Path("people.csv");
    Canvas().Import.IgnoreFirstRecord = 1;
    Letter = new TComposedTextObject(&Canvas());
    Letter->IsNew = false;
    Letter->Text = "Dear ${Name},\r\n${Company}\r\n${Street} ${No}";
    Place(Letter, 10, 10, QSize(220, 80));
    // Field 1 by number, the street by name: the name wins.
    Street = ImportField(1, 10, 95);
    Street->FieldName = "street";
    Data = OpenDataFile(Canvas().Import, QString());
    ASSERT_TRUE(Data);
    Services.Data = Data.get();
  }

  TTempFolder Dir;
  TComposedTextObject* Letter = nullptr;
  TImportObject* Street = nullptr;
  std::unique_ptr<TDataFile> Data;
  TPrintServices Services;
};

// The lines drawn on a sheet, in the order drawn: a text of several lines goes out line by line.
QStringList Lines(const std::vector<TDCCall>& sheet) {
  QStringList lines;
  for (const TDCCall& call : sheet)
    if (call.Op == "TextOut" || (call.Op == "DrawText" && !(call.Format & DT_CALCRECT)))
      lines << call.Text.split("\r\n");
  return lines;
}

TEST_F(FieldsByName, OnTheRecordingDevice) {
  EXPECT_EQ(Data->Headings(), (QStringList{"Name", "Company", "Street", "No"}));
  TRecordingTarget target;
  ASSERT_EQ(Run(Job("data", 1), target, Services, true), TPrintOutcome::Printed) << LastError;
  ASSERT_EQ(target.Sheets.size(), 1u);
  EXPECT_EQ(Lines(target.Sheets[0]),
            (QStringList{"Dear Ann,", "Acme Ltd", "High St 12", "High St", "Dear Zoë,", "Mill Lane 3", "Mill Lane"}));
}

TEST_F(FieldsByName, InAPdf) {
  TLabPrinter printer;
  const QString pdf = Dir.Path("labels.pdf");
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(pdf);
  printer.Printer().setPageSize(QPageSize(QPageSize::A4));
  TPrinterTarget target(printer.Printer());
  ASSERT_EQ(Run(Job("data", 1), target, Services, true), TPrintOutcome::Printed) << LastError;
  QStringList lines = PdfPageText(pdf, 1).split('\n', Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.trimmed();
  lines.removeAll(QString());
  // The two labels side by side: pdftotext reads across the row.
  const QString text = lines.join('|');
  EXPECT_TRUE(text.contains("Dear Ann,")) << text.toStdString();
  EXPECT_TRUE(text.contains("Dear Zoë,")) << text.toStdString();
  EXPECT_TRUE(text.contains("Acme Ltd")) << text.toStdString();
  EXPECT_TRUE(text.contains("High St 12")) << text.toStdString();
  EXPECT_TRUE(text.contains("Mill Lane 3")) << text.toStdString();
  EXPECT_FALSE(text.contains("${")) << text.toStdString();
  EXPECT_FALSE(text.contains("Import Field")) << text.toStdString();
}

}  // namespace
