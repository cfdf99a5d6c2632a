// The trace log "Log/stowbay.log", written only where that folder exists beside the module.

#pragma once

#include <QString>

namespace stowbay {

// Each "%s" takes the next text.
void WriteLog(const char* format, const QString& first = {}, const QString& second = {});

// Local time in a format of strftime; empty when that fails.
QString FormatTime(qint64 seconds, const char* format);

}  // namespace stowbay
