// The only way in which the database access layer reports an error.

#pragma once

#include <QString>

#include <stdexcept>

#include "support/message_box.h"

namespace kelvaro {

class CDao2Exception : public std::runtime_error {
public:
    explicit CDao2Exception(const char* utf8Message) : std::runtime_error(utf8Message) {}

    QString GetErrorMessage() const { return QString::fromUtf8(what()); }
    void ReportError() const { support::ShowError(GetErrorMessage()); }
};

}  // namespace kelvaro
