#pragma once
// Small label object kinds that stand in for the field kinds the print run serves: a counter
// that steps on as a serial number does (eight digits with leading zeros), and an input field
// that gives its name to the input rounds and takes its value back. Header-only, for the print
// tests and the print benchmark.

#include "objects/ObjectHost.h"
#include "objects/PrintFlags.h"
#include "objects/TextObject.h"

#include <QStringList>

class TCountingField : public TTextObject {
public:
  explicit TCountingField(TObjectHost* host, int number = 1) : TTextObject(host), Number(number) {
    IsNew = false;
    Show();
  }
  void Print(TDC& dc) override {
    if (AdvanceFields) ++Number;
    Show();
    TTextObject::Print(dc);
    Host->SetModified();
  }
  void BeginPrintRun() override { Saved = Number; }
  bool EndPrintRun(bool printed) override {
    const int before = Number;
    Number = printed ? Number + 1 : Saved;
    Show();
    return Number != before;
  }

  int Number;

private:
  void Show() { Text = QStringLiteral("%1").arg(Number, 8, 10, QLatin1Char('0')); }
  int Saved = 0;
};

class TAskedField : public TTextObject {
public:
  TAskedField(TObjectHost* host, const QString& name, bool unique) : TTextObject(host), Unique(unique) {
    IsNew = false;
    Text = name;
  }
  void AddCommonName(QStringList& names) override { AddName(names, false); }
  void TakeCommonValue(QStringList& values) override { TakeValue(values, false); }
  void AddUniqueName(QStringList& names) override { AddName(names, true); }
  void TakeUniqueValue(QStringList& values) override { TakeValue(values, true); }
  QString PrintedText() const override { return Value; }

  bool Unique;
  QString Value;

private:
  void AddName(QStringList& names, bool unique) const {
    if (unique == Unique) names << Text;
  }
  void TakeValue(QStringList& values, bool unique) {
    if (unique == Unique) Value = values.isEmpty() ? QString() : values.takeFirst();
  }
};
