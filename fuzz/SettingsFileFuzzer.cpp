// Settings files (TAGWRITE.INI, and the key store in the same format): read as start-up and a new
// label window read them, written as choosing a label type writes them, and read again: the value
// written comes back and the other settings stay as they were.
#include "FuzzProgram.h"

#include "document/LabWindow.h"
#include "platform/desktop/KeyStore.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString Defaults = "Defaults";

void CheckWriteKeepsTheRest(const QString& file) {
  const int background = GetPrivateProfileInt(Defaults, "MDIBackground", 7, file);
  const QString other = GetPrivateProfileString("Colors", "Text", "none", file);
  FuzzCheck(WritePrivateProfileString(Defaults, "NewLabel", "Sheet 24", file), "a setting is written");
  FuzzCheck(GetPrivateProfileString(Defaults, "NewLabel", "", file) == "Sheet 24", "a written setting reads back");
  FuzzCheck(GetPrivateProfileInt(Defaults, "MDIBackground", 7, file) == background, "another key is kept");
  FuzzCheck(GetPrivateProfileString("Colors", "Text", "none", file) == other, "another section is kept");
}

void CheckKeyStore(const QString& file) {
  SetKeyStoreFile(file);
  QString value;
  RegQueryValue("TagWrite\\DefinitionsSeeded", &value);
  FuzzCheck(RegSetValue("TagWrite\\Release", "11"), "a key is set");
  FuzzCheck(RegQueryValue("TagWrite\\Release", &value) && value == "11", "a key set reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString ini = WriteFuzzFile("TAGWRITE.INI", data, size);
  ProgramFiles().IniFileName = ini;
  GetPrivateProfileInt(Defaults, "MDIBackground", 0, ini);
  {
    auto window = NewLabelWindow();  // takes the label type named by NewLabel
    DrawLabel(*window);
  }
  CheckWriteKeepsTheRest(ini);
  CheckKeyStore(WriteFuzzFile("TAGWRITE.REG", data, size));
  DeliverPosted();
  return 0;
}
