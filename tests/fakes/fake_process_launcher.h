// A ProcessLauncher that records the starts and succeeds or fails as told.
#pragma once

#include "platform/process_launcher.h"

#include <vector>

namespace sonette {

class FakeProcessLauncher final : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        WindowShow show;
    };

    bool start_detached(const QString& program, const QStringList& arguments,
                        WindowShow show) override
    {
        starts.push_back({program, arguments, show});
        return succeeds;
    }

    std::vector<Start> starts;
    bool succeeds = true;
};

} // namespace sonette
