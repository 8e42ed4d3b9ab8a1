/*
 * Turns a database address into its parts and back. Parse() treats an sqlite address as a plain
 * path with a selection behind it, and the server addresses as URLs; either needs a database and a
 * table or query. Address() writes the parts again but leaves the password out.
 */
#include "import/SqlSource.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

void TakeSelection(const QUrlQuery& query, TSqlSource& source) {
  source.Table = query.queryItemValue("table", QUrl::FullyDecoded);
  source.Query = query.queryItemValue("query", QUrl::FullyDecoded);
}

}  // namespace

std::optional<TSqlSource> TSqlSource::Parse(const QString& address) {
  TSqlSource source;
  if (address.startsWith("sqlite:", Qt::CaseInsensitive)) {
    // A path may hold characters that a URL would read otherwise: only the last ? starts the query.
    QString rest = address.mid(7);
    if (rest.startsWith("//")) rest = rest.mid(2);
    const qsizetype question = rest.lastIndexOf('?');
    source.Driver = "QSQLITE";
    source.Database = question < 0 ? rest : rest.left(question);
    if (question >= 0) TakeSelection(QUrlQuery(rest.mid(question + 1)), source);
  } else {
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    if (scheme == "postgresql" || scheme == "postgres")
      source.Driver = "QPSQL";
    else if (scheme == "mysql" || scheme == "mariadb")
      source.Driver = "QMYSQL";
    else
      return std::nullopt;
    source.Host = url.host();
    source.Port = url.port();
    source.User = url.userName();
    source.Password = url.password();
    // The URL's path starts with a slash that is not part of the database name.
    source.Database = url.path().mid(1);
    TakeSelection(QUrlQuery(url), source);
  }
  if (source.Database.isEmpty() || (source.Table.isEmpty() && source.Query.isEmpty())) return std::nullopt;
  return source;
}

QString TSqlSource::Address() const {
  QUrlQuery selection;
  // QUrlQuery would take a percent sign with two hex digits as an encoded character: without the
  // replacement, LIKE '%41' would come back as LIKE 'A'.
  selection.addQueryItem(HasTable() ? "table" : "query", QString(HasTable() ? Table : Query).replace('%', "%25"));
  const QString tail = "?" + selection.toString(QUrl::FullyEncoded);
  // The path is written unencoded, since Parse() takes it without decoding.
  if (Driver == "QSQLITE") return "sqlite:" + Database + tail;
  QUrl url;
  url.setScheme(Driver == "QPSQL" ? "postgresql" : "mysql");
  url.setHost(Host);
  url.setPort(Port);
  url.setUserName(User);
  url.setPath("/" + Database);
  return url.toString() + tail;
}
