#pragma once
#include <QString>

// Records the newest release that ran on this machine; an equal or newer marker is left alone.
bool WriteReleaseMarker(const QString& key, int release);
