/*
 * Builds the platform's exception messages. The file errors put the path and the system's reason
 * for the error number into a French sentence. PlatformError keeps a UTF-8 copy, so what() can
 * return a pointer that lives as long as the exception.
 */
#include "platform/core/errors.h"

#include <cstring>

// m_utf8 can be built from m_message because m_message is declared first and so is initialized
// first.
PlatformError::PlatformError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

EFOpenError::EFOpenError(const QString &path, int errnum)
    : PlatformError(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
                        .arg(path, platform::systemReason(errnum)))
{
}

EFCreateError::EFCreateError(const QString &path, int errnum)
    : PlatformError(QStringLiteral("Impossible de créer le fichier \"%1\". %2")
                        .arg(path, platform::systemReason(errnum)))
{
}

EInOutError::EInOutError(const QString &path, int errnum)
    : PlatformError(QStringLiteral("Erreur d'entrée/sortie sur \"%1\". %2")
                        .arg(path, platform::systemReason(errnum)))
{
}

namespace platform {

QString systemReason(int errnum)
{
    return QString::fromLocal8Bit(std::strerror(errnum));
}

QString errorBoxText(const QString &message)
{
    // "Disque plein" gains a final "."; "Fichier introuvable !" and an empty message stay as they
    // are.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace platform
