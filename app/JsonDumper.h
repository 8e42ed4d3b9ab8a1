#pragma once
// Writes ordered JSON as a stream is read: one object per typed record with its "type", then one
// object per type level, fields in file order. Each field goes out as it arrives, so memory stays
// that of the open brackets whatever the file, and the text grows with the file, not with its
// depth: indentation stops growing after a few levels.

#include "stream/StreamObserver.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

class QIODevice;

class TJsonDumper : public TStreamObserver {
public:
  // Deeper levels are indented as this one is.
  static constexpr int MaxIndentLevels = 8;

  explicit TJsonDumper(QIODevice& out);

  void Field(const char* name, const TFieldValue& value) override;
  void BeginRecord(const char* name, uint16_t typeId) override;
  void EndRecord() override;
  void NoRecord(const char* name) override;
  void BeginLevel(const char* name) override;
  void EndLevel() override;
  void BeginList(const char* name) override;
  void EndList() override;

  // Closes whatever is still open and ends the line, so the text is valid JSON also when the
  // read stopped half-way; "null" when no record was read. Only the first record is shown.
  void Finish();

private:
  struct TScope {
    bool Array = false;
    bool Empty = true;
    bool Hidden = false;  // opened after the first record: counted, not written
  };
  // Starts a member of the open scope (comma, line, indentation, name); false when nothing may be
  // written (the first record is done).
  bool StartValue(const char* name);
  void Open(const char* name, bool array);
  void Close();
  void Indent(size_t depth);
  void Put(const QByteArray& text);

  QIODevice& Out;
  std::vector<TScope> Scopes;
  bool RootDone = false;
};
