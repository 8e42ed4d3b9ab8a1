#include "dialogs/TimeDialog.h"

namespace {

constexpr TChoice Choices[TTimeStyle::Count] = {
    {101, "Hours, Mins, Secs", "Resolution", false},
    {102, "Hours, Mins", "Resolution", false},
    {301, "12 Hour", "Clock", false},
    {302, "24 Hour", "Clock", false},
    {401, "Blank", "Separator", false},
    {402, ",Comma", "Separator", false},
    {403, ".Period", "Separator", false},
    {404, ":Colon", "Separator", false},
    {501, "AM/PM Legend", "Format", true},
    {502, "Hours with Leading 0", "Format", true},
};

const TDialogTemplateRegistration TimeRegistration("TIME", [] {
  return ChoiceTemplate("Time Format", Choices, {{"Resolution", "Clock"}, {"Separator", "Format"}});
});

}  // namespace

TChoices TimeChoices() { return Choices; }

TTimeDialog::TTimeDialog(QWidget* parent, const QString& templateName, TTimeStyle* style)
    : TChoiceDialog(parent, templateName, Choices, style->Word) {}
