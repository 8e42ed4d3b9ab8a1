#pragma once
// A small label object kind that stands in for a serial number field in the print tests: a
// counter that steps on as a serial number does (eight digits with leading zeros), with a number
// the tests can set and read directly. Header-only.

#include "objects/ObjectHost.h"
#include "objects/TextObject.h"

class TCountingField : public TTextObject {
public:
  explicit TCountingField(TObjectHost* host, int number = 1) : TTextObject(host), Number(number) {
    IsNew = false;
    Show();
  }
  void Print(TDC& dc, TPrintContext& context) override {
    if (context.AdvanceFields) ++Number;
    Show();
    TTextObject::Print(dc, context);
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
