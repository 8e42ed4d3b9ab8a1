/*
 * Plays a metafile by walking its records and turning them into calls on a drawing context.
 * PlayInto maps the picture's box onto a device rectangle and hands over to Play, which builds a
 * short-lived player and runs it. Run brackets the playback in a saved state, and Dispatch offers
 * each record to the handler groups until one takes it. Created objects go into a table and are
 * named by their place in it, so the order of creations and deletions decides what a later
 * selection means. Many records hold their parameters in the reverse of the call's argument order,
 * which is why word indices often run downwards.
 */
#include "platform/draw/MetaFilePlayer.h"

#include "platform/draw/BmpReader.h"
#include "platform/draw/DC.h"
#include "platform/draw/MetaFileWork.h"
#include "stream/Cp1252.h"

#include <algorithm>
#include <limits>

namespace {

// In records of fixed length the high byte is the number of parameter words: 0x041B, a rectangle,
// has four. Bitmaps relies on this to tell whether a bitmap follows.
enum : uint16_t {
  META_EOF = 0x0000,
  META_SAVEDC = 0x001E,
  META_SETBKMODE = 0x0102,
  META_SETMAPMODE = 0x0103,
  META_SETPOLYFILLMODE = 0x0106,
  META_SETSTRETCHBLTMODE = 0x0107,
  META_RESTOREDC = 0x0127,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E,
  META_DIBCREATEPATTERNBRUSH = 0x0142,
  META_DELETEOBJECT = 0x01F0,
  META_CREATEPATTERNBRUSH = 0x01F9,
  META_CREATEPALETTE = 0x00F7,
  META_SETBKCOLOR = 0x0201,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_SETVIEWPORTORG = 0x020D,
  META_SETVIEWPORTEXT = 0x020E,
  META_OFFSETWINDOWORG = 0x020F,
  META_OFFSETVIEWPORTORG = 0x0211,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYGON = 0x0324,
  META_POLYLINE = 0x0325,
  META_SCALEWINDOWEXT = 0x0410,
  META_SCALEVIEWPORTEXT = 0x0412,
  META_EXCLUDECLIPRECT = 0x0415,
  META_INTERSECTCLIPRECT = 0x0416,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_SETPIXEL = 0x041F,
  META_TEXTOUT = 0x0521,
  META_POLYPOLYGON = 0x0538,
  META_ROUNDRECT = 0x061C,
  META_PATBLT = 0x061D,
  META_CREATEREGION = 0x06FF,
  META_ARC = 0x0817,
  META_PIE = 0x081A,
  META_CHORD = 0x0830,
  META_DIBBITBLT = 0x0940,
  META_EXTTEXTOUT = 0x0A32,
  META_DIBSTRETCHBLT = 0x0B41,
  META_STRETCHDIB = 0x0F43,
};

constexpr int RecordHeaderSize = 6;  // size in words (32 bits), function (16 bits)
constexpr int DIB_RGB_COLORS = 0;

// Extents scaled by records stay within what a record itself can give; origins moved by records within
// what any device can show, so that no number of records makes them wrap.
int ScaledExtent(int extent, int num, int denom) {
  // A zero factor leaves the extent as it was, since an extent of 0 would give the mapping no
  // scale.
  if (denom == 0 || num == 0) return extent;
  // The product is taken in 64 bits. 1000 by 3 over 2 gives 1500; 1 by 1 over 3 truncates to 0 and
  // is raised to 1.
  const int64_t scaled = int64_t(extent) * num / denom;
  return int(std::clamp<int64_t>(scaled == 0 ? 1 : scaled, -32767, 32767));
}

QPoint Offset(QPoint origin, int dx, int dy) {
  constexpr int64_t limit = int64_t(1) << 24;
  return QPoint(int(std::clamp<int64_t>(int64_t(origin.x()) + dx, -limit, limit)),
                int(std::clamp<int64_t>(int64_t(origin.y()) + dy, -limit, limit)));
}

TPen PenOf(int style, int width, TColorRef color) {
  style &= 0x0F;                     // the end-cap and join bits of later systems have no meaning here
  if (style == 7) style = PS_SOLID;  // a user style
  if (style == 8) style = PS_DOT;    // every other pixel
  // This must come after the two tests above: 8 also lies past PS_INSIDEFRAME and would turn solid
  // instead of dotted.
  if (style > PS_INSIDEFRAME) style = PS_SOLID;
  return CreatePen(style, std::abs(width), color);
}

TBrush BrushOf(int style, TColorRef color, int hatch) {
  // Styles other than null and hatched end up as a solid brush of the given colour.
  if (style == BS_NULL) return StockBrush(NULL_BRUSH);
  if (style == BS_HATCHED) return CreateHatchBrush(std::clamp(hatch, HS_HORIZONTAL, HS_DIAGCROSS), color);
  return CreateSolidBrush(color);
}

// A pattern brush as the solid colour its pattern averages to (patterns are small tiles: a corner of a
// larger one stands for it).
TBrush AverageBrush(const QImage& pattern) {
  // A pattern that cannot be decoded still yields a brush, mid grey, so that the object takes its
  // place in the table and later numbers stay right.
  if (pattern.isNull()) return CreateSolidBrush(RGB(128, 128, 128));
  int64_t r = 0, g = 0, b = 0;
  const QImage rgb = pattern.copy(0, 0, std::min(pattern.width(), 64), std::min(pattern.height(), 64))
                         .convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = rgb.pixel(x, y);
      r += qRed(c), g += qGreen(c), b += qBlue(c);
    }
  // At least 1 here, as an image that is not null has a pixel. A tile of 32 black and 32 white
  // pixels averages to 127 in each channel.
  const int64_t n = int64_t(rgb.width()) * rgb.height();
  return CreateSolidBrush(RGB(int(r / n), int(g / n), int(b / n)));
}

TLogFont FontOf(const TByteView& p) {
  TLogFont font;
  font.lfHeight = p.I16(0);
  font.lfWidth = p.I16(2);
  font.lfEscapement = p.I16(4);
  font.lfOrientation = p.I16(6);
  font.lfWeight = p.I16(8);
  font.lfItalic = p.U8(10);
  font.lfUnderline = p.U8(11);
  font.lfStrikeOut = p.U8(12);
  font.lfCharSet = p.U8(13);
  font.lfOutPrecision = p.U8(14);
  font.lfClipPrecision = p.U8(15);
  font.lfQuality = p.U8(16);
  font.lfPitchAndFamily = p.U8(17);
  // Stops after 31 bytes or at the end of the parameters, so the last byte keeps its initial zero
  // and the name is terminated.
  for (int i = 0; i < LF_FACESIZE - 1 && p.Has(18 + i, 1); ++i) font.lfFaceName[i] = char(p.U8(18 + i));
  return font;
}

}  // namespace

// One record: its function and its parameters, the words after the six-byte record header.
struct TMetaFilePlayer::TRecord {
  uint16_t Function = 0;
  TByteView Params;
  int16_t Word(int i) const { return Params.I16(2 * int64_t(i)); }
  // The top byte of the stored value is not part of the colour and is masked off.
  TColorRef Colour(int i) const { return Params.U32(2 * int64_t(i)) & 0xFFFFFF; }
  // count points of two words each from word i; empty when the record does not hold them
  QPolygon Points(int i, int count) const {
    QPolygon points;
    if (count <= 0 || !Params.Has(2 * int64_t(i), 4 * int64_t(count))) return points;
    // Points are stored x first, unlike the y-first coordinates of the other shape records.
    for (int k = 0; k < count; ++k) points << QPoint(Word(i + 2 * k), Word(i + 2 * k + 1));
    return points;
  }
  // count bytes of text from word i, in the old character set
  QString String(int i, int count) const {
    // A negative length means "to the end" for Mid, so a negative count has to become 0 first.
    const TByteView bytes = Params.Mid(2 * int64_t(i), std::max(0, count));
    return FromCp1252(bytes.Bytes());
  }
};

void TMetaFilePlayer::Play(TDC& dc, const TMetaFile& metaFile) {
  if (metaFile.IsNull()) return;
  TMetaFilePlayer(dc, metaFile).Run();
}

void TMetaFilePlayer::PlayInto(TDC& dc, const TMetaFile& metaFile, const TRect& deviceTarget) {
  // An empty target would give a viewport extent of 0 and so no scale.
  if (metaFile.IsNull() || deviceTarget.Width() == 0 || deviceTarget.Height() == 0) return;
  const int saved = dc.SaveDC();
  const TRect& box = metaFile.Bounds;
  // The mode is set before the extents, as GDI ignores extents given in a fixed mapping mode. With
  // a box 920 units wide and a target 460 pixels wide, a point 100 units from the box's left lands
  // 50 pixels from the target's left.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(box.Left, box.Top);
  dc.SetWindowExt(box.Width(), box.Height());
  dc.SetViewportOrg(deviceTarget.Left, deviceTarget.Top);
  dc.SetViewportExt(deviceTarget.Width(), deviceTarget.Height());
  // The clip is given in logical units and so follows the mapping. A box may run right to left or
  // bottom to top; its signed extents then mirror the picture, while the clip needs its edges in
  // order.
  dc.IntersectClipRect(std::min(box.Left, box.Right), std::min(box.Top, box.Bottom), std::max(box.Left, box.Right),
                       std::max(box.Top, box.Bottom));
  Play(dc, metaFile);
  dc.RestoreDC(saved);
}

TMetaFilePlayer::TMetaFilePlayer(TDC& dc, const TMetaFile& metaFile) : DC(dc), MetaFile(metaFile) {}

void TMetaFilePlayer::Run() {
  // The state saved here belongs to the playback, and records may restore only states numbered
  // above it.
  BaseState = CurrentState = DC.SaveDC();
  const TByteView records = MetaFile.Records();
  int64_t at = 0;
  while (records.Has(at, RecordHeaderSize)) {
    // The size counts words and includes the header: a rectangle record of 7 words is 14 bytes, 6
    // of header and 8 of parameters. Doubling in 64 bits cannot overflow.
    const int64_t length = 2 * int64_t(records.U32(at));
    const uint16_t function = records.U16(at + 4);
    // A length below the header's would stall the walk or step into the record itself, and one
    // past the end has no full parameters; either ends the playback, with what was drawn so far
    // kept.
    if (length < RecordHeaderSize || !records.Has(at, length) || function == META_EOF) break;
    Dispatch(TRecord{function, records.Mid(at + RecordHeaderSize, length - RecordHeaderSize)});
    at += length;
  }
  // Going back to the first state also drops any states the records saved and never restored.
  DC.RestoreDC(BaseState);
}

void TMetaFilePlayer::Dispatch(const TRecord& r) {
  // The chain stops at the first handler that returns true. A handler does so for every function
  // it knows, even if nothing gets drawn; a function unknown to all is skipped.
  State(r) || Mapping(r) || Objects(r) || Shapes(r) || Text(r) || Bitmaps(r);
}

bool TMetaFilePlayer::State(const TRecord& r) {
  switch (r.Function) {
    case META_SETBKMODE: DC.SetBkMode(r.Word(0)); break;
    case META_SETBKCOLOR: DC.SetBkColor(r.Colour(0)); break;
    case META_SETTEXTCOLOR: DC.SetTextColor(r.Colour(0)); break;
    case META_SETTEXTALIGN: DC.SetTextAlign(uint16_t(r.Word(0))); break;
    case META_SETPOLYFILLMODE: DC.SetPolyFillMode(r.Word(0)); break;
    case META_SETSTRETCHBLTMODE: DC.SetStretchBltMode(r.Word(0)); break;
    case META_SAVEDC: SaveDC(); break;
    case META_RESTOREDC: RestoreDC(r.Word(0)); break;
    // Stored as bottom, right, top, left: words 50, 80, 10, 20 become left 20, top 10, right 80,
    // bottom 50. Rectangles and ellipses are read the same way.
    case META_INTERSECTCLIPRECT: DC.IntersectClipRect(r.Word(3), r.Word(2), r.Word(1), r.Word(0)); break;
    case META_EXCLUDECLIPRECT: DC.ExcludeClipRect(r.Word(3), r.Word(2), r.Word(1), r.Word(0)); break;
    default: return false;
  }
  return true;
}

bool TMetaFilePlayer::Mapping(const TRecord& r) {
  switch (r.Function) {
    case META_SETMAPMODE: DC.SetMapMode(r.Word(0)); break;
    case META_SETWINDOWORG: DC.SetWindowOrg(r.Word(1), r.Word(0)); break;
    case META_SETWINDOWEXT: DC.SetWindowExt(r.Word(1), r.Word(0)); break;
    case META_SETVIEWPORTORG: DC.SetViewportOrg(r.Word(1), r.Word(0)); break;
    case META_SETVIEWPORTEXT: DC.SetViewportExt(r.Word(1), r.Word(0)); break;
    case META_OFFSETWINDOWORG: {
      const QPoint org = Offset(DC.GetWindowOrg(), r.Word(1), r.Word(0));
      DC.SetWindowOrg(org.x(), org.y());
      break;
    }
    case META_OFFSETVIEWPORTORG: {
      const QPoint org = Offset(DC.GetViewportOrg(), r.Word(1), r.Word(0));
      DC.SetViewportOrg(org.x(), org.y());
      break;
    }
    case META_SCALEWINDOWEXT: {
      const QSize ext = DC.GetWindowExt();
      // The words are y denominator, y numerator, x denominator, x numerator; a width of 300 with
      // 3 over 2 becomes 450.
      DC.SetWindowExt(ScaledExtent(ext.width(), r.Word(3), r.Word(2)),
                      ScaledExtent(ext.height(), r.Word(1), r.Word(0)));
      break;
    }
    case META_SCALEVIEWPORTEXT: {
      const QSize ext = DC.GetViewportExt();
      DC.SetViewportExt(ScaledExtent(ext.width(), r.Word(3), r.Word(2)),
                        ScaledExtent(ext.height(), r.Word(1), r.Word(0)));
      break;
    }
    default: return false;
  }
  return true;
}

bool TMetaFilePlayer::Objects(const TRecord& r) {
  switch (r.Function) {
    // The pen's width is stored as a point whose second word is not used, so the colour starts at
    // word 3.
    case META_CREATEPENINDIRECT: Create(PenOf(r.Word(0), r.Word(1), r.Colour(3))); break;
    case META_CREATEBRUSHINDIRECT: Create(BrushOf(r.Word(0), r.Colour(1), r.Word(3))); break;
    case META_CREATEFONTINDIRECT: Create(FontOf(r.Params)); break;
    // Two words stand before the bitmap and are skipped.
    case META_DIBCREATEPATTERNBRUSH: Create(AverageBrush(TBmpReader::DecodeDib(r.Params.Mid(4, -1).Bytes()))); break;
    case META_CREATEPATTERNBRUSH: Create(CreateSolidBrush(RGB(128, 128, 128))); break;
    // Palettes and regions are not drawn with, but they must take a place in the table, or the
    // numbers of the objects created after them would shift.
    case META_CREATEPALETTE:
    case META_CREATEREGION: Create(TRegion{}); break;
    // Numbers are unsigned in the record; without the cast those from 32768 up would turn negative
    // and be refused.
    case META_SELECTOBJECT: Select(uint16_t(r.Word(0))); break;
    case META_DELETEOBJECT: Delete(uint16_t(r.Word(0))); break;
    default: return false;
  }
  return true;
}

// An object takes the lowest free place in the table: a place freed by a deletion, else the next one.
// The table grows as objects come, whatever the header's count says, up to the places a record can name.
void TMetaFilePlayer::Create(TObject object) {
  // After objects 0, 1 and 2, deleting 1 makes the next creation take place 1 and the one after it
  // place 3.
  if (Free.empty()) {
    // The last place filled is 65535, the highest number a 16-bit word can name; further objects
    // are dropped.
    if (Table.size() > std::numeric_limits<uint16_t>::max()) return;
    Table.emplace_back(std::move(object));
    return;
  }
  Table[size_t(*Free.begin())] = std::move(object);
  Free.erase(Free.begin());
}

void TMetaFilePlayer::Delete(int index) {
  // A number past the table or a place already empty is ignored, so only a place that held an
  // object becomes free.
  if (index < 0 || size_t(index) >= Table.size() || !Table[size_t(index)]) return;
  Table[size_t(index)].reset();
  Free.insert(index);
}

void TMetaFilePlayer::Select(int index) {
  if (index < 0 || size_t(index) >= Table.size() || !Table[size_t(index)]) return;
  const TObject& object = *Table[size_t(index)];
  // A region placeholder matches none of these, so selecting it leaves the context as it is.
  if (const auto* pen = std::get_if<TPen>(&object))
    DC.SelectPen(*pen);
  else if (const auto* brush = std::get_if<TBrush>(&object))
    DC.SelectBrush(*brush);
  else if (const auto* font = std::get_if<TLogFont>(&object))
    DC.SelectFont(*font);
}

// Saved states are the playback's own: a metafile cannot restore what was saved before it began.
// Nesting past the bound is not saved: each state costs the context a copy of itself.
void TMetaFilePlayer::SaveDC() {
  if (CurrentState - BaseState < TMetaFileWork::MaxDepth) CurrentState = DC.SaveDC();
}

void TMetaFilePlayer::RestoreDC(int saved) {
  // A negative number counts back from the newest state, a positive one up from the first of the
  // playback. With BaseState 5 and two saves, CurrentState is 7: -1 means 7, -2 means 6, and 1
  // means 6.
  const int target = saved < 0 ? CurrentState + 1 + saved : BaseState + saved;
  // This refuses 0, which names BaseState itself, and numbers that reach below it or above the
  // newest state.
  if (target <= BaseState || target > CurrentState) return;
  DC.RestoreDC(target);
  // A restore uses up its state and those above it, so restoring 7 leaves 6 as the newest.
  CurrentState = target - 1;
}

bool TMetaFilePlayer::Shapes(const TRecord& r) {
  switch (r.Function) {
    case META_MOVETO: DC.MoveTo(r.Word(1), r.Word(0)); break;
    case META_LINETO: DC.LineTo(r.Word(1), r.Word(0)); break;
    case META_RECTANGLE: DC.Rectangle(r.Word(3), r.Word(2), r.Word(1), r.Word(0)); break;
    case META_ELLIPSE: DC.Ellipse(r.Word(3), r.Word(2), r.Word(1), r.Word(0)); break;
    case META_ROUNDRECT: DC.RoundRect(r.Word(5), r.Word(4), r.Word(3), r.Word(2), r.Word(1), r.Word(0)); break;
    // Words 7 to 4 are the bounding box, words 3 and 2 the start point and words 1 and 0 the end
    // point; pies and chords share this layout.
    case META_ARC:
      DC.Arc(r.Word(7), r.Word(6), r.Word(5), r.Word(4), r.Word(3), r.Word(2), r.Word(1), r.Word(0));
      break;
    case META_PIE:
      DC.Pie(r.Word(7), r.Word(6), r.Word(5), r.Word(4), r.Word(3), r.Word(2), r.Word(1), r.Word(0));
      break;
    case META_CHORD:
      DC.Chord(r.Word(7), r.Word(6), r.Word(5), r.Word(4), r.Word(3), r.Word(2), r.Word(1), r.Word(0));
      break;
    case META_POLYGON: DC.Polygon(r.Points(1, r.Word(0))); break;
    case META_POLYLINE: DC.Polyline(r.Points(1, r.Word(0))); break;
    case META_POLYPOLYGON: {
      const int count = uint16_t(r.Word(0));
      std::vector<QPolygon> polygons;
      // The counts of all polygons come first, then the points of all. For two polygons of 3 and 4
      // points, the first starts at word 3 and the second at word 9.
      int at = 1 + count;
      // The walk ends once the position passes the end of the record, so a false count cannot keep
      // it going; a polygon whose points do not fit is added empty.
      for (int i = 0; i < count && r.Params.Has(2 * int64_t(at), 0); ++i) {
        const int points = uint16_t(r.Word(1 + i));
        polygons.push_back(r.Points(at, points));
        at += 2 * points;
      }
      DC.PolyPolygon(polygons);
      break;
    }
    // The colour fills words 0 and 1, so the coordinates start at word 2; the raster operation of
    // PatBlt sits in the same place.
    case META_SETPIXEL: DC.SetPixel(r.Word(3), r.Word(2), r.Colour(0)); break;
    case META_PATBLT: DC.PatBlt(r.Word(5), r.Word(4), r.Word(3), r.Word(2), r.Params.U32(0)); break;
    default: return false;
  }
  return true;
}

bool TMetaFilePlayer::Text(const TRecord& r) {
  if (r.Function == META_TEXTOUT) {
    const int length = std::max<int>(0, r.Word(0));
    // The text is padded to whole words, and the position follows it: 5 characters take words 1 to
    // 3, y is word 4 and x word 5.
    const int after = 1 + (length + 1) / 2;
    DC.TextOut(r.Word(after + 1), r.Word(after), r.String(1, length));
    return true;
  }
  if (r.Function != META_EXTTEXTOUT) return false;
  const int length = std::max<int>(0, r.Word(2));
  const unsigned options = uint16_t(r.Word(3));
  const bool hasRect = options & (ETO_OPAQUE | ETO_CLIPPED);
  // Holds a rectangle only when hasRect is set; otherwise these words already belong to the text,
  // and the value is not passed on.
  const TRect rect{r.Word(4), r.Word(5), r.Word(6), r.Word(7)};
  const int textAt = hasRect ? 8 : 4;
  const int distancesAt = textAt + (length + 1) / 2;
  std::vector<int> distances;
  // The character distances are optional and taken only when there is one for each byte of text.
  // With a rectangle and 5 characters, the text starts at word 8 and the distances at word 11.
  if (r.Params.Has(2 * int64_t(distancesAt), 2 * int64_t(length)))
    for (int i = 0; i < length; ++i) distances.push_back(r.Word(distancesAt + i));
  DC.ExtTextOut(r.Word(1), r.Word(0), options, hasRect ? &rect : nullptr, r.String(textAt, length), distances);
  return true;
}

// The DIB transfers: StretchDIB counts its source rows from the bottom of the picture, as StretchDIBits
// does; the others from the top, as in the memory context they were recorded from. A record without a
// bitmap uses the context itself as the source and draws only what needs no source.
bool TMetaFilePlayer::Bitmaps(const TRecord& r) {
  // Word positions of the source and destination blocks. Height comes before width and y before x;
  // the source block has a size only when Stretch is set.
  struct TTransfer {
    int Source;
    int Dest;
    bool Stretch;
  };
  TTransfer t{};
  switch (r.Function) {
    // A colour usage word follows the raster operation here, which puts the source one word later
    // than in the other two.
    case META_STRETCHDIB: t = {3, 7, true}; break;
    case META_DIBSTRETCHBLT: t = {2, 6, true}; break;
    case META_DIBBITBLT: t = {2, 4, false}; break;
    default: return false;
  }
  const uint32_t rop = r.Params.U32(0);
  // Three words of header plus the parameter count from the function's high byte is the size
  // without a bitmap: for DIBBITBLT 9 + 3 = 12 words, or 24 bytes.
  const bool withBitmap = r.Params.Size() + RecordHeaderSize != 2 * ((r.Function >> 8) + 3);
  // A colour table of palette indices is not drawn, as palettes are only placeholders here; the
  // record still counts as handled.
  if (r.Function == META_STRETCHDIB && r.Word(2) != DIB_RGB_COLORS) return true;
  // Without a bitmap, a reserved word lies between the source and the destination.
  const int dest = t.Dest + (withBitmap ? 0 : 1);
  const int destW = r.Word(dest + 1), destH = r.Word(dest);
  const int x = r.Word(dest + 3), y = r.Word(dest + 2);
  if (!withBitmap) {
    DC.PatBlt(x, y, destW, destH, rop);
    return true;
  }
  const QImage image = TBmpReader::DecodeDib(r.Params.Mid(2 * int64_t(dest + 4), -1).Bytes());
  if (image.isNull()) return true;
  // A transfer without stretching stores no source size, so it takes that of the destination.
  const int srcW = t.Stretch ? r.Word(t.Source + 1) : destW;
  const int srcH = t.Stretch ? r.Word(t.Source) : destH;
  const int srcX = r.Word(t.Source + (t.Stretch ? 3 : 1));
  int srcY = r.Word(t.Source + (t.Stretch ? 2 : 0));
  // Turns the row counted from the bottom into one from the top: in a picture 100 high, 30 rows
  // from row 10 start at 100 - 10 - 30 = 60.
  if (r.Function == META_STRETCHDIB) srcY = image.height() - srcY - srcH;
  DC.StretchBlt(x, y, destW, destH, image, QRect(srcX, srcY, srcW, srcH), rop);
  return true;
}
