// --set and --values: the input's first line holds the --set values (NAME=VALUE, separated by
// tabs), the rest is the values file. They are checked against a label with one common and one
// unique input field, and the labels take their rows as a print would.
#include "FuzzProgram.h"

#include "app/BatchInput.h"
#include "app/BatchProgress.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/CommonInputObject.h"
#include "objects/UniqueInputObject.h"
#include "platform/windows/MessageBox.h"

#include <cstddef>
#include <cstdint>

namespace {

std::vector<std::pair<QString, QString>> CommonValues(const QString& line) {
  std::vector<std::pair<QString, QString>> values;
  for (const QString& item : line.split('\t', Qt::SkipEmptyParts))
    values.emplace_back(item.section('=', 0, 0), item.section('=', 1));
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input = InputBytes(data, size);
  const qsizetype end = input.indexOf('\n');
  const QString first = QString::fromUtf8(end < 0 ? input : input.left(end));
  const QByteArray rest = end < 0 ? QByteArray() : input.mid(end + 1);
  const QString values =
      WriteFuzzFile("values.csv", reinterpret_cast<const uint8_t*>(rest.constData()), size_t(rest.size()));
  TBatchInput batch;
  QString error;
  if (!batch.Load(CommonValues(first), values, error)) {
    FuzzCheck(!error.isEmpty(), "a values file that cannot be read says why");
    return 0;
  }
  FuzzCheck(batch.Rows() <= TBatchInput::MaxRows, "no more rows are read than a print uses");
  auto window = NewLabelWindow();
  auto* common = new TCommonInputObject(window->Canvas.get());
  common->IsNew = false;
  common->Text = "Batch";
  auto* unique = new TUniqueInputObject(window->Canvas.get());
  unique->IsNew = false;
  unique->Text = "Weight";
  if (!batch.Check(*window->Canvas).isEmpty()) return 0;
  TBatchProgress progress(0, false);
  TInputDialogs dialogs = batch.Dialogs(progress);
  QStringList names{"Batch"};
  FuzzCheck(dialogs.Common(nullptr, names) == IDOK, "common values are given");
  for (int label = 1; label <= std::min(batch.Rows() + 1, 20); ++label) {
    QStringList buffer{"Weight"};
    const int answer = dialogs.Unique(nullptr, buffer, label, 1);
    FuzzCheck((answer == IDOK) == (label <= batch.Rows()), "each row answers one label, then the rows run out");
  }
  DeliverPosted();
  return 0;
}
