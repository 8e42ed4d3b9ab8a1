#pragma once
// The records of a database query as an import file, through Qt SQL, read forward one at a time.
// The connection is read-only (SQLite opens the file read-only; PostgreSQL and MySQL run the
// session read-only), since a label file from elsewhere must not change the user's data.

#include "import/ImportFile.h"
#include "import/SqlSource.h"

#include <QSqlQuery>
#include <memory>

class TSqlImport : public TImportFile {
public:
  ~TSqlImport() override;

  // Null with a message naming the source (without its password) and the database's reason when
  // the connection, the table or the query fails. password, when given, replaces the address's.
  static std::unique_ptr<TImportFile> Open(const TSqlSource& source, const QString& password, QString* message);

  bool NextRecord() override;
  bool GetField(int fieldNo, QString& dest) override;
  int FieldCount() override;
  QString ReadError() const override { return Error; }

private:
  TSqlImport() = default;
  bool Connect(const TSqlSource& source, const QString& password, QString& reason);
  bool Run(const TSqlSource& source, QString& reason);

  QString Connection;  // this reader's own connection name
  std::unique_ptr<QSqlQuery> Query;
  bool OnRecord = false;
  QString Address;
  QString Error;
};
