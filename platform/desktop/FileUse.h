#pragma once
// Whether an application still has a file open: a process of this user holds it (its open files
// under /proc), or an office suite's lock file stands beside it (".~lock.NAME#"). Used to ask
// about an embedded document only while its application may still hold unsaved changes.

#include <QString>

bool FileInUse(const QString& fileName);
