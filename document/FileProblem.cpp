/*
 * Turns a stream status and an error code into the sentence shown to the user. LoadFailureText and
 * SaveFailureText get the reason from ReadProblem or WriteProblem and let Sentence put it after
 * the file name. Reading judges by the status first, writing by the code first.
 */
#include "document/FileProblem.h"

#include "stream/Stream.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace {

// The system's own words, lower case, for codes without words of ours.
QString SystemWords(int code) {
  QString words = QString::fromLocal8Bit(std::strerror(code));
  // The words follow a colon inside a sentence, so they must not start with a capital.
  if (!words.isEmpty()) words[0] = words[0].toLower();
  return words;
}

QString Sentence(const char* what, const QString& fileName, const QString& reason) {
  // One call fills all three places in a single pass, so a file name that itself contains %3 stays
  // as it is.
  return QString("Unable to %1 label file %2: %3.").arg(what, QDir::toNativeSeparators(fileName), reason);
}

}  // namespace

QString ReadProblem(int16_t status, int16_t errorInfo) {
  if (status == stInitError) {
    switch (errorInfo) {
      case ENOENT: return "the file does not exist";
      case EACCES:
      case EPERM: return "you have no permission to read it";
      case EISDIR: return "it is a folder, not a file";
      case 0: return "it could not be opened";
      default: return SystemWords(errorInfo);
    }
  }
  if (status == stGetError) return "it is not a Tagwright label file";
  // Under this status errorInfo is compared with the stream's own er codes, not with the system's.
  if (status == stReadError)
    return errorInfo == erNestedTooDeep || errorInfo == erCountOutOfRange ? "it is damaged"
                                                                          : "it is damaged or cut short";
  if (errorInfo > 0) return SystemWords(errorInfo);
  return "it is damaged";
}

QString WriteProblem(int16_t status, int16_t errorInfo) {
  switch (errorInfo) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "the disk is full";
    case EACCES:
    case EPERM: return "you have no permission to write there";
    case EROFS: return "the disk is read-only";
    case ENOENT:
    case ENOTDIR: return "the folder does not exist";
    case EISDIR: return "a folder of that name is in the way";
    default: break;
  }
  // Only without a positive code does the status decide: stWriteError with EROFS gives the
  // read-only text from the switch, stWriteError with 0 falls through to the full disk.
  if (errorInfo > 0) return SystemWords(errorInfo);
  if (status == stWriteError) return "the disk is full";
  if (status == stPutError) return "the label holds an object that cannot be saved";
  return "the file could not be written";
}

QString LoadFailureText(const QString& fileName, int16_t status, int16_t errorInfo) {
  return Sentence("load", fileName, ReadProblem(status, errorInfo));
}

QString SaveFailureText(const QString& fileName, int16_t status, int16_t errorInfo) {
  return Sentence("save", fileName, WriteProblem(status, errorInfo));
}
