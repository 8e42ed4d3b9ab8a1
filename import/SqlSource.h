#pragma once
// Where a database's records come from, written as an address that a label's import file name and
// the command line's --data hold:
//   sqlite:PATH?table=NAME              sqlite:PATH?query=SELECT ...
//   postgresql://USER@HOST:PORT/DATABASE?table=NAME        (or ?query=...)
//   mysql://USER@HOST:PORT/DATABASE?table=NAME             (MariaDB too)
// A password is never part of it: it is asked for when the job starts, or the database client's
// own settings give it (~/.pgpass, PGPASSWORD).

#include <QString>
#include <optional>

struct TSqlSource {
  QString Driver;  // the Qt SQL driver: QSQLITE, QPSQL, QMYSQL
  QString Database;
  QString Host;
  int Port = -1;
  QString User;
  QString Password;  // only from the address given on the command line; never stored
  QString Table;
  QString Query;

  // Nothing when the text is no database address (then it names a file).
  static std::optional<TSqlSource> Parse(const QString& address);
  // The address again, without a password: what a label may store and a message may show.
  QString Address() const;
  // The SQL that gives the records: the query, or every row of the table (its name quoted by
  // the caller's driver).
  bool HasTable() const { return Query.isEmpty(); }
};
