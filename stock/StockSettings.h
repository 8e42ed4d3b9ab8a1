#pragma once
// What the program keeps about each label stock beside the definition file: the stock's paper,
// and whatever later settings a stock needs. The definition file's records stay byte for byte
// as they are; these settings live in LABELTYPES.JSON in the same folder:
//
//   {"format": 1, "labelTypes": [{"name": "Avery 5160 — Address Labels", "paper": "Letter"}]}
//
// one record per label type, found by its name as label files find their type; keys this
// program does not know are kept and written back as they were read.

#include "stock/StockPaper.h"

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

class TLabelType;

struct TStockSettings {
  std::optional<TStockPaper> Paper;  // none stored: the smallest paper that holds the stock
  QJsonObject Keys;                  // the record as read, "name" and "paper" included

  static TStockSettings FromJson(const QJsonObject& record);
  QJsonObject ToJson(const QString& name) const;
};

class TStockSettingsFile {
public:
  explicit TStockSettingsFile(QString path = QString());

  // A missing file is no settings at all; a damaged one is that too, with the reason (the file
  // is left as it is until the settings are next saved).
  bool Load(QString* problem = nullptr);
  bool Save(QString* problem = nullptr) const;

  TStockSettings Find(const QString& name) const;
  void Set(const QString& name, const TStockSettings& settings);
  void Remove(const QString& name);
  void Rename(const QString& from, const QString& to);

  const QString& Path() const { return FilePath; }
  static constexpr int Format = 1;
  static constexpr qint64 MaxFileSize = 8 << 20;

private:
  int IndexOf(const QString& name) const;

  QString FilePath;
  std::vector<QJsonObject> Records;
};

// LABELTYPES.JSON beside the definition file.
QString StockSettingsFileName(const QString& defFileName);
// The settings beside ProgramFiles().DefFileName, read again when that name or the file changed.
TStockSettingsFile& StockSettings();
// Changes the settings of one stock and saves them; tells the user when saving fails.
void SaveStockSettings(const QString& name, const TStockSettings& settings);
// The same for its paper alone (none: the smallest that holds it), its other settings kept.
void SaveStockPaper(const QString& name, const std::optional<TStockPaper>& paper);
// A stock that is gone: its settings go too.
void ForgetStockSettings(const QString& name);

// The far corner of a type's last label on its sheet, in millimetres.
QSizeF StockExtentMm(const TLabelType& type);
// The paper a type prints on: the one stored for it, else the smallest that holds it.
TStockPaper PaperOf(const TLabelType& type);
