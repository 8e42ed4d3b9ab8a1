/*
 * Runs one query on a database connection of its own and gives the result out record by record.
 * Open() calls Connect(), which registers and opens the connection, and then Run(), which finds it
 * again by its name and starts the query. NextRecord() must come before GetField() or
 * FieldCount(), since both answer only while OnRecord is set. A failure while reading is kept in
 * Error and stops the reading.
 */
#include "import/SqlImport.h"
#include <QCoreApplication>

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace {

QString ErrorText(const QSqlError& error) {
  const QString text = error.databaseText().trimmed();
  return text.isEmpty() ? error.text().trimmed() : text;
}

// The statements that make a session read-only, by driver.
QString ReadOnlyStatement(const QString& driver) {
  if (driver == "QPSQL") return "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY";
  if (driver == "QMYSQL") return "SET SESSION TRANSACTION READ ONLY";
  return {};
}

}  // namespace

TSqlImport::~TSqlImport() {
  // Qt wants no query or handle left on a connection that is removed: the query goes first, and
  // the temporary handle that closes the connection ends with its own statement.
  Query.reset();
  if (Connection.isEmpty()) return;
  QSqlDatabase::database(Connection, false).close();
  QSqlDatabase::removeDatabase(Connection);
}

std::unique_ptr<TImportFile> TSqlImport::Open(const TSqlSource& source, const QString& password, QString* message) {
  std::unique_ptr<TSqlImport> file(new TSqlImport);
  file->Address = source.Address();
  QString reason;
  // When either step fails, the destructor of file closes and removes whatever connection was
  // registered.
  if (file->Connect(source, password, reason) && file->Run(source, reason)) return file;
  if (message)
    *message = QCoreApplication::translate("Message", "Cannot read the database %1: %2").arg(file->Address, reason);
  return nullptr;
}

bool TSqlImport::Connect(const TSqlSource& source, const QString& password, QString& reason) {
  if (!QSqlDatabase::isDriverAvailable(source.Driver)) {
    reason = QCoreApplication::translate("Message", "the Qt SQL driver %1 is not installed").arg(source.Driver);
    return false;
  }
  static QAtomicInt count;
  // The counter gives each reader a name of its own; addDatabase() with a name already in use
  // would replace the other reader's connection.
  Connection = QStringLiteral("tagwright-import-%1").arg(count.fetchAndAddRelaxed(1));
  QSqlDatabase db = QSqlDatabase::addDatabase(source.Driver, Connection);
  db.setDatabaseName(source.Database);
  db.setHostName(source.Host);
  // Port is -1 when the address names none; the driver's default then stays.
  if (source.Port > 0) db.setPort(source.Port);
  db.setUserName(source.User);
  db.setPassword(password.isEmpty() ? source.Password : password);
  if (source.Driver == "QSQLITE") {
    // SQLite would create a missing file: a missing database is an error, and the file stays as it is.
    if (!QFileInfo(source.Database).isFile()) {
      reason = "there is no such file";
      return false;
    }
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
  }
  if (!db.open()) {
    reason = ErrorText(db.lastError());
    return false;
  }
  if (const QString readOnly = ReadOnlyStatement(source.Driver); !readOnly.isEmpty()) {
    QSqlQuery query(db);
    // A session that refuses the read-only statement is given up before the query runs.
    if (!query.exec(readOnly)) {
      reason = ErrorText(query.lastError());
      return false;
    }
  }
  return true;
}

bool TSqlImport::Run(const TSqlSource& source, QString& reason) {
  QSqlDatabase db = QSqlDatabase::database(Connection, false);
  QString sql = source.Query;
  // A query wins over a table when the source has both, because HasTable() only looks whether
  // Query is empty.
  if (source.HasTable()) {
    if (!db.tables(QSql::AllTables).contains(source.Table, Qt::CaseInsensitive)) {
      reason = QCoreApplication::translate("Message", "it has no table named %1").arg(source.Table);
      return false;
    }
    sql = "SELECT * FROM " + db.driver()->escapeIdentifier(source.Table, QSqlDriver::TableName);
  }
  Query = std::make_unique<QSqlQuery>(db);
  // Must be set before exec(); the records are only ever stepped through with next().
  Query->setForwardOnly(true);
  if (!Query->exec(sql)) {
    reason = ErrorText(Query->lastError());
    return false;
  }
  return true;
}

bool TSqlImport::NextRecord() {
  OnRecord = Query && Error.isEmpty() && Query->next();
  // next() returns false at the end of the data and on a failure alike; only a valid lastError()
  // tells them apart.
  if (!OnRecord && Query && Query->lastError().isValid())
    Error = QCoreApplication::translate("Message", "Reading the database %1 failed: %2")
                .arg(Address, ErrorText(Query->lastError()));
  return OnRecord;
}

bool TSqlImport::GetField(int fieldNo, QString& dest) {
  dest.clear();
  if (!OnRecord || fieldNo < 1 || fieldNo > FieldCount()) return false;
  const QVariant value = Query->value(fieldNo - 1);
  // Binary values are left as an empty field, and a NULL becomes an empty string, so both return
  // false.
  if (value.typeId() != QMetaType::QByteArray) dest = value.toString();
  return !dest.isEmpty();
}

int TSqlImport::FieldCount() { return OnRecord ? Query->record().count() : 0; }
