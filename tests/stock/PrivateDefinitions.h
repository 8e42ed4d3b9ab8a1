#pragma once
// For the time of one test: an empty LabelTypes, no CurrentLabelType, and a definition file of
// the test's own, in a temporary folder.
#include "platform/desktop/ProgramFiles.h"
#include "stock/LabelTypes.h"
#include "stream/BufStream.h"
#include "stream/Collection.h"
#include "support/TempFolder.h"

#include <QFile>
#include <memory>

class TPrivateDefinitions {
public:
  TPrivateDefinitions() : Saved(ProgramFiles().DefFileName) {
    RegisterLabelTypeStream();
    RegisterCollectionType();
    ProgramFiles().DefFileName = Folder.Path("TAGWRITE.LDF");
    SetLabelTypes(std::make_unique<TCollection>(30, 10));
    CurrentLabelType = nullptr;
  }
  ~TPrivateDefinitions() {
    CurrentLabelType = nullptr;
    SetLabelTypes(std::make_unique<TCollection>(20, 20));
    ProgramFiles().DefFileName = Saved;
  }
  TPrivateDefinitions(const TPrivateDefinitions&) = delete;
  TPrivateDefinitions& operator=(const TPrivateDefinitions&) = delete;

  static TLabelType* Add(std::unique_ptr<TLabelType> type) {
    TLabelType* added = type.get();
    LabelTypes().Insert(std::move(type));
    return added;
  }

  static bool FileWritten() { return QFile::exists(ProgramFiles().DefFileName); }

  // What the definition file holds now; none when it cannot be read.
  static std::unique_ptr<TCollection> OnDisk() {
    TBufStream s(ProgramFiles().DefFileName, stOpenRead, 512);
    std::unique_ptr<TCollection> types = s.GetAs<TCollection>();
    return s.Status == stOk ? std::move(types) : nullptr;
  }

private:
  TTempFolder Folder;
  QString Saved;
};
