/*
 * Swaps the global UndrivenModalHandler: one function makes it fail the running test, and scoped
 * guards override it.
 */
#include "support/UndrivenModal.h"

#include "platform/windows/ModalDriverHook.h"

#include <gtest/gtest.h>

void InstallUndrivenModalHandler() {
  UndrivenModalHandler = [](const QString& problem) { ADD_FAILURE() << problem.toStdString(); };
}

TCapturedModalProblems::TCapturedModalProblems() : Saved(UndrivenModalHandler) {
  UndrivenModalHandler = [this](const QString& problem) { Reported << problem; };
}

// Nested guards must end in reverse order, or a handler capturing a destroyed object comes back.
TCapturedModalProblems::~TCapturedModalProblems() { UndrivenModalHandler = Saved; }

TRealModalDialogs::TRealModalDialogs() : Saved(UndrivenModalHandler) { UndrivenModalHandler = nullptr; }

TRealModalDialogs::~TRealModalDialogs() { UndrivenModalHandler = Saved; }
