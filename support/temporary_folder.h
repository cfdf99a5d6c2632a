// Where a run keeps what it needs only while it works. Every temporary path of the program starts
// here, so that nothing is ever written beside a folder that is missing or closed to the user.

#pragma once

#include <QString>

namespace support {

// The folder that TMPDIR names, when it is one that the user may write into, and otherwise /tmp,
// as the system's own programs fall back. Without links, as QDir::tempPath() is.
QString TemporaryFolder();

}  // namespace support
