// LISP data, and its forms as text and as a result-buffer chain.

#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "host/drawing/resbuf.h"
#include "host/editor/command_call.h"

namespace host {

struct LispValue;

struct LispSymbol {
    QString name;  // upper case
};

// nil is the empty list.
struct LispList {
    std::vector<LispValue> items;
    bool dotted = false;  // printed with a point before its last item
};

// What a function answers that has nothing to say. It prints as nothing.
struct LispVoid {};

struct LispValue {
    std::variant<LispList, LispVoid, LispSymbol, int, double, QString, AcDbObjectId> data;

    static LispValue True() { return {LispSymbol{"T"}}; }
    static LispValue Point(const AcGePoint3d& point);

    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
    bool IsNil() const;
    std::optional<double> AsNumber() const;
    std::optional<AcGePoint3d> AsPoint() const;  // a list of two or three numbers
};

// Exactly one expression. Throws CommandError for anything else.
LispValue ParseLisp(QStringView text);
// Of the list that `text` begins with; all of the text when it is malformed.
qsizetype LispExpressionLength(QStringView text);
QString LispText(const LispValue& value);

ResbufChain ChainOf(const std::vector<LispValue>& values);
std::vector<LispValue> ValuesOf(const resbuf* chain);

// Throws CommandError for a value that cannot answer a prompt.
AcEdCommandItem CommandItemOf(const LispValue& value);

}  // namespace host
