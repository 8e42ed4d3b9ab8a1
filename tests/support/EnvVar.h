#pragma once
// Sets an environment variable for one test and puts the old value back (a null value unsets it).
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class TEnvVar {
public:
  TEnvVar(const char* name, const QString& value)
      : Name(name), Old(qgetenv(name)), Had(qEnvironmentVariableIsSet(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value.toLocal8Bit());
  }
  ~TEnvVar() {
    if (Had)
      qputenv(Name, Old);
    else
      qunsetenv(Name);
  }
  TEnvVar(const TEnvVar&) = delete;
  TEnvVar& operator=(const TEnvVar&) = delete;

private:
  const char* Name;
  QByteArray Old;
  bool Had;
};
