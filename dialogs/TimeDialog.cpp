/*
 * Keeps the choices of the "TIME" dialog in one table, used for its template, its transfer record
 * and TimeChoices. The rows follow the enum in TTimeStyle, because a row's position selects the
 * word it sets.
 */
#include "dialogs/TimeDialog.h"

namespace {

// Ids and positions differ: "12 Hour" has Id 301 but is row 2, TTimeStyle::TwelveHour. A new
// choice needs a row here and an enumerator at the same place, and the record grows by a word.
constexpr TChoice Choices[TTimeStyle::Count] = {
    {101, QT_TRANSLATE_NOOP("Dialog", "Hours, Mins, Secs"), QT_TRANSLATE_NOOP("Dialog", "Resolution"), false},
    {102, QT_TRANSLATE_NOOP("Dialog", "Hours, Mins"), QT_TRANSLATE_NOOP("Dialog", "Resolution"), false},
    {301, QT_TRANSLATE_NOOP("Dialog", "12 Hour"), QT_TRANSLATE_NOOP("Dialog", "Clock"), false},
    {302, QT_TRANSLATE_NOOP("Dialog", "24 Hour"), QT_TRANSLATE_NOOP("Dialog", "Clock"), false},
    {401, QT_TRANSLATE_NOOP("Dialog", "Blank"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {402, QT_TRANSLATE_NOOP("Dialog", ",Comma"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {403, QT_TRANSLATE_NOOP("Dialog", ".Period"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {404, QT_TRANSLATE_NOOP("Dialog", ":Colon"), QT_TRANSLATE_NOOP("Dialog", "Separator"), false},
    {501, QT_TRANSLATE_NOOP("Dialog", "AM/PM Legend"), QT_TRANSLATE_NOOP("Dialog", "Format"), true},
    {502, QT_TRANSLATE_NOOP("Dialog", "Hours with Leading 0"), QT_TRANSLATE_NOOP("Dialog", "Format"), true},
};

// Each inner list is one row of boxes, and its names must match the table's Group texts.
const TDialogTemplateRegistration TimeRegistration("TIME", [] {
  return ChoiceTemplate(QT_TRANSLATE_NOOP("Dialog", "Time Format"), Choices,
                        {{QT_TRANSLATE_NOOP("Dialog", "Resolution"), QT_TRANSLATE_NOOP("Dialog", "Clock")},
                         {QT_TRANSLATE_NOOP("Dialog", "Separator"), QT_TRANSLATE_NOOP("Dialog", "Format")}});
});

}  // namespace

TChoices TimeChoices() { return Choices; }

TTimeDialog::TTimeDialog(QWidget* parent, const QString& templateName, TTimeStyle* style)
    : TChoiceDialog(parent, templateName, Choices, style->Word) {}
