// The floor of bench/bench-batch-print: Qt's PDF writer, as the command-line print sets it up,
// drawing what the benchmark label puts on paper (a box, a static text and fields 1 and 2 of a
// comma-separated file, 24 labels to an A4 sheet) with no label logic at all. How close the
// program comes to this is how much its own work costs over the writer's.
//
//   bench_floor RECORDS.csv OUTPUT.pdf
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <cstdio>

namespace {

// The stock "A4 Address 3 x 8, 63.5 x 33.9 mm" and the label's layout in its 96-pixel units.
constexpr int Dpi = 1200;
constexpr double Across = 3, Down = 8, WidthMm = 63.5, HeightMm = 33.9, TopMm = 12.9, LeftMm = 7.2, GapMm = 2.5;
constexpr double Px = Dpi / 96.0;

double Device(double mm) { return mm / 25.4 * Dpi; }

// Fields of one line: commas outside double quotes separate them, the quotes are dropped.
QStringList Fields(const QByteArray& line) {
  QList<QByteArray> bytes(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      bytes.append(QByteArray());
    else if (c != '\r' && c != '\n')
      bytes.last() += c;
  }
  QStringList fields;
  for (const QByteArray& field : bytes) fields.append(QString::fromUtf8(field));
  return fields;
}

void DrawLabel(QPainter& painter, int position, const QStringList& fields) {
  const QPointF origin(Device(LeftMm + (position % int(Across)) * (WidthMm + GapMm)),
                       Device(TopMm + (position / int(Across)) * HeightMm));
  painter.setPen(QPen(Qt::black, Px));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(origin + QPointF(8 * Px, 8 * Px), QSizeF(224 * Px, 112 * Px)));
  const double ascent = painter.fontMetrics().ascent();
  painter.drawText(origin + QPointF(16 * Px, 14 * Px + ascent), QStringLiteral("Deliver to:"));
  for (int field = 1; field <= 2 && field <= fields.size(); ++field)
    painter.drawText(origin + QPointF(16 * Px, (14 + 26 * field) * Px + ascent), fields[field - 1]);
}

}  // namespace

int main(int argc, char** argv) {
  // As the command-line print: no display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_floor RECORDS.csv OUTPUT.pdf\n");
    return 2;
  }
  QFile records(QString::fromLocal8Bit(argv[1]));
  QFile output(QString::fromLocal8Bit(argv[2]));
  if (!records.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "bench_floor: cannot open %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  QPdfWriter writer(&output);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer.setResolution(Dpi);
  writer.setTitle(QStringLiteral("Floor"));
  writer.setCreator(QStringLiteral("bench_floor"));
  QPainter painter(&writer);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(int(16 * Px));
  painter.setFont(font);
  const int perSheet = int(Across * Down);
  int label = 0;
  while (!records.atEnd()) {
    const QByteArray line = records.readLine();
    if (line.trimmed().isEmpty()) continue;
    if (label > 0 && label % perSheet == 0) writer.newPage();
    DrawLabel(painter, label % perSheet, Fields(line));
    ++label;
  }
  painter.end();
  std::fprintf(stderr, "bench_floor: %d labels\n", label);
  return 0;
}
