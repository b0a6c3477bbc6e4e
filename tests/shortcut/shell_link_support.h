// What the shortcut tests share: the library's object, and desktop-file-validate.
#pragma once

#include "shared/runtime_library.h"
#include "shortcut/cShellLink.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace sonette::testing_support {

// cShellLink from the Pathwick library of this build.
inline LibraryObject<cShellLink> load_shell_link()
{
    const QFileInfo library(QStringLiteral(PATHWICK_LIBRARY_FILE));
    return load_library_object<cShellLink>(library.absolutePath(), "libPathwick.so", pathwick::kFactoryName,
                                           pathwick::kInterfaceVersion);
}

// Success, or the validator's complaints as the failure message.
inline ::testing::AssertionResult passes_desktop_file_validate(const QString& path)
{
    const QString validator = QStringLiteral(DESKTOP_FILE_VALIDATE);
    if (validator.isEmpty())
        return ::testing::AssertionSuccess() << "desktop-file-validate is not installed";
    QProcess process;
    process.start(validator, { path });
    if (!process.waitForFinished(10000))
        return ::testing::AssertionFailure() << "desktop-file-validate did not finish";
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    if (process.exitCode() != 0 || !output.trimmed().isEmpty())
        return ::testing::AssertionFailure() << output.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace sonette::testing_support
