// OLE 1.0 data as the old OLE library wrote it into label files, built here byte by byte from the
// documented layout: each kind of object and presentation loads into its fields, is shown by
// their names, and is written back byte-identical; cut and lying data fails cleanly.
#include "stream/OleRecord.h"

#include "Bytes.h"
#include "stream/BufStream.h"
#include "support/OleBytes.h"
#include "support/TempFolder.h"

#include <QStringList>

namespace {

// 21 bytes, the number the dump test expects as NativeDataSize.
const QByteArray Native = "native document bytes";
const QByteArray Dib = Hex("28 00 00 00 02 00 00 00 01 00 00 00 01 00 18 00") + QByteArray(24, '\x11');
// 18 bytes. With the four words written before them in a metafile presentation they make the 26
// that the dump shows as PresentationDataSize.
const QByteArray MetaRecords = Hex("01 00 09 00 00 03 0C 00 00 00 00 00 03 00 00 00 00 00");

// The object comes first, with its names and native data, then the presentation with a version and
// format of its own. The height is stored negative, and the cast to unsigned keeps its bits.
QByteArray EmbeddedWithMetaFile() {
  TOleBytes b;
  b.Header(2, "PBrush", "", "").Long(uint32_t(Native.size())).Raw(Native);
  b.Long(0x0501).Long(5).Str("METAFILEPICT").Long(2540).Long(uint32_t(-1270));
  // The size counts the four words as well as the records, hence the 8 added to it.
  b.Long(uint32_t(MetaRecords.size() + 8)).Word(8).Word(2540).Word(1270).Word(0x1234).Raw(MetaRecords);
  return b.Bytes;
}

QByteArray EmbeddedWithDib() {
  TOleBytes b;
  b.Header(2, "image/png", "", "logo.png").Long(uint32_t(Native.size())).Raw(Native);
  return b.Picture("DIB", 53, -26, Dib).Bytes;
}

// A link has no native data. After the three names come the network name, a reserved long of 0 and
// the update option, here 2, and then the presentation.
QByteArray Linked() {
  TOleBytes b;
  b.Header(1, "ExcelWorksheet", "C:\\DATA\\SALES.XLS", "R1C1:R5C3").Str("\\\\SERVER\\DATA\\SALES.XLS");
  return b.Long(0).Long(2).Picture("BITMAP", 1000, -500, Hex("00 00 10 00 08 00 02 00 01 01 00 00 00 00")).Bytes;
}

// Format 3 goes straight from the class name to width, height, size and data: it has no topic,
// item or native data, and no second version and format before the picture.
QByteArray Static() {
  return TOleBytes()
      .Long(0x0501)
      .Long(3)
      .Str("DIB")
      .Long(10)
      .Long(uint32_t(-10))
      .Long(uint32_t(Dib.size()))
      .Raw(Dib)
      .Bytes;
}

// Puts the given presentation behind a small valid embedded object with three native bytes, so
// that a test can vary the presentation alone.
QByteArray WithPresentation(const QByteArray& presentation) {
  TOleBytes b;
  b.Header(2, "text/plain", "", "").Long(3).Raw("abc");
  return b.Raw(presentation).Bytes;
}

// The constructor does the reading, so status, error info and position are final once it returns.
// They are copied out because the reader ends with this call. The position starts at 0, which
// makes the end the number of bytes used.
TOleData Load(const QByteArray& bytes, int16_t* status = nullptr, int16_t* info = nullptr, int32_t* end = nullptr) {
  TGlobalStream r = Reader(bytes);
  TOleData data(r, "OleData");
  if (status) *status = r.Status;
  if (info) *info = r.ErrorInfo;
  if (end) *end = r.GetPos();
  return data;
}

// Serves both the bare data and the record around it. Store is called directly and not through
// Put, so no type id comes before the bytes and they compare with the input as they are.
template <class T>
QByteArray Saved(const T& object) {
  TGlobalStream w = Writer();
  object.Store(w);
  return Written(w);
}

// Every field the reader names, with its value, and the levels around them.
class TFieldTrace : public TStreamObserver {
public:
  // A null string is traced as null and an empty one as a pair of quotes, so the two can be told
  // apart. A value of another type leaves nothing after the equals sign.
  void Field(const char* name, const TFieldValue& v) override {
    QString value;
    if (const auto* i = std::get_if<int64_t>(&v))
      value = QString::number(*i);
    else if (const auto* b = std::get_if<bool>(&v))
      value = *b ? "true" : "false";
    else if (const auto* s = std::get_if<QString>(&v))
      value = s->isNull() ? "null" : '"' + *s + '"';
    // Passing both arguments in one call fills both places at once, so a percent sign inside a
    // value is not taken for a place marker.
    Trace << QString("%1=%2").arg(name, value);
  }
  void BeginRecord(const char*, uint16_t) override {}
  void EndRecord() override {}
  void NoRecord(const char*) override {}
  void BeginLevel(const char* name) override { Trace << QString(name) + "{"; }
  void EndLevel() override { Trace << "}"; }
  void BeginList(const char*) override {}
  void EndList() override {}
  QString Text() const { return Trace.join(' '); }
  QStringList Trace;
};

// The observer has to be set before the record is constructed, because the constructor reads the
// fields and reports them as it goes.
QString Dumped(const QByteArray& bytes) {
  TFieldTrace trace;
  TGlobalStream r = Reader(bytes);
  r.Observer = &trace;
  TOleRecord record(r);
  return trace.Text();
}

// Above version 0 a flag byte says whether data follows: version 1 with no data is 01 00 00.
// Version 0 has no such byte, and its data comes right after the version word.
QByteArray Record(int16_t version, const QByteArray& data) {
  TOleBytes b;
  b.Word(uint16_t(version));
  if (version > 0) b.Raw(QByteArray(1, data.isEmpty() ? '\0' : '\1'));
  return b.Raw(data).Bytes;
}

}  // namespace

TEST(OleData, AnEmbeddedObjectWithAMetafileLoadsIntoItsFields) {
  int16_t status = 0;
  int32_t end = 0;
  const TOleData d = Load(EmbeddedWithMetaFile(), &status, nullptr, &end);
  ASSERT_EQ(stOk, status);
  // Ending exactly at the size shows that no byte was left over or read twice.
  EXPECT_EQ(EmbeddedWithMetaFile().size(), end);
  EXPECT_TRUE(d.IsEmbedded());
  EXPECT_EQ(0x0501u, d.OleVersion);
  EXPECT_EQ("PBrush", d.ClassName.Text());
  EXPECT_TRUE(d.TopicName.IsEmpty());
  EXPECT_EQ(Native, d.NativeData);
  const TOlePresentation& p = d.Presentation;
  EXPECT_EQ(TOlePresentationKind::MetaFile, p.Kind());
  EXPECT_EQ(TOlePictureFormat::MetaFile, p.PictureFormat());
  // The extent gives the height without its sign: -1270 is stored and 1270 comes back.
  EXPECT_EQ(QSize(2540, 1270), p.Extent());
  EXPECT_EQ(MetaRecords, p.Data);  // the records alone, without the METAFILEPICT before them
  EXPECT_EQ(8, p.MetaFileReserved[0]);
  EXPECT_EQ(0x1234, p.MetaFileReserved[3]);
}

// Loading and storing must lose nothing, even where the fields look odd. Comparing the bytes as
// spaced hex makes a failure readable.
TEST(OleData, EachKindIsWrittenBackByteForByte) {
  const TOleBytes none = TOleBytes().Long(0x0501).Long(0);
  const TOleBytes standardDib =
      TOleBytes().Long(0x0501).Long(5).Str("Device Independent Bitmap").Long(8).Long(uint32_t(Dib.size())).Raw(Dib);
  // Clipboard format 0 means that a format name follows. The 21 before it is the size of that
  // whole string: 4 bytes of length, 16 characters and the closing zero.
  const TOleBytes registered = TOleBytes()
                                   .Long(0x0501)
                                   .Long(5)
                                   .Str("Rich Text Format")
                                   .Long(0)
                                   .Long(21)
                                   .Str("Rich Text Format")
                                   .Long(5)
                                   .Raw("{\\rtf");
  // An unusual version, a class name with a byte after its zero, and an empty picture: each has to
  // be kept as stored and not tidied up.
  const TOleBytes odd = TOleBytes().Long(0x0AFF).Long(5).Long(5).Raw(QByteArray("DIB\0x", 5)).Long(1).Long(2).Long(0);
  for (const QByteArray& bytes :
       {EmbeddedWithMetaFile(), EmbeddedWithDib(), Linked(), Static(), WithPresentation(none.Bytes),
        WithPresentation(standardDib.Bytes), WithPresentation(registered.Bytes), WithPresentation(odd.Bytes)}) {
    int16_t status = 0;
    const TOleData d = Load(bytes, &status);
    EXPECT_EQ(stOk, status) << Spaced(bytes);
    EXPECT_EQ(Spaced(bytes), Spaced(Saved(d)));
  }
}

TEST(OleData, ALinkedObjectKeepsItsPathsAndUpdateOption) {
  const TOleData d = Load(Linked());
  EXPECT_TRUE(d.IsLinked());
  EXPECT_EQ("C:\\DATA\\SALES.XLS", d.TopicName.Text());
  EXPECT_EQ("R1C1:R5C3", d.ItemName.Text());
  EXPECT_EQ("\\\\SERVER\\DATA\\SALES.XLS", d.NetworkName.Text());
  EXPECT_EQ(2u, d.LinkUpdateOption);
  EXPECT_TRUE(d.NativeData.isEmpty());
  EXPECT_EQ(TOlePictureFormat::Bitmap16, d.Presentation.PictureFormat());
  // The height was stored as -500.
  EXPECT_EQ(QSize(1000, 500), d.Presentation.Extent());
}

TEST(OleData, PresentationsSayWhatTheirDataHolds) {
  const TOleData dib = Load(EmbeddedWithDib());
  EXPECT_EQ(TOlePictureFormat::Dib, dib.Presentation.PictureFormat());
  EXPECT_EQ(Dib, dib.Presentation.Data);
  EXPECT_EQ("logo.png", dib.ItemName.Text());

  const TOleData picture = Load(Static());
  EXPECT_TRUE(picture.IsStatic());
  EXPECT_EQ(TOlePictureFormat::Dib, picture.Presentation.PictureFormat());
  EXPECT_EQ(QSize(10, 10), picture.Presentation.Extent());

  // A standard format carries a clipboard format number, here 8, where a picture has its width and
  // height. It therefore has no extent, and the picture format comes out as Dib from what is
  // stored here.
  const TOleData standard =
      Load(WithPresentation(TOleBytes().Long(0x0501).Long(5).Str("CF_DIB").Long(8).Long(2).Raw("xy").Bytes));
  EXPECT_EQ(TOlePresentationKind::StandardFormat, standard.Presentation.Kind());
  EXPECT_EQ(TOlePictureFormat::Dib, standard.Presentation.PictureFormat());
  EXPECT_EQ(QSize(), standard.Presentation.Extent());

  const TOleData none = Load(WithPresentation(TOleBytes().Long(0x0501).Long(0).Bytes));
  EXPECT_EQ(TOlePictureFormat::None, none.Presentation.PictureFormat());
}

// Fields appear in the order they are stored, with numbers in decimal: 0x0501 is 1281 and 0x1234
// is 4660. Native and picture data show only their sizes, so a change to a field name or to the
// reading order breaks this text.
TEST(OleData, TheDumpShowsTheStructureNotTheBytes) {
  const QString embedded = Dumped(Record(1, EmbeddedWithMetaFile()));
  EXPECT_EQ(
      "version=1 HasData=true OleData{ OLEVersion=1281 FormatID=2 ClassName=\"PBrush\" TopicName=null ItemName=null "
      "NativeDataSize=21 Presentation{ OLEVersion=1281 FormatID=5 ClassName=\"METAFILEPICT\" Width=2540 Height=-1270 "
      "PresentationDataSize=26 Reserved1=8 Reserved2=2540 Reserved3=1270 Reserved4=4660 } }",
      embedded.toStdString());

  const QString linked = Dumped(Record(1, Linked()));
  EXPECT_TRUE(
      linked.contains("FormatID=1 ClassName=\"ExcelWorksheet\" TopicName=\"C:\\DATA\\SALES.XLS\" "
                      "ItemName=\"R1C1:R5C3\" NetworkName=\"\\\\SERVER\\DATA\\SALES.XLS\" Reserved=0 "
                      "LinkUpdateOption=2 Presentation{"))
      << linked.toStdString();

  // The 8 is again the size of the whole name: 4 bytes of length, three letters and a zero.
  const QString registered = Dumped(Record(
      1, WithPresentation(TOleBytes().Long(0x0501).Long(5).Str("RTF").Long(0).Long(8).Str("RTF").Long(0).Bytes)));
  EXPECT_TRUE(registered.contains(
      "ClassName=\"RTF\" ClipboardFormat=0 StringFormatDataSize=8 StringFormatData=\"RTF\" PresentationDataSize=0"))
      << registered.toStdString();
}

// There is no flag to read in version 0, so HasData is set without one and the dump goes from the
// version straight to the data.
TEST(OleRecord, VersionZeroHoldsDataAndIsWrittenBackAsVersionZero) {
  const QByteArray bytes = Record(0, EmbeddedWithDib());
  TGlobalStream r = Reader(bytes);
  const TOleRecord record(r);
  ASSERT_EQ(stOk, r.Status);
  EXPECT_EQ(0, record.Version);
  EXPECT_TRUE(record.HasData);
  EXPECT_EQ("image/png", record.Data.ClassName.Text());
  EXPECT_EQ(Spaced(bytes), Spaced(Saved(record)));
  EXPECT_EQ(Dumped(bytes).left(19).toStdString(), "version=0 OleData{ ");
}

TEST(OleRecord, WithoutDataTheNextRecordFollowsAtOnce) {
  const QByteArray bytes = Hex("01 00 00  D3 07");  // version 1, no data, then the next record's id
  TGlobalStream r = Reader(bytes);
  TOleRecord record(r);
  EXPECT_FALSE(record.HasData);
  EXPECT_EQ(3, r.GetPos());
  EXPECT_BYTES("01 00 00", Saved(record));

  // Without a flag byte, a reader of version 0 would take whatever came next for the data.
  record.Version = 0;  // version 0 cannot say "no data": written as version 1
  EXPECT_BYTES("01 00 00", Saved(record));

  // Reading the next id correctly proves that the linked object used exactly its own bytes.
  TGlobalStream after = Reader(Record(1, Linked()) + Hex("D3 07"));
  const TOleRecord linked(after);
  EXPECT_EQ(0x07D3, after.ReadWord());
  EXPECT_EQ(stOk, after.Status);
}

// The caller gives a positive height of 26 and the file gets -26. For the link, the three zeros
// after the names are an empty network name, the reserved long and the update option; the last two
// longs are a presentation of format 0.
TEST(OleData, MadeByTheProgramItIsInTheDocumentedLayout) {
  const TOleData embedded = TOleData::MakeEmbedded("image/png", "PNG", TOlePresentation::MakeDib(Dib, QSize(53, 26)));
  TOleBytes expected;
  expected.Header(2, "image/png", "", "").Long(3).Raw("PNG").Picture("DIB", 53, -26, Dib);
  EXPECT_EQ(Spaced(expected.Bytes), Spaced(Saved(embedded)));

  const TOleData linked = TOleData::MakeLinked("text/plain", "/home/ann/notes.txt", TOlePresentation());
  TOleBytes link;
  link.Header(1, "text/plain", "/home/ann/notes.txt", "").Long(0).Long(0).Long(0).Long(0x0501).Long(0);
  EXPECT_EQ(Spaced(link.Bytes), Spaced(Saved(linked)));
}

TEST(OleData, StringsKeepTheirBytesAndShowTheirText) {
  // The length is passed explicitly because a plain C string would end at the zero. Text stops
  // there, while the bytes behind it stay part of the string.
  const TOleString odd = TOleString::FromBytes(QByteArray("ab\0cd", 5));  // more after the zero
  EXPECT_EQ("ab", odd.Text());
  const TOleString unterminated = TOleString::FromBytes("xyz");
  EXPECT_EQ("xyz", unterminated.Text());
  EXPECT_TRUE(TOleString("").IsEmpty());
  // Made from text, a string gets its closing zero added: three characters give four bytes.
  EXPECT_EQ(QByteArray("\xE9t\xE9\0", 4), TOleString(QString::fromUtf8("été")).Bytes());  // Windows-1252
  EXPECT_EQ(QString(""), TOleString::FromBytes(QByteArray(1, '\0')).Text());              // stored, if empty: not null
}

TEST(OleData, EveryCutShortCopyIsAReadErrorWithoutACrash) {
  for (const QByteArray& whole : {EmbeddedWithMetaFile(), Linked(), Static(), EmbeddedWithDib()}) {
    // Tries each proper prefix, from no bytes at all to one byte short of the whole, so a cut
    // falls within and between all the fields.
    for (int n = 0; n < whole.size(); ++n) {
      int16_t status = 0;
      Load(whole.left(n), &status);
      EXPECT_EQ(stReadError, status) << n << " of " << whole.size();
    }
  }
}

// Each case claims more bytes than follow, from a single byte too many (22 for 21) up to sizes
// near the 32-bit limit, which would turn negative in a signed 32-bit integer.
TEST(OleData, ASizeThatPointsPastTheEndIsAReadErrorAndAllocatesNothing) {
  struct TCase {
    const char* what;
    QByteArray bytes;
  };
  const TCase cases[] = {
      {"class name", TOleBytes().Long(0x0501).Long(2).Long(0xFFFFFFF0).Raw("PBrush").Bytes},
      {"native data", TOleBytes().Header(2, "PBrush", "", "").Long(0x7FFFFFFF).Raw(Native).Bytes},
      {"native data by one",
       TOleBytes().Header(2, "PBrush", "", "").Long(uint32_t(Native.size() + 1)).Raw(Native).Bytes},
      {"picture",
       WithPresentation(TOleBytes().Long(0x0501).Long(5).Str("DIB").Long(1).Long(1).Long(0xFFFFFFFF).Raw(Dib).Bytes)},
      {"format name", WithPresentation(TOleBytes().Long(0x0501).Long(5).Str("X").Long(0).Long(0x80000000).Bytes)},
      {"network name", TOleBytes().Header(1, "X", "C:\\A", "").Long(0xFFFFFFFF).Bytes},
  };
  for (const TCase& c : cases) {
    int16_t status = 0, info = 0;
    const TOleData d = Load(c.bytes, &status, &info);
    EXPECT_EQ(stReadError, status) << c.what;
    // No extra info: running out of bytes is told apart from a format that cannot be read, which
    // sets erOleFormat.
    EXPECT_EQ(0, info) << c.what;
    // Nothing was taken on the lie's word: all held fits in what was there.
    const qsizetype held = d.NativeData.size() + d.Presentation.Data.size() + d.Presentation.FormatName.size();
    EXPECT_LE(held, c.bytes.size()) << c.what;
  }
}

// The format number decides which fields come next, so an unknown one leaves no way to find the
// end of the object. The last case has all 7 bytes it claims, but the four words at the start of a
// metafile take 8.
TEST(OleData, AFormatItCannotReadBeyondStopsTheStream) {
  struct TCase {
    const char* what;
    QByteArray bytes;
  };
  const TCase cases[] = {
      {"object format 4", TOleBytes().Long(0x0501).Long(4).Str("X").Bytes},
      {"object format 0", TOleBytes().Long(0x0501).Long(0).Bytes},
      {"presentation format 7", WithPresentation(TOleBytes().Long(0x0501).Long(7).Bytes)},
      {"metafile shorter than its METAFILEPICT",
       WithPresentation(
           TOleBytes().Long(0x0501).Long(5).Str("METAFILEPICT").Long(1).Long(1).Long(7).Raw(QByteArray(7, 0)).Bytes)},
  };
  for (const TCase& c : cases) {
    int16_t status = 0, info = 0;
    Load(c.bytes, &status, &info);
    EXPECT_EQ(stReadError, status) << c.what;
    EXPECT_EQ(erOleFormat, info) << c.what;
  }
}

TEST(OleData, FromAFileTheSameBoundsHold) {
  TTempFolder folder;
  const QByteArray good = Record(1, EmbeddedWithDib());
  folder.WriteAll("good.bin", good);
  folder.WriteAll("lying.bin", Record(1, TOleBytes().Header(2, "X", "", "").Long(1u << 30).Raw(Native).Bytes));
  {
    // The stream reads through a small buffer from disk here, so the sizes are checked against a
    // file and not a memory block.
    TBufStream in(folder.Path("good.bin"), stOpenRead, 512);
    const TOleRecord record(in);
    EXPECT_EQ(stOk, in.Status);
    EXPECT_EQ(Native, record.Data.NativeData);
  }
  // The native size claims 1 GiB where 21 bytes follow. The load has to fail and leave the native
  // data empty.
  TBufStream in(folder.Path("lying.bin"), stOpenRead, 512);
  const TOleRecord record(in);
  EXPECT_EQ(stReadError, in.Status);
  EXPECT_TRUE(record.Data.NativeData.isEmpty());
}
