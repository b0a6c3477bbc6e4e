// ProcessLauncher through QProcess::startDetached.
#pragma once

#include "platform/process_launcher.h"

namespace sonette {

class QProcessLauncher final : public ProcessLauncher {
public:
    bool start_detached(const QString& program, const QStringList& arguments,
                        WindowShow show) override;
};

} // namespace sonette
