/*
 * Supplies small handwritten inputs for four harnesses, so that fuzzing starts from text shaped
 * like real input. Each helper passes its subfolder, a seed name and the bytes to the caller's
 * writer and keeps nothing itself. The texts follow the layout that the matching harness takes
 * apart, so the two have to change together.
 */
#include "HarnessSeeds.h"

#include <QStringList>

namespace {

// Newlines join the arguments because the harness splits there; one at the end would add an empty
// argument. The count 1000 is one above the largest the harness lets an accepted line hold.
void CommandLines(const QString& folder, const TSeedWriter& write) {
  const QStringList lines[] = {
      {"parcel.twl", "--output", "parcel.pdf", "--pages", "3", "--guides"},
      {"address.twl", "--data", "customers.csv", "--until-data-ends", "--printer", "Office"},
      {"label.twl", "--labels", "30", "--skip", "5", "--copies", "2", "--page-copies", "3", "--save"},
      {"asked.twl", "--set", "Batch=B-17", "--set", "Lot=4", "--values", "weights.csv"},
      {"--help"},
      {"label.twl", "--labels", "1000"},
      {"label.twl", "--pages", "2", "--labels", "3"},
  };
  int n = 0;
  for (const QStringList& line : lines) write(folder, QString("line-%1").arg(++n), line.join('\n').toUtf8());
}

// The first line is for --set and the rest is the values file. Batch and Weight are the fields on
// the harness's label; Lot and Extra are not on it.
void InputValues(const QString& folder, const TSeedWriter& write) {
  write(folder, "weights", "Batch=B-17\nWeight\nW1 kg\n\"W2,5 kg\"\nW3 kg\n");
  write(folder, "two-columns", "Batch=B-17\tLot=4\nWeight,Extra\n1,2\n3,4\n");
  write(folder, "no-rows", "Batch=x\nWeight\n");
  write(folder, "quoted", "Batch=\"q\"\n\"Weight\"\n\"a \"\"quoted\"\" value\"\n");
}

void Drawings(const QString& folder, const TSeedWriter& write) {
  write(folder, "halves",
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
        "<rect width='20' height='20' fill='#ff0000'/><rect x='20' width='20' height='20' fill='#0000ff'/></svg>");
  // The use element points at the gradient, which is no shape to draw.
  write(folder, "text-and-paths",
        "<?xml version='1.0'?><svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='30mm'>"
        "<defs><linearGradient id='g'><stop offset='0' stop-color='#fff'/><stop offset='1' stop-color='#000'/>"
        "</linearGradient></defs><path d='M10 10 C 20 20, 40 20, 50 10 Z' fill='url(#g)'/>"
        "<text x='5' y='25' font-family='Liberation Sans' font-size='8'>Orchard Lane</text>"
        "<g transform='rotate(30)'><use href='#g'/><circle cx='50' cy='15' r='8' stroke='red'/></g></svg>");
}

void DesktopFiles(const QString& folder, const TSeedWriter& write) {
  write(folder, "entry",
        "[Desktop Entry]\nType=Application\nName=Image Viewer\nName[de]=Bildbetrachter\nExec=eog %U\n"
        "MimeType=image/png;image/jpeg;image/svg+xml;\nTerminal=false\nNoDisplay=false\n");
  write(folder, "mimeapps",
        "[Default Applications]\nimage/png=input.desktop;other.desktop\n[Added Associations]\n"
        "text/plain=input.desktop;\n[Removed Associations]\nimage/jpeg=input.desktop\n");
  // In the file the escapes have single backslashes: \s is a space, \n a line break, and \; a
  // semicolon that stays inside its list item.
  write(folder, "escapes", "# comment\n[Desktop Entry]\nName=A\\sB\\nC\\\\D\nMimeType=a/b\\;c;d/e;;\n");
}

}  // namespace

void WriteHarnessSeeds(const QString& root, const TSeedWriter& write) {
  CommandLines(root + "/CommandLine", write);
  InputValues(root + "/InputValues", write);
  Drawings(root + "/Svg", write);
  DesktopFiles(root + "/DesktopFile", write);
}
