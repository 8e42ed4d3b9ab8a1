#pragma once
// File permissions as a person meets them, also when the tests run as root (as CI does), whom
// they do not hold back: the step that must meet them runs in a child process as an ordinary user
// (nobody, when this process is root; this user otherwise).
//
//   MakeReadOnlyFolder(dir);
//   EXPECT_EQ(0, RunAsOrdinaryUser([&] { return SaveFails(dir) ? 0 : 1; }));
//   MakeWritableAgain(dir);
//
// The step reports through its return value (0 for what the test expects); gtest's checks do not
// reach the parent from the child.

#include <QString>
#include <functional>

// The folder belongs to the user the step runs as, who may read and search it but not write it.
void MakeReadOnlyFolder(const QString& dir);
// Back to this process's user, writable, so the folder can be cleaned up.
void MakeWritableAgain(const QString& dir);

// The step's return value (0 to 255), or -1 when it could not be run in a child.
int RunAsOrdinaryUser(const std::function<int()>& step);
