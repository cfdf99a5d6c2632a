// Which mesh retainer or mount block fits which extrusion, and how they are spaced.

#pragma once

#include <QString>

#include <map>
#include <vector>

namespace kelvaro {

// As it stands, it is the rule of the gasket, which places no parts.
struct RetainerRuleEntry {
    QString part = "15KT5502";
    QString companion;  // replaces two parts that would stand on one point
    QString type = "Rubber Panel Gasket";
    QString mountStyle = "SLOT";  // or "FLUSH", which has a mount point
    double sizeOffset = 0;        // by which the panel is set in from the frame
    double spacing = 0;           // the greatest gap along an edge
    double oppositeEdgeOffset = 0;
};

struct RetainerRule : RetainerRuleEntry {
    std::map<QString, RetainerRuleEntry> byPattern;  // of extrusion part numbers
};

// The rules of the gasket, of mesh retainers and of mount blocks. Empty after a database error,
// which is reported.
std::vector<RetainerRule> LoadRetainerRules();

// The entry of the first pattern that fits, or else the rule's own.
RetainerRuleEntry SelectRetainerRule(const RetainerRule& rule, const QString& extrusionPart);

}  // namespace kelvaro
