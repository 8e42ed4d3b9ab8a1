#pragma once
// The templates of the four label type dialogs: the same controls with the same ids in each, so
// that one constructor binds them all.

#include "platform/windows/DialogTemplate.h"

enum class TLabTemplateKind { Define, Modify, Delete, Select };

// "LABDEF", "LABMOD", "LABDEL", "LABSEL".
QString LabTemplateName(TLabTemplateKind kind);
TDialogTemplate MakeLabTemplate(TLabTemplateKind kind);

// Control ids the dialogs share.
namespace LabId {
constexpr int Name = 301;  // the visible name in LABDEF; elsewhere a hidden stand-in that always passes
constexpr int LabelsAcross = 101;
constexpr int LabelsDown = 102;
constexpr int LabelWidth = 103;  // 103 to 108: width, height, top and left margin, horizontal and vertical gap
constexpr int Millimetres = 109;
constexpr int DefinitionBox = 110;
constexpr int Inches = 111;
constexpr int TypeCombo = 401;
constexpr int Notes = 500;
constexpr int Paper = 112;      // the stock's paper, kept beside the definition file
constexpr int Catalogue = 600;  // LABDEF and LABSEL: take a stock from the catalogue
constexpr int Sheet = 700;      // the group box the drawing of the sheet sits in
}  // namespace LabId
