#pragma once
// Label files (*.TWL): one record of the canvas, with its objects as the canvas's children.

#include <QString>
#include <cstdint>
#include <memory>

class TPasteWindow;

// The label the file holds, windowless and without a label window; null when the file cannot be
// opened, is cut short or holds anything but one readable canvas record. status is the stream's
// (stGetError when it read no canvas), stOk on success; errorInfo, when given, the stream's.
std::unique_ptr<TPasteWindow> ReadLabelFile(const QString& fileName, int16_t& status, int16_t* errorInfo = nullptr);

// Writes the canvas as the file's whole content and returns the stream's status: stOk when the
// file is complete. Anything else leaves the file as it was before.
int16_t WriteLabelFile(const QString& fileName, TPasteWindow& canvas, int16_t* errorInfo = nullptr);
