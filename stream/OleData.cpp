/*
 * Reads and writes one object field by field, with FormatId choosing the branch in both
 * directions. The reading constructor and Store must keep the same fields in the same order, or a
 * reader loses its place. A failed read leaves the fields after it zero or empty, so callers have
 * to look at the stream's Status before using the object.
 */
#include "stream/OleData.h"

TOleData::TOleData(TStream& s, const char* name) {
  TStreamLevel level(s, name);
  OleVersion = ReadOleLong(s, "OLEVersion");
  FormatId = ReadOleLong(s, "FormatID");
  if (s.Status != stOk) return;
  switch (FormatId) {
    case OleFormatStatic:
      // The two longs just read are also the static presentation's header. They are copied before
      // ReadBody because Kind() answers None while FormatId is 0, and a "DIB" body would then be
      // read as a generic one.
      Presentation.OleVersion = OleVersion;
      Presentation.FormatId = FormatId;
      Presentation.ReadBody(s);
      return;
    case OleFormatEmbedded:
      ReadHeaderNames(s);
      NativeData = ReadOleBytes(s, ReadOleLong(s, "NativeDataSize"));
      break;
    case OleFormatLinked:
      ReadHeaderNames(s);
      ReadLinkFields(s);
      break;
    default: OleFormatError(s); return;
  }
  if (s.Status == stOk) Presentation = TOlePresentation(s, "Presentation");
}

void TOleData::ReadHeaderNames(TStream& s) {
  ClassName = TOleString(s, "ClassName");
  TopicName = TOleString(s, "TopicName");
  ItemName = TOleString(s, "ItemName");
}

void TOleData::ReadLinkFields(TStream& s) {
  NetworkName = TOleString(s, "NetworkName");
  Reserved = ReadOleLong(s, "Reserved");
  LinkUpdateOption = ReadOleLong(s, "LinkUpdateOption");
}

void TOleData::Store(TStream& s) const {
  WriteOleLong(s, OleVersion);
  WriteOleLong(s, FormatId);
  // The header above came from this object's own fields. Presentation.FormatId is not written, but
  // it must be nonzero for StoreBody to pick the right layout.
  if (IsStatic()) return Presentation.StoreBody(s);
  ClassName.Store(s);
  TopicName.Store(s);
  ItemName.Store(s);
  if (IsEmbedded()) {
    WriteOleLong(s, uint32_t(NativeData.size()));
    s.WriteBytes(NativeData);
  } else {
    NetworkName.Store(s);
    WriteOleLong(s, Reserved);
    WriteOleLong(s, LinkUpdateOption);
  }
  Presentation.Store(s);
}

TOleData TOleData::MakeEmbedded(const QString& className, const QByteArray& native, TOlePresentation presentation) {
  TOleData data;
  data.FormatId = OleFormatEmbedded;
  data.ClassName = TOleString(className);
  data.NativeData = native;
  data.Presentation = std::move(presentation);
  return data;
}

TOleData TOleData::MakeLinked(const QString& className, const QString& topic, TOlePresentation presentation) {
  TOleData data;
  data.FormatId = OleFormatLinked;
  data.ClassName = TOleString(className);
  data.TopicName = TOleString(topic);
  data.Presentation = std::move(presentation);
  return data;
}
