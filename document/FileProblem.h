#pragma once
// Sentences that tell the user why a label file could not be opened or saved: the file's name
// and the reason in words, from the stream's status and the system's error code. The label
// window and the label document both report through these.

#include <QString>
#include <cstdint>

// Why a read stopped: "the file does not exist", "it is not a Tagwright label file", ...
QString ReadProblem(int16_t status, int16_t errorInfo);
// Why a write failed: "the disk is full", "the folder is read-only", ...
QString WriteProblem(int16_t status, int16_t errorInfo);

// "Unable to load label file NAME: REASON."
QString LoadFailureText(const QString& fileName, int16_t status, int16_t errorInfo);
// "Unable to save label file NAME: REASON."
QString SaveFailureText(const QString& fileName, int16_t status, int16_t errorInfo);
