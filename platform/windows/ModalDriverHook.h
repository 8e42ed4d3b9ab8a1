#pragma once
// Set by a test program before its tests run. From then on anything modal that opens without a
// driver (platform/ModalDriver.h) is reported here and answered Cancel at once, instead of waiting
// for a person who is not there; drivers report their own problems (an unexpected request, answers
// left unused) here as well. Header-only, so a test program links it without the platform library.
// Unset, as in the program itself, the real dialogs run.

#include <QString>
#include <functional>

inline std::function<void(const QString& problem)> UndrivenModalHandler;
