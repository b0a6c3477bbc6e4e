// Starts other programs without waiting for them.
#pragma once

#include <QString>
#include <QStringList>

namespace sonette {

enum class WindowShow { Normal, Hidden };

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts program with an argument vector (never through a shell) and
    // returns at once; false when the program could not be started.
    [[nodiscard]] virtual bool start_detached(const QString& program, const QStringList& arguments,
                                              WindowShow show) = 0;
};

} // namespace sonette
