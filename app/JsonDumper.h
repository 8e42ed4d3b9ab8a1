#pragma once
// Builds ordered JSON from what a stream reads: one object per typed record with its "type",
// then one object per type level, fields in file order.

#include "stream/StreamObserver.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TJsonDumper : public TStreamObserver {
public:
  TJsonDumper();
  ~TJsonDumper() override;

  void Field(const char* name, const TFieldValue& value) override;
  void BeginRecord(const char* name, uint16_t typeId) override;
  void EndRecord() override;
  void NoRecord(const char* name) override;
  void BeginLevel(const char* name) override;
  void EndLevel() override;
  void BeginList(const char* name) override;
  void EndList() override;

  // The first record read, as indented JSON text.
  QString Text() const;

private:
  struct TNode;
  TNode& Add(const char* name, std::unique_ptr<TNode> node);
  void Open(const char* name, std::unique_ptr<TNode> node);
  void Close();
  static void WriteNode(const TNode& node, QString& out, int depth);

  std::unique_ptr<TNode> Root;
  std::vector<TNode*> Open_;
};
