// Finding a support file by its name.

#pragma once

#include <QString>

#include <optional>

// The native, absolute path of `name`. A relative name is looked for in the working folder, the
// current drawing's folder and the product's folder, in this order.
std::optional<QString> acedFindFile(const QString& name);
