#pragma once
// OLE 1.0 object data as the old OLE library saved it into label files: an object header
// (version, format id, class, topic and item names), then the native data of an embedded
// object or the network name and update option of a linked one, then its presentation
// (stream/OlePresentation.h). A static object is a presentation on its own.
//
// Nothing frames the data, so a reader finds its end only by understanding it. Every field is
// kept as read, so that data read and written again is byte-identical; the native data and any
// picture or clipboard data are kept as bytes. Sizes are checked against what the stream has
// left before anything is allocated for them. Failures latch in the stream's Status:
// stReadError when the data ends early or a size points past its end, with ErrorInfo
// erOleFormat when a format id makes the rest unreadable.

#include "stream/OlePresentation.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class TOleData {
public:
  TOleData() = default;
  // The fields go to the observer under name.
  TOleData(TStream& s, const char* name);
  void Store(TStream& s) const;

  static TOleData MakeEmbedded(const QString& className, const QByteArray& native, TOlePresentation presentation);
  // topic: the linked file's absolute path.
  static TOleData MakeLinked(const QString& className, const QString& topic, TOlePresentation presentation);

  bool IsEmbedded() const { return FormatId == OleFormatEmbedded; }
  bool IsLinked() const { return FormatId == OleFormatLinked; }
  bool IsStatic() const { return FormatId == OleFormatStatic; }

  uint32_t OleVersion = OleVersion1;
  uint32_t FormatId = OleFormatEmbedded;
  TOleString ClassName;           // the creating application's class; ours are MIME types
  TOleString TopicName;           // linked: the file's path; embedded: empty in the old program's files
  TOleString ItemName;            // a part of the document; ours (embedded): the name of the file it came from
  QByteArray NativeData;          // embedded: the document itself
  TOleString NetworkName;         // linked: the file's path on the network, if any
  uint32_t Reserved = 0;          // linked
  uint32_t LinkUpdateOption = 0;  // linked: how the old library updated the link
  // For a static object its header is the object's own, so only the body is stored.
  TOlePresentation Presentation;

private:
  void ReadHeaderNames(TStream& s);
  void ReadLinkFields(TStream& s);
};
