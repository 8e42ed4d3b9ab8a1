/*
 * Keeps per-stock settings as a list of JSON records and works out which paper a label type prints
 * on. StockSettings() holds one shared TStockSettingsFile, and the functions that look up, save or
 * forget a stock go through it. FromJson turns a record into settings and ToJson turns them back,
 * with the whole object carried along. Set, Remove and Rename change only the records in memory;
 * Save puts them on disk.
 */
#include "stock/StockSettings.h"
#include <QCoreApplication>

#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/MessageBox.h"
#include "stock/LabelType.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <algorithm>

namespace {

const QString NameKey = QStringLiteral("name");
const QString PaperKey = QStringLiteral("paper");
const QString TypesKey = QStringLiteral("labelTypes");

}  // namespace

// Keys takes the whole record, so whatever is not parsed here still reaches ToJson. Paper stays
// empty when the text is missing or does not parse.
TStockSettings TStockSettings::FromJson(const QJsonObject& record) {
  TStockSettings settings;
  settings.Keys = record;
  TStockPaper paper;
  if (record.value(PaperKey).isString() && TStockPaper::Parse(record.value(PaperKey).toString(), paper))
    settings.Paper = paper;
  return settings;
}

// Starts from the record as read and lays the current values over it. The name argument and Paper
// win over what Keys holds, so an emptied Paper also removes the stored key.
QJsonObject TStockSettings::ToJson(const QString& name) const {
  QJsonObject record = Keys;
  record.insert(NameKey, name);
  if (Paper)
    record.insert(PaperKey, Paper->Text());
  else
    record.remove(PaperKey);
  return record;
}

TStockSettingsFile::TStockSettingsFile(QString path) : FilePath(std::move(path)) {}

bool TStockSettingsFile::Load(QString* problem) {
  Records.clear();
  QFile file(FilePath);
  if (!file.exists()) return true;
  // Each failure leaves no records behind, so a caller that ignores the result sees an empty list.
  auto fail = [&](const QString& why) {
    if (problem)
      *problem =
          QCoreApplication::translate("Message", "The label stock settings %1 cannot be read: %2.").arg(FilePath, why);
    Records.clear();
    return false;
  };
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  if (file.size() > MaxFileSize) return fail(QCoreApplication::translate("Message", "the file is too large"));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) return fail(error.errorString());
  if (!document.isObject() || !document.object().value(TypesKey).isArray())
    return fail(QCoreApplication::translate("Message", "it holds no list of label types"));
  // Entries that are not objects or have no string name are passed over, since a record can be
  // found only by its name.
  for (const QJsonValue& value : document.object().value(TypesKey).toArray())
    if (value.isObject() && value.toObject().value(NameKey).isString()) Records.push_back(value.toObject());
  return true;
}

bool TStockSettingsFile::Save(QString* problem) const {
  QJsonArray types;
  for (const QJsonObject& record : Records) types.append(record);
  const QJsonObject root{{QStringLiteral("format"), Format}, {TypesKey, types}};
  QSaveFile file(FilePath);
  // QSaveFile writes to a temporary file that replaces the old one in commit(), so a failure in
  // any of these steps keeps the old file.
  if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) >= 0 && file.commit()) return true;
  if (problem)
    *problem = QCoreApplication::translate("Message", "The label stock settings %1 cannot be written: %2.")
                   .arg(FilePath, file.errorString());
  return false;
}

// The comparison is exact, case included; with duplicate names the first record is the one found.
int TStockSettingsFile::IndexOf(const QString& name) const {
  for (int i = 0; i < int(Records.size()); ++i)
    if (Records[size_t(i)].value(NameKey).toString() == name) return i;
  return -1;
}

TStockSettings TStockSettingsFile::Find(const QString& name) const {
  const int i = IndexOf(name);
  return i < 0 ? TStockSettings{} : TStockSettings::FromJson(Records[size_t(i)]);
}

void TStockSettingsFile::Set(const QString& name, const TStockSettings& settings) {
  const int i = IndexOf(name);
  if (i < 0)
    Records.push_back(settings.ToJson(name));
  else
    Records[size_t(i)] = settings.ToJson(name);
}

void TStockSettingsFile::Remove(const QString& name) {
  const int i = IndexOf(name);
  if (i >= 0) Records.erase(Records.begin() + i);
}

void TStockSettingsFile::Rename(const QString& from, const QString& to) {
  // Without this return, Remove(to) would delete the very record being renamed.
  if (from == to) return;
  const int i = IndexOf(from);
  if (i < 0) return;
  Remove(to);
  // The index is looked up again because Remove may have shifted it: with "to" at 0 and "from" at
  // 2, "from" is at 1 by now.
  Records[size_t(IndexOf(from))].insert(NameKey, to);
}

QString StockSettingsFileName(const QString& defFileName) {
  return QFileInfo(defFileName).absolutePath() + QStringLiteral("/LABELTYPES.JSON");
}

// The returned object is static and its contents are replaced when a later call finds the path,
// time or size changed. A missing file counts as a null time and size -1, so its appearance or
// deletion also causes a reload.
TStockSettingsFile& StockSettings() {
  static TStockSettingsFile settings;
  static QDateTime readAt;
  static qint64 readSize = -1;
  const QString path = StockSettingsFileName(ProgramFiles().DefFileName);
  const QFileInfo info(path);
  const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
  const qint64 size = info.exists() ? info.size() : -1;
  if (path != settings.Path() || modified != readAt || size != readSize) {
    settings = TStockSettingsFile(path);
    settings.Load();
    readAt = modified;
    readSize = size;
  }
  return settings;
}

void SaveStockSettings(const QString& name, const TStockSettings& settings) {
  TStockSettingsFile& file = StockSettings();
  file.Set(name, settings);
  QString problem;
  if (!file.Save(&problem)) MessageBox(nullptr, problem, "Error", MB_ICONEXCLAMATION | MB_OK);
}

void SaveStockPaper(const QString& name, const std::optional<TStockPaper>& paper) {
  // Find gives a copy with all stored keys, so only the paper changes; an unknown name starts from
  // empty settings and gains a record.
  TStockSettings settings = StockSettings().Find(name);
  settings.Paper = paper;
  SaveStockSettings(name, settings);
}

void ForgetStockSettings(const QString& name) {
  TStockSettingsFile& file = StockSettings();
  // A loaded or set record holds at least its name, so empty Keys mean there is no record and the
  // file need not be written.
  if (!file.Find(name).Keys.isEmpty()) file.Remove(name), file.Save();
}

// There is one gap fewer than labels: a left margin of 5, three labels of 66 and gaps of 3 give 5
// + 198 + 6 = 209 mm. Margins beyond the last label are not counted. A zero or negative count
// gives the invalid default QSizeF.
QSizeF StockExtentMm(const TLabelType& type) {
  const int across = std::max<int>(0, type.LabelsAcross), down = std::max<int>(0, type.LabelsDown);
  if (across == 0 || down == 0) return {};
  auto mm = [&type](TMeasurement m) { return type.Millimetres(m); };
  return {
      mm(TMeasurement::LeftMargin) + across * mm(TMeasurement::LabelWidth) +
          (across - 1) * mm(TMeasurement::HorizontalGap),
      mm(TMeasurement::TopMargin) + down * mm(TMeasurement::LabelHeight) + (down - 1) * mm(TMeasurement::VerticalGap)};
}

TStockPaper PaperOf(const TLabelType& type) {
  if (const std::optional<TStockPaper> stored = StockSettings().Find(type.Name).Paper) return *stored;
  return TStockPaper::Holding(StockExtentMm(type));
}
