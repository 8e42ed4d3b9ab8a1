#pragma once
// What every harness shares: the program started once as the tests start it (offscreen, 96 dpi,
// a private data folder, the shipped label types), anything modal answered Cancel at once and
// silently, and the steps each harness takes with what a reader accepted: draw it on the screen
// and on paper, save it, read it again.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

class TLabWindow;
class TPicture;

// Once, before the first input (LLVMFuzzerInitialize, which this library defines for every
// harness, calls it).
void StartFuzzProgram();

// A file of the private data folder.
QString FuzzFile(const QString& name);
// The file written anew with the input; its path.
QString WriteFuzzFile(const QString& name, const uint8_t* data, size_t size);
QByteArray ReadFuzzFile(const QString& name);

// The label types the program ships with, as LabelTypes.
void UseShippedLabelTypes();

// A label window set up as the program sets up a new one (hidden).
std::unique_ptr<TLabWindow> NewLabelWindow();

// Paints the canvas as its view does (into an image no larger than a screen) and prints every
// object onto a recording page in MM_LOMETRIC, as the print job will.
void DrawLabel(TLabWindow& window);

// Paints the picture stretched onto a screen image, then prints it onto a page at 254 dpi and onto
// a recording page at 300 dpi, as a picture object does.
void DrawPicture(const TPicture& picture);

// Runs what the objects posted to themselves (close requests), as the event loop would.
void DeliverPosted();

// The input as bytes.
QByteArray InputBytes(const uint8_t* data, size_t size);

// Aborts with the message when a property that must hold for every accepted input fails, so the
// fuzzer keeps the input as a crash.
void FuzzCheck(bool holds, const char* what);
