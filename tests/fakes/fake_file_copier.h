// A FileCopier that records each copy and finishes it only when told how.
#pragma once

#include "player/file_copy.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sonette {

class FakeFileCopier final : public FileCopier {
public:
    struct Copy {
        QString source;
        QString target;
    };

    void start(const QString& source, const QString& target, Done done) override
    {
        copies.push_back({source, target});
        pending = std::move(done);
    }

    void finish(CopyOutcome outcome)
    {
        ASSERT_TRUE(pending) << "no copy in flight";
        std::exchange(pending, {})(CopyResult{outcome, QStringLiteral("reason")});
    }

    std::vector<Copy> copies;
    Done pending;
};

} // namespace sonette
