// Just enough LISP for modules to call one another and for scripts to drive them. Functions and
// symbols belong to the current document, and their names match without regard to case.
//
// Built in: setq, quote, list, command, menucmd, getvar, setvar, entlast, handent, entget, princ
// and acad_colordlg.

#pragma once

#include <QString>

#include "host/editor/status.h"

inline constexpr int RSRSLT = 1;
inline constexpr int RSERR = 3;

// To be called while handling an application message. A call of the function sends that module
// kInvkSubrMsg, unless acedRegFunc has given the code a handler. "c:name" is also a command.
int acedDefun(const QString& name, int code);
int acedUndef(const QString& name, int code);
int acedRegFunc(int (*handler)(), int code);

// For the function that is being called.
int acedGetFunCode();
const resbuf* acedGetArgs();  // null without arguments; valid until the function returns
void acedRetVoid();
void acedRetNil();
void acedRetT();
void acedRetStr(const QString& text);

// `call` is the function's name as an RTSTR node, then its arguments. A result of nil is one
// RTNIL node, and no result is a null chain. RTERROR when there is no such function.
AcEdResult<ResbufChain> acedInvoke(const resbuf* call);

// Null for a symbol that is nil or was never set.
ResbufChain acedGetSym(const QString& name);
// Copies `value`. Several nodes make a list.
int acedPutSym(const QString& name, const resbuf* value);

// Evaluated silently once a document is open and no command is running.
void ads_queueexpr(const QString& expression);
