// One line of a part description, taken word by word. Commas count as blanks.

#pragma once

#include <QString>
#include <QStringList>

#include "host/geometry/vector.h"

namespace parts {

// Every Take throws std::runtime_error when the line does not go on as asked.
class Words {
public:
    explicit Words(const QString& line);

    bool AtEnd() const { return m_words.isEmpty(); }
    bool AtNumber() const;
    // Takes the next word only if it is this one.
    bool Accept(const char* word);

    QString Take();
    double TakeNumber();
    int TakeCount();
    AcGePoint2d TakePoint();
    AcGeVector3d TakeVector();
    AcGeVector3d TakeAxis();

private:
    QStringList m_words;
};

[[noreturn]] void Fail(const QString& reason);

}  // namespace parts
