#pragma once
// The program's texts in the desktop's language. Dialog templates, menus and message boxes name
// their texts in English (marked for lupdate with QT_TRANSLATE_NOOP under the contexts below) and
// the platform looks each up when it shows it; a text without a translation stays as written.

#include <QCoreApplication>
#include <QString>

namespace TrContext {
inline constexpr const char* Dialog = "Dialog";
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Message = "Message";
}  // namespace TrContext

inline QString Translated(const char* context, const QString& text) {
  if (text.isEmpty()) return text;
  return QCoreApplication::translate(context, text.toUtf8().constData());
}

// A menu item's text with its key after a tab ("&Save\tCtrl+S"): the key stays as it is.
inline QString TranslatedMenuText(const QString& text) {
  const qsizetype tab = text.indexOf('\t');
  if (tab < 0) return Translated(TrContext::Menu, text);
  return Translated(TrContext::Menu, text.left(tab)) + text.mid(tab);
}
