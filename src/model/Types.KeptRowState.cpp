/*
 * Checks kept-list stubs against the braced GUID form, so that only a well-formed stub of an
 * interrupted row is offered for resuming.
 */
#include "model/Types.KeptRowState.h"

#include <QRegularExpression>

bool TKeptRowState::IsValidStub(const QString& Stub)
{
    static const QRegularExpression guid(
        QStringLiteral("^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    return guid.match(Stub).hasMatch();
}

QString TKeptRowState::ResumeStub() const
{
    return Kind == TKind::Interrupted && IsValidStub(PartialStub) ? PartialStub : QString();
}
