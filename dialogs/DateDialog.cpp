/*
 * Keeps the choices of the "DATE" dialog in one table, which serves the template that lays them
 * out, the dialog that ties them to a style record, and callers of DateChoices. A control's
 * position in the table decides which word of the record it sets, so the table and the enum in
 * TDateStyle must stay in the same order. The template is registered by a static object, under the
 * name a caller passes as templateName.
 */
#include "dialogs/DateDialog.h"

namespace {

// The row, not the Id, is the index into Word: "yyyy" has Id 301 but is row 6,
// TDateStyle::FourDigitYear. A missing row would still compile and leave a null caption at the
// end.
constexpr TChoice Choices[TDateStyle::Count] = {
    {101, QT_TRANSLATE_NOOP("Dialog", "Day Month Year"), QT_TRANSLATE_NOOP("Dialog", "Order"), false},
    {102, QT_TRANSLATE_NOOP("Dialog", "Month Day Year"), QT_TRANSLATE_NOOP("Dialog", "Order"), false},
    {103, QT_TRANSLATE_NOOP("Dialog", "Year Month Day"), QT_TRANSLATE_NOOP("Dialog", "Order"), false},
    {201, QT_TRANSLATE_NOOP("Dialog", "Two digits"), QT_TRANSLATE_NOOP("Dialog", "Month Style"), false},
    {202, QT_TRANSLATE_NOOP("Dialog", "Short Word"), QT_TRANSLATE_NOOP("Dialog", "Month Style"), false},
    {203, QT_TRANSLATE_NOOP("Dialog", "Full Word"), QT_TRANSLATE_NOOP("Dialog", "Month Style"), false},
    {301, QT_TRANSLATE_NOOP("Dialog", "yyyy"), QT_TRANSLATE_NOOP("Dialog", "Year Style"), false},
    {302, QT_TRANSLATE_NOOP("Dialog", "yy"), QT_TRANSLATE_NOOP("Dialog", "Year Style"), false},
    {401, QT_TRANSLATE_NOOP("Dialog", "Blank"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {402, QT_TRANSLATE_NOOP("Dialog", ",Comma"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {403, QT_TRANSLATE_NOOP("Dialog", ".Period"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {404, QT_TRANSLATE_NOOP("Dialog", "/Slash"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {501, QT_TRANSLATE_NOOP("Dialog", "Day"), QT_TRANSLATE_NOOP("Dialog", "Include"), true},
    {502, QT_TRANSLATE_NOOP("Dialog", "Month"), QT_TRANSLATE_NOOP("Dialog", "Include"), true},
    {503, QT_TRANSLATE_NOOP("Dialog", "Year"), QT_TRANSLATE_NOOP("Dialog", "Include"), true},
};

// The group names must be spelt as in the table's Group column, which is what ties a choice to its
// box.
const TDialogTemplateRegistration DateRegistration("DATE", [] {
  return ChoiceTemplate(QT_TRANSLATE_NOOP("Dialog", "Select Date Style"), Choices,
                        {{QT_TRANSLATE_NOOP("Dialog", "Order"), QT_TRANSLATE_NOOP("Dialog", "Month Style"),
                          QT_TRANSLATE_NOOP("Dialog", "Year Style")},
                         {QT_TRANSLATE_NOOP("Dialog", "Separator"), QT_TRANSLATE_NOOP("Dialog", "Include")}});
});

}  // namespace

TChoices DateChoices() { return Choices; }

TDateDialog::TDateDialog(QWidget* parent, const QString& templateName, TDateStyle* style)
    : TChoiceDialog(parent, templateName, Choices, style->Word) {}
