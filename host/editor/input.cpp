#include "host/editor/input.h"

#include <QFileInfo>

#include "host/editor/internal/prompt.h"
#include "host/editor/variables.h"
#include "support/number_text.h"
#include "support/paths.h"

using host::Answer;
using host::Prompt;
using Asking = host::InputRequest::Kind;

namespace {

// Asks until `read` makes a value of the answer, or it is Enter, Escape or a keyword.
template <class T, class Read>
AcEdResult<T> AskValue(Prompt& prompt, const QString& expected, Read read) {
    for (;;) {
        const Answer answer = prompt.Ask();
        if (answer.kind == Answer::Kind::Escape) return {RTCAN};
        if (answer.kind == Answer::Kind::Enter) return {RTNONE};
        if (const std::optional<T> value = read(answer)) return {RTNORM, *value};
        if (prompt.TakeKeyword(answer)) return {RTKWORD};
        const QString keywords = prompt.request.keywords.join(", ");
        QStringList choices{expected, keywords.isEmpty() ? keywords : "one of " + keywords};
        choices.removeAll("");
        prompt.Reject("Requires " + choices.join(" or ") + '.');
    }
}

template <class T>
std::optional<T> Allowed(const Prompt& prompt, std::optional<T> number) {
    if (number && *number == 0 && prompt.HasFlag(RSG_NOZERO)) return std::nullopt;
    if (number && *number < 0 && prompt.HasFlag(RSG_NONEG)) return std::nullopt;
    return number;
}

// What Allowed lets through, such as "a positive number".
QString Describe(const Prompt& prompt, const QString& noun) {
    if (prompt.HasFlag(RSG_NONEG)) {
        return (prompt.HasFlag(RSG_NOZERO) ? "a positive " : "a non-negative ") + noun;
    }
    return (prompt.HasFlag(RSG_NOZERO) ? "a non-zero " : "a ") + noun;
}

// A number in units of `unit`, or `measure` of the span between two points in the UCS.
AcEdResult<double> AskMeasure(Prompt& prompt, double unit,
                              double (*measure)(const AcGeVector3d& span)) {
    auto& request = prompt.request;
    bool gotFirstPoint = false;
    const auto read = [&](const Answer& answer) -> std::optional<double> {
        const auto point = prompt.PointOf(answer);
        gotFirstPoint = point && !request.basePoint;
        if (gotFirstPoint) {
            request.basePoint = request.ucs * *point;
            request.prompt = "Specify second point: ";
            return 0;
        }
        if (point) {
            return Allowed<double>(prompt,
                                   measure(*point - request.ucs.inverse() * *request.basePoint));
        }
        const auto number = Allowed(prompt, support::ParseReal(answer.text));
        return number ? std::optional(*number * unit) : std::nullopt;
    };
    for (;;) {
        const auto result = AskValue<double>(prompt, Describe(prompt, "number or a point"), read);
        if (!result || !gotFirstPoint) return result;
    }
}

std::optional<QString> AskPath(const host::FileRequest& request) {
    if (!host::IsAnswerSupplied() && SysVar<int>("FILEDIA") != 0) {
        return host::TheSession().frontend.AskFile(request);
    }
    const auto typed = acedGetString(request.title + ": ");
    return typed ? std::optional(*typed) : std::nullopt;
}

}  // namespace

AcEdResult<AcGePoint3d> host::AskPoint(Prompt& prompt) {
    const auto point = AskValue<AcGePoint3d>(
        prompt, "a point", [&](const Answer& answer) { return prompt.PointOf(answer); });
    if (point) TheSession().lastPoint = prompt.request.ucs * *point;
    return point;
}

AcEdResult<double> host::AskAngle(Prompt& prompt) {
    return AskMeasure(prompt, Radians(1), [](const AcGeVector3d& span) {
        return NormalizedAngle(std::atan2(span.y, span.x));
    });
}

void acedInitGet(int flags, const QString& keywords) {
    host::TheSession().rules = {flags, keywords.split(' ', Qt::SkipEmptyParts)};
}

QString acedGetInput() {
    return host::TheSession().lastInput;
}

AcEdResult<AcGePoint3d> acedGetPoint(const QString& text, const std::optional<AcGePoint3d>& base) {
    Prompt prompt(Asking::Point, text, base);
    return AskPoint(prompt);
}

AcEdResult<AcGePoint3d> acedGetCorner(const QString& text, const AcGePoint3d& base) {
    Prompt prompt(Asking::Corner, text, base);
    return AskPoint(prompt);
}

AcEdResult<double> acedGetDist(const QString& text, const std::optional<AcGePoint3d>& base) {
    Prompt prompt(Asking::Distance, text, base);
    return AskMeasure(prompt, 1, [](const AcGeVector3d& span) { return span.length(); });
}

AcEdResult<double> acedGetAngle(const QString& text, const std::optional<AcGePoint3d>& base) {
    Prompt prompt(Asking::Angle, text, base);
    return AskAngle(prompt);
}

AcEdResult<double> acedGetReal(const QString& text) {
    Prompt prompt(Asking::Number, text);
    return AskValue<double>(prompt, Describe(prompt, "number"), [&](const Answer& answer) {
        return Allowed(prompt, support::ParseReal(answer.text));
    });
}

AcEdResult<int> acedGetInt(const QString& text) {
    Prompt prompt(Asking::Integer, text);
    return AskValue<int>(prompt, Describe(prompt, "whole number"), [&](const Answer& answer) {
        return Allowed(prompt, support::ParseInt(answer.text));
    });
}

AcEdResult<QString> acedGetKword(const QString& text) {
    Prompt prompt(Asking::Keyword, text);
    return AskValue<QString>(prompt, {}, [&](const Answer& answer) {
        return prompt.TakeKeyword(answer) ? std::optional(acedGetInput()) : std::nullopt;
    });
}

AcEdResult<QString> acedGetString(const QString& text) {
    Prompt prompt(Asking::Text, text);
    return AskValue<QString>(prompt, "a text", [](const Answer& answer) {
        return answer.kind == Answer::Kind::Text ? std::optional(answer.text) : std::nullopt;
    });
}

AcEdResult<QString> acedGetFileD(const QString& title, const QString& defaultPath,
                                 const QString& extension, int flags) {
    const bool forSaving = flags & kFileDialogSave;
    const bool warns = forSaving && !(flags & kFileDialogNoReplaceWarning);
    auto path = AskPath({title, support::NativePath(defaultPath), extension, forSaving, warns});
    if (!path || path->isEmpty()) return {RTCAN};

    const QFileInfo chosen(support::NativePath(*path));
    const bool lacksExtension = !extension.isEmpty() && chosen.suffix().isEmpty();
    if (lacksExtension && (forSaving || !support::FileExists(*path))) *path += '.' + extension;
    // A file to write keeps the name typed: the writer finds the file, and must know whether it is
    // the one that was named.
    const QString found = forSaving ? support::NativePath(*path) : support::ResolvePath(*path);
    return {RTNORM, QFileInfo(found).absoluteFilePath()};
}
