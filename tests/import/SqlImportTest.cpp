// Databases as data sources: a SQLite file written by Python's sqlite3 module and a PostgreSQL
// server started by the test, read by table and by query.
#include "CellListing.h"
#include "PostgresServer.h"
#include "import/ImportFile.h"
#include "import/SqlSource.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QList<QStringList> ReadAll(TImportFile& file) {
  QList<QStringList> rows;
  while (file.NextRecord()) rows.append(file.Fields());
  return rows;
}

std::unique_ptr<TImportFile> OpenSource(const QString& address, QString* message = nullptr,
                                        const QString& password = {}) {
  TImportSource source{address, "", "", false};
  source.Password = password;
  return TImportFile::Open(source, message);
}

TEST(SqlSource, AddressesAndWhatALabelMayStore) {
  const auto pg = TSqlSource::Parse("postgresql://ann:secret@db.example:5433/shop?query=SELECT%20name%20FROM%20c");
  ASSERT_TRUE(pg);
  EXPECT_EQ("QPSQL", pg->Driver);
  EXPECT_EQ("db.example", pg->Host);
  EXPECT_EQ(5433, pg->Port);
  EXPECT_EQ("ann", pg->User);
  EXPECT_EQ("secret", pg->Password);
  EXPECT_EQ("shop", pg->Database);
  EXPECT_EQ("SELECT name FROM c", pg->Query);
  EXPECT_FALSE(pg->Address().contains("secret"));
  EXPECT_EQ(pg->Query, TSqlSource::Parse(pg->Address())->Query);
  EXPECT_EQ(pg->Address(),
            StorableImportName("postgresql://ann:secret@db.example:5433/shop?query=SELECT%20name%20FROM%20c"));
  EXPECT_EQ("sqlite:/x.db?table=t", StorableImportName("sqlite:/x.db?table=t"));

  const auto lite = TSqlSource::Parse("sqlite:/data/my ?file.db?table=odd name");
  ASSERT_TRUE(lite);
  EXPECT_EQ("/data/my ?file.db", lite->Database);
  EXPECT_EQ("odd name", lite->Table);
  EXPECT_EQ("mysql://bob@localhost/crm?table=t", TSqlSource::Parse("mysql://bob@localhost/crm?table=t")->Address());
  for (const char* notOne : {"people.csv", "sqlite:x.db", "postgresql://host/db", "http://host/db?table=t"})
    EXPECT_FALSE(TSqlSource::Parse(notOne)) << notOne;
}

TEST(SqlImport, SqliteTableQueryAndFailures) {
  const QString db = ImportDataPath("people.sqlite");
  auto file = OpenSource("sqlite:" + db + "?table=people");
  ASSERT_TRUE(file);
  const QList<QStringList> people = {{"Müller GmbH", "Zürich", "12", "3.5", "2024-01-31"},
                                     {"He said \"hi\"", "Leeds", "0", "1234.25", "1999-12-01"},
                                     {"東京", "", "-3", "0.25", "2000-02-29"}};
  EXPECT_EQ(people, ReadAll(*file));
  file = OpenSource("sqlite:" + db + "?query=SELECT city, name FROM people WHERE parcels > 0");
  ASSERT_TRUE(file);
  EXPECT_EQ((QList<QStringList>{{"Zürich", "Müller GmbH"}}), ReadAll(*file));
  file = OpenSource("sqlite:" + db + "?table=odd name");
  ASSERT_TRUE(file);
  EXPECT_EQ((QList<QStringList>{{"x"}}), ReadAll(*file));

  const QDateTime before = QFileInfo(db).lastModified();
  struct TCase {
    QString Address;
    const char* Reason;
  };
  const TCase failures[] = {
      {"sqlite:" + db + "?table=nobody", "no table named nobody"},
      {"sqlite:" + db + "?query=SELECT * FROM nowhere", "nowhere"},
      {"sqlite:" + db + "?query=DELETE FROM people", "readonly"},
      {"sqlite:/no/such.db?table=people", "no such file"},
  };
  for (const TCase& c : failures) {
    SCOPED_TRACE(c.Address.toStdString());
    QString message;
    EXPECT_EQ(nullptr, OpenSource(c.Address, &message));
    EXPECT_TRUE(message.contains(c.Address.section('?', 0, 0)) && message.contains(c.Reason, Qt::CaseInsensitive))
        << message.toStdString();
  }
  EXPECT_EQ(before, QFileInfo(db).lastModified());
  EXPECT_FALSE(QFileInfo::exists("/no/such.db"));
}

TEST(SqlImport, PostgresServerByTableQueryAndPassword) {
  TPostgresServer server;
  ASSERT_TRUE(server.IsRunning()) << server.Output.toStdString() << server.Log().toStdString();
  ASSERT_TRUE(
      server.Sql("CREATE TABLE people (name text, city text, parcels int);"
                 "INSERT INTO people VALUES ('Müller GmbH', 'Zürich', 12), ('Smith', 'Leeds', 0);"))
      << server.Output.toStdString();
  const QString base = QStringLiteral("postgresql://tagwright@127.0.0.1:%1/postgres").arg(server.PortNumber());
  QString message;
  auto file = OpenSource(base + "?table=people", &message, TPostgresServer::Password);
  ASSERT_TRUE(file) << message.toStdString();
  EXPECT_EQ((QList<QStringList>{{"Müller GmbH", "Zürich", "12"}, {"Smith", "Leeds", "0"}}), ReadAll(*file));
  file =
      OpenSource(base + "?query=SELECT name || '!' FROM people ORDER BY parcels", &message, TPostgresServer::Password);
  ASSERT_TRUE(file) << message.toStdString();
  EXPECT_EQ((QList<QStringList>{{"Smith!"}, {"Müller GmbH!"}}), ReadAll(*file));

  // The session is read-only: a query from a label file cannot change the data.
  EXPECT_EQ(nullptr,
            OpenSource(base + "?query=DELETE FROM people RETURNING name", &message, TPostgresServer::Password));
  EXPECT_TRUE(message.contains("read-only")) << message.toStdString();

  EXPECT_EQ(nullptr, OpenSource(base + "?table=people", &message, "wrong"));
  EXPECT_TRUE(message.contains(base) && message.contains("password authentication failed")) << message.toStdString();
  EXPECT_FALSE(message.contains("wrong"));
}

}  // namespace
