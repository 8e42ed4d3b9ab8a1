// An edit's limit counts the bytes its text takes in the transfer record: one a character for
// text Windows-1252 holds, as always; the UTF-8 form for text beyond it, so that what was typed
// is never cut when the dialog closes.
#include "platform/windows/EditWidgets.h"
#include "stream/StoredText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

QString Typed(TMultiLineEditWidget& edit, const QString& text) {
  edit.SetText(QString());
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(&edit, &press);
  }
  return edit.Text();
}

}  // namespace

TEST(EditLimit, TypingStopsWhereTheRecordIsFull) {
  TMultiLineEditWidget edit(nullptr, false);
  edit.SetMaxLength(10);
  EXPECT_EQ("abcdefghij", Typed(edit, "abcdefghijkl"));  // ten bytes of Windows-1252
  EXPECT_EQ(QString::fromUtf8("\u00E9t\u00E9 \u00E0 Pari"),
            Typed(edit, QString::fromUtf8("\u00E9t\u00E9 \u00E0 Paris")));
  const QString kept = Typed(edit, QString::fromUtf8("\u6771\u4EAC\u90FD\u5E81"));  // mark + 3 bytes each
  EXPECT_EQ(QString::fromUtf8("\u6771\u4EAC"), kept);
  EXPECT_LE(StoredTextSize(kept), 10);
}
